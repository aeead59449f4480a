#pragma once
// A second set of easing curves, in the (start, end, value) form: each returns the eased value
// between start and end for a progress value, normally 0..1. Besides the usual families it has
// clerp (angles in degrees along the shorter way), spring and punch. Effects use Transitions;
// this set is a utility for code that eases a value itself.

namespace Fx {

class FxEase {
public:
    using EasingFunction = float (*)(float start, float end, float value);

    static float linear(float start, float end, float value);
    static float clerp(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    /// No special case at 0: the result there is start + (end - start) / 1024.
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    /// A decaying shake around 0, of the given amplitude.
    static float punch(float amplitude, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
};

}  // namespace Fx
