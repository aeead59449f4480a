#pragma once
// The intro comic, opened by the main menu's play button. The comic's pictures play at their own
// pace; `sliders` are time marks (seconds of comic time) where it rests. Each tap travels to the
// next mark, speeding the time scale up towards `speed` in the middle of the way and back to 1 at
// the mark; a tap after the last mark puts the scale back to 1 and loads the map. A tap during a
// journey goes on to the mark after it, so no tap is ever lost.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class UIComics : public Component {
public:
    static void Describe(Schema<UIComics>& schema);
    static constexpr const char* kMapScene = "Map";

    void Show();
    void OnTap();
    /// The time scale at a share 0..1 of the way between two marks.
    float ScaleAt(float share) const;

    float speed = 5;
    std::vector<float> sliders;
    float nextTime = 0;  // the mark being travelled to; 0 when resting
    float prevTime = 0;  // the mark last left or reached

protected:
    void OnFrame() override;

private:
    float clock_ = 0;  // comic time, in scaled seconds since the comic showed
};

}  // namespace tartlet
