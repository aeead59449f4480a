/*
 * Computes the base in and out curves directly and derives the mixed forms from them through
 * easeCombined. easeInBounce is likewise the mirror of easeOutBounce, so a change to a base curve
 * carries over to the forms built on it.
 */
#include "core/fx/Transitions.h"

#include <cmath>

namespace Fx {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = kElasticPeriod / 4;  // 0.075: a quarter period
constexpr float kTwoPi = 6.2831855f;
constexpr float kBounce = 7.5625f;

}  // namespace

float Transitions::easeIn(float r) {
    return r * r * r;
}

float Transitions::easeOut(float r) {
    const float q = r - 1;
    return q * q * q + 1;
}

float Transitions::easeInOut(float r) {
    return easeCombined(easeIn, easeOut, r);
}

float Transitions::easeOutIn(float r) {
    // Quick at both ends and slow around the half: 0.25 gives 0.5 * 0.875 = 0.4375.
    return easeCombined(easeOut, easeIn, r);
}

float Transitions::easeInBack(float r) {
    // Negative until r is about 0.63, which is the pull back before the move.
    return r * r * ((kBackOvershoot + 1) * r - kBackOvershoot);
}

float Transitions::easeOutBack(float r) {
    const float q = r - 1;
    return q * q * ((kBackOvershoot + 1) * q + kBackOvershoot) + 1;
}

float Transitions::easeInOutBack(float r) {
    return easeCombined(easeInBack, easeOutBack, r);
}

float Transitions::easeOutInBack(float r) {
    return easeCombined(easeOutBack, easeInBack, r);
}

float Transitions::easeInElastic(float r) {
    // Without this the result at 0 would be about -0.0005 instead of 0, and easeOutInElastic would
    // show that as a small step at its half.
    if (r == 0 || r == 1) return r;
    const float q = r - 1;
    return -std::pow(2.0f, 10 * q) * std::sin((q - kElasticShift) * kTwoPi / kElasticPeriod);
}

float Transitions::easeOutElastic(float r) {
    // The wave has not quite died out at 1, where the formula gives about 1.0005.
    if (r == 0 || r == 1) return r;
    return std::pow(2.0f, -10 * r) * std::sin((r - kElasticShift) * kTwoPi / kElasticPeriod) + 1;
}

float Transitions::easeInOutElastic(float r) {
    return easeCombined(easeInElastic, easeOutElastic, r);
}

float Transitions::easeOutInElastic(float r) {
    return easeCombined(easeOutElastic, easeInElastic, r);
}

float Transitions::easeInBounce(float r) {
    return 1 - easeOutBounce(1 - r);
}

float Transitions::easeOutBounce(float r) {
    // The thresholds are compared in double precision, as the curve has always been.
    const double at = r;
    // Reaches 1 exactly at the threshold, as kBounce is 2.75 squared; the later arcs start and end
    // at 1 too, dipping to 0.75, 0.9375 and 0.984375.
    if (at < 1 / 2.75) return kBounce * r * r;
    if (at < 2 / 2.75) {
        const float q = r - 1.5f / 2.75f;
        return kBounce * q * q + 0.75f;
    }
    if (at < 2.5 / 2.75) {
        const float q = r - 2.25f / 2.75f;
        return kBounce * q * q + 0.9375f;
    }
    const float q = r - 2.625f / 2.75f;
    return kBounce * q * q + 0.984375f;
}

float Transitions::easeInOutBounce(float r) {
    return easeCombined(easeInBounce, easeOutBounce, r);
}

float Transitions::easeOutInBounce(float r) {
    return easeCombined(easeOutBounce, easeInBounce, r);
}

float Transitions::easeCombined(TransitionFunction startFunc, TransitionFunction endFunc, float r) {
    // With easeIn and easeOut, 0.25 gives 0.5 * 0.125 = 0.0625 and 0.75 gives 0.5 * 0.875 + 0.5 =
    // 0.9375. The halves join without a jump only if startFunc(1) is 1 and endFunc(0) is 0.
    if (r < 0.5f) return 0.5f * startFunc(2 * r);
    return 0.5f * endFunc(2 * (r - 0.5f)) + 0.5f;
}

}  // namespace Fx
