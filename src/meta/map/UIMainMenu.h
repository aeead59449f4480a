#pragma once
// The intro: the main menu's play button opens the comic, a full-screen strip that plays on the
// game clock. Its `sliders` are time marks along the strip (seconds). Each tap hurries on to the
// next mark after the present moment: the time scale rises from 1 towards `speed` and falls back
// to 1 as the mark comes near (a sine over the stretch). A tap with no mark left sets the time
// scale to 1 and loads the map. A tap during a hurry goes on to the mark after it.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class UIComics : public Component {
public:
    static void Describe(Schema<UIComics>& schema);

    static constexpr const char* kNextScene = "Map";

    void Show();
    void OnTap();
    /// Seconds of the strip played since Show.
    double elapsed() const { return elapsed_; }

    float speed = 5;
    std::vector<float> sliders;
    float nextTime = 0, prevTime = 0;

protected:
    void OnFrame() override;

private:
    double elapsed_ = 0;
};

class UIMainMenu : public Component {
public:
    static void Describe(Schema<UIMainMenu>& schema);
    void OnPlayClick();

    Ref<UIComics> Comics;
};

}  // namespace tartlet
