#pragma once
// A sheep or a wolf crossing the night sky of the sleep screen. It starts a little lower at
// random, walks at a random pace and leaves by itself after 4 s. A tapped sheep counts (sleep
// +10, GoodDream +1) unless the pet is already rested above 95, which wakes it instead; a tapped
// wolf costs 10 sleep points. Made by LambStart.

#include "engine/core/Component.h"

namespace tartlet {

class Animator;

class LambController : public Component {
public:
    static void Describe(Schema<LambController>& schema);

    static constexpr float kLifeSeconds = 4.0f;
    static constexpr float kSleepPoints = 10.0f;
    static constexpr float kRestedAbove = 95.0f;

    void LambClick();
    void WolfClick();

    Ref<Animator> animator;

protected:
    void OnStarted() override;
};

}  // namespace tartlet
