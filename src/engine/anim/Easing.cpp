/*
 * Maps a progress from 0 to 1 onto an eased progress, choosing a formula by the Ease value. The
 * helpers supply the power and bounce families, and the remaining curves are written out in the
 * switch. In-out forms put a scaled ease-in before 0.5 and its counterpart after it.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tartlet {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

float Power(float t, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) result *= t;
    return result;
}

float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    // The ease-in turned around, so it starts fast and settles at 1.
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    // The halves meet at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// Four parabolas that meet at 1. kStrength is kSpan squared, so the first reaches 1 at t = 1 /
// 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 around their shifted centres.
float OutBounce(float t) {
    constexpr float kStrength = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1 / kSpan) return kStrength * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Only the input is limited: back and elastic curves leave the range 0 to 1 on their way, as
    // OutBack does at t = 0.5 with about 1.088.
    t = std::clamp(t, 0.0f, 1.0f);
    // The exponential and elastic forms do not reach their ends exactly; pin them.
    if (t == 0) return 0;
    if (t == 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InBack: return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = kBackInOutOvershoot;
        if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
        const float u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    // At t = 0.5 the sine is -1 and the power 1, so both branches give 0.5 and join.
    case Ease::InOutElastic:
        return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2
                        : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod)) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only for a value that matches none of the cases, which then eases linearly.
    return t;
}

}  // namespace tartlet
