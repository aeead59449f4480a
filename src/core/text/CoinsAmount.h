#pragma once
// A label that counts to a number: every frame the shown number moves by the remaining distance
// times the frame time times `speed`, rounded away from zero to a whole step, and snaps to the
// target once at most one and a half steps remain. So a purchase's new balance rolls down and a
// reward's rolls up, quick at first and slowing towards the end.

#include "engine/core/Component.h"

namespace tartlet {
class Text;
}

class CoinsAmount : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<CoinsAmount>& schema);

    /// The number shown after one frame of `deltaTime` seconds, counting from `current` to `target`.
    static int Step(int current, int target, float deltaTime, float speed);

    int currentAmount() const { return _currentAmount; }

    tartlet::Ref<tartlet::Text> label;
    float speed = 2;
    /// The target, set from outside or in the scene.
    int amount = 0;

protected:
    void OnFrame() override;

private:
    int _currentAmount = 0;
};
