#pragma once
// The board's tuning values of the level scene: how long a swap takes, how long the board must be
// idle before a hint shows, and how many moves a purchase of extra moves adds. The rules read them
// through Params::Get(), which finds the scene's component on first use (and again once the kept
// one is gone); a scene without one plays with the defaults.

#include "engine/core/Component.h"

class Params : public tartlet::Component {
public:
    static constexpr float kDefaultSwapTime = 0.2f;  // seconds
    static constexpr float kDefaultHintTime = 3.0f;  // seconds of idle board
    static constexpr int kDefaultStepsAddOfBuy = 5;  // moves

    static void Describe(tartlet::Schema<Params>& schema);

    /// The scene's tuning component, or none.
    static Params* inst();
    /// Its values, or the defaults when the scene has none.
    static float swapTime();
    static float hintSeconds();
    static int stepsToAdd();

    float swapTimeFX = kDefaultSwapTime;
    float hintTime = kDefaultHintTime;
    int stepsAddOfBuy = kDefaultStepsAddOfBuy;

private:
    static inline tartlet::Ref<Params> kept_;
};
