#pragma once
// An iris that closes on a point: a round mask flies from a start marker to a target while it
// shrinks from its full size (9) to a given diameter. The start of the closing is a scene's call
// (StartAnimation); the two presets are there for buttons in the scene.

#include "engine/core/Component.h"

namespace Fx {

class FxCinema : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FxCinema>& schema);

    /// Closes on `target` in `speed` seconds, down to `endDiametr`.
    void StartAnimation(tartlet::Object* target, float speed, float endDiametr);
    void Test() { StartAnimation(test.get(), 3, 0); }
    void Test1() { StartAnimation(test.get(), 2, 1); }

    tartlet::Ref<tartlet::Object> mask;
    tartlet::Ref<tartlet::Object> startMarker;
    tartlet::Ref<tartlet::Object> endMarker;
    /// The duration of the closing, in seconds.
    float speed = 1;
    double startTime = 0;
    float endDiametr = 0;
    tartlet::Ref<tartlet::Object> test;

private:
    tartlet::Routine Close();
};

}  // namespace Fx
