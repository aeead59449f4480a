#pragma once
// Easing curves for effects: a progress ratio, normally 0..1, to an eased ratio. Every effect
// holds one (linear by default), and whoever builds an effect picks a curve by name. The in-out
// forms join two curves at the half (easeCombined); back and elastic curves leave 0..1 on the
// way, and the effects extrapolate with them. All are pure functions.

namespace Fx {

class Transitions {
public:
    using TransitionFunction = float (*)(float ratio);

    static float linear(float r) { return r; }
    static float easeIn(float r);
    static float easeOut(float r);
    static float easeInOut(float r);
    static float easeOutIn(float r);
    static float easeInBack(float r);
    static float easeOutBack(float r);
    static float easeInOutBack(float r);
    static float easeOutInBack(float r);
    static float easeInElastic(float r);
    static float easeOutElastic(float r);
    static float easeInOutElastic(float r);
    static float easeOutInElastic(float r);
    static float easeInBounce(float r);
    static float easeOutBounce(float r);
    static float easeInOutBounce(float r);
    static float easeOutInBounce(float r);
    /// startFunc on the first half and endFunc on the second, each squeezed into its half; the
    /// half itself belongs to endFunc.
    static float easeCombined(TransitionFunction startFunc, TransitionFunction endFunc, float r);
};

}  // namespace Fx
