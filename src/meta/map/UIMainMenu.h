#pragma once
// The intro: the main menu's play button opens the comic, a full-screen strip that plays on the
// game clock. Its `sliders` are time marks along the strip (seconds). Each tap hurries on to the
// next mark after the present moment: the time scale rises from 1 towards `speed` and falls back
// to 1 as the mark comes near (a sine over the stretch). A tap with no mark left sets the time
// scale to 1 and loads the map. A tap during a hurry goes on to the mark after it.

#include "core/panels/UIBasePanel.h"

#include <vector>

namespace tartlet {

class Text;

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

/// The pet's level-up gift of premium currency: shows the amount until OK.
class UILevelRewardPanel : public UIBasePanel {
public:
    static void Describe(Schema<UILevelRewardPanel>& schema);
    void Init(const std::string& count);
    void ClickOk() { Hide(); }

    Ref<Text> crysatallCount;
};

}  // namespace tartlet
