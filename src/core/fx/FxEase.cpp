/*
 * Computes each eased value from its arguments alone, with no state between calls. Apart from
 * clerp and punch, a curve works out a share of the way and applies it to end - start, so start
 * may be the larger of the two. Only linear and spring clamp the progress; the others use it as
 * given. The in-out forms double the progress, change formula at the half and meet there at the
 * midpoint. The other two bounce forms are built from easeOutBounce.
 */
#include "core/fx/FxEase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Fx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBackOvershoot = 1.70158f;
// About 2.595. The larger factor is for the in-out form, where each swing covers only half the
// distance.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period, 0.075, puts the sine at -1 where the envelope is 1. That cancels the offset,
// so the out curve begins at start and the in curve finishes at end.
constexpr float kElasticShift = kElasticPeriod / 4;
constexpr float kBounce = 7.5625f;
constexpr float kHalfTurn = 180;
constexpr float kTurn = 360;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

}  // namespace

float FxEase::linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

// Corrects by one full turn at most, so the two angles should be less than 360 apart. From 350 to
// 10 the difference is -340, so the result runs 350 + 20 * value and finishes at 370: it is not
// wrapped back. A difference of exactly 180 goes the direct way.
float FxEase::clerp(float start, float end, float value) {
    const float d = end - start;
    if (d < -kHalfTurn) return start + (kTurn - start + end) * value;
    if (d > kHalfTurn) return start - (kTurn - end + start) * value;
    return start + d * value;
}

float FxEase::spring(float start, float end, float value) {
    // The clamp also keeps 1 - t from going negative, where pow with the exponent 2.2 gives NaN.
    const float t = std::clamp(value, 0.0f, 1.0f);
    // The sine wobble fades with (1 - t) and the last factor falls to 1, so f is exactly 1 at t =
    // 1. Between the ends it overshoots: at t = 0.5 it is already about 1.05.
    const float f = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return start + (end - start) * f;
}

float FxEase::easeInQuad(float start, float end, float v) {
    return (end - start) * v * v + start;
}

float FxEase::easeOutQuad(float start, float end, float v) {
    // v * (v - 2) runs from 0 to -1, hence the minus sign; at v = 0.5 the share is 0.75.
    return -(end - start) * v * (v - 2) + start;
}

float FxEase::easeInOutQuad(float start, float end, float v) {
    const float c = end - start;
    const float u = 2 * v;
    if (u < 1) return c / 2 * u * u + start;
    // At u = 1 the bracket is -1, giving c / 2 where the first half left off; at u = 2 it is -2,
    // giving all of c.
    return -c / 2 * ((u - 1) * (u - 3) - 1) + start;
}

float FxEase::easeInCubic(float start, float end, float v) {
    return (end - start) * v * v * v + start;
}

float FxEase::easeOutCubic(float start, float end, float v) {
    // q runs from -1 to 0, so its cube plus 1 runs from 0 to 1 and flattens toward the end.
    const float q = v - 1;
    return (end - start) * (q * q * q + 1) + start;
}

float FxEase::easeInOutCubic(float start, float end, float v) {
    const float c = end - start;
    const float u = 2 * v;
    if (u < 1) return c / 2 * u * u * u + start;
    const float q = u - 2;
    return c / 2 * (q * q * q + 2) + start;
}

float FxEase::easeInQuart(float start, float end, float v) {
    return (end - start) * v * v * v * v + start;
}

float FxEase::easeOutQuart(float start, float end, float v) {
    const float q = v - 1;
    // An even power loses the sign of q, so the term is negated here, unlike in the cubic and
    // quintic forms: -(1 - 1) = 0 at the start and -(0 - 1) = 1 at the end.
    return -(end - start) * (q * q * q * q - 1) + start;
}

float FxEase::easeInOutQuart(float start, float end, float v) {
    const float c = end - start;
    const float u = 2 * v;
    if (u < 1) return c / 2 * u * u * u * u + start;
    const float q = u - 2;
    // Negated for the even power again: q = -1 gives c / 2 and q = 0 gives c.
    return -c / 2 * (q * q * q * q - 2) + start;
}

float FxEase::easeInQuint(float start, float end, float v) {
    return (end - start) * v * v * v * v * v + start;
}

float FxEase::easeOutQuint(float start, float end, float v) {
    const float q = v - 1;
    return (end - start) * (q * q * q * q * q + 1) + start;
}

float FxEase::easeInOutQuint(float start, float end, float v) {
    const float c = end - start;
    const float u = 2 * v;
    if (u < 1) return c / 2 * u * u * u * u * u + start;
    const float q = u - 2;
    return c / 2 * (q * q * q * q * q + 2) + start;
}

float FxEase::easeInSine(float start, float end, float v) {
    const float c = end - start;
    // The cosine falls from 1 to 0 over a quarter turn, so -c is cancelled by + c at the start and
    // gone at the end.
    return -c * std::cos(v * (kPi / 2)) + c + start;
}

float FxEase::easeOutSine(float start, float end, float v) {
    return (end - start) * std::sin(v * (kPi / 2)) + start;
}

float FxEase::easeInOutSine(float start, float end, float v) {
    return -(end - start) / 2 * (std::cos(kPi * v) - 1) + start;
}

float FxEase::easeInExpo(float start, float end, float v) {
    return (end - start) * Pow2(10 * (v - 1)) + start;
}

float FxEase::easeOutExpo(float start, float end, float v) {
    // Exact at 0 but not at 1, where it stops 1/1024 of the distance short of end.
    return (end - start) * (1 - Pow2(-10 * v)) + start;
}

float FxEase::easeInOutExpo(float start, float end, float v) {
    const float c = end - start;
    const float u = 2 * v;
    if (u < 1) return c / 2 * Pow2(10 * (u - 1)) + start;
    // Gives c / 2 at the half and stays 1/2048 of the distance short of end at v = 1; the first
    // half begins the same amount past start.
    return c / 2 * (2 - Pow2(-10 * (u - 1))) + start;
}

float FxEase::easeInCirc(float start, float end, float v) {
    // The root is real only for v in -1..1; progress beyond that gives NaN.
    return -(end - start) * (std::sqrt(1 - v * v) - 1) + start;
}

float FxEase::easeOutCirc(float start, float end, float v) {
    const float q = v - 1;
    return (end - start) * std::sqrt(1 - q * q) + start;
}

float FxEase::easeInOutCirc(float start, float end, float v) {
    const float c = end - start;
    const float u = 2 * v;
    if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + start;
    const float q = u - 2;
    return c / 2 * (std::sqrt(1 - q * q) + 1) + start;
}

float FxEase::easeInBounce(float start, float end, float v) {
    const float c = end - start;
    // The out curve played backwards and upside down: its share at 1 - v is taken from the whole
    // distance.
    return c - easeOutBounce(0, c, 1 - v) + start;
}

// Four parabolas in a row. As kBounce is 2.75 squared, the first reaches exactly 1 at v = 1 /
// 2.75. Each later one is centred midway between its two contacts, and its added constant is the
// low point: at v = 2 / 2.75, q is 0.5 / 2.75 and 0.25 + 0.75 makes 1 again. Changing one number
// alone opens a jump.
float FxEase::easeOutBounce(float start, float end, float v) {
    // The first two thresholds are single precision, the third double: kept as it always was.
    const float c = end - start;
    if (v < 1 / 2.75f) return c * (kBounce * v * v) + start;
    if (v < 2 / 2.75f) {
        const float q = v - 1.5f / 2.75f;
        return c * (kBounce * q * q + 0.75f) + start;
    }
    if (static_cast<double>(v) < 2.5 / 2.75) {
        const float q = v - 2.25f / 2.75f;
        return c * (kBounce * q * q + 0.9375f) + start;
    }
    const float q = v - 2.625f / 2.75f;
    return c * (kBounce * q * q + 0.984375f) + start;
}

float FxEase::easeInOutBounce(float start, float end, float v) {
    const float c = end - start;
    // The inner curves run from 0, so halving scales only the distance and start is added once.
    if (v < 0.5f) return easeInBounce(0, c, 2 * v) / 2 + start;
    return easeOutBounce(0, c, 2 * v - 1) / 2 + c / 2 + start;
}

float FxEase::easeInBack(float start, float end, float v) {
    // The last factor is negative until v is about 0.63, so the value first backs away from start:
    // at v = 0.5 the share is about -0.088.
    return (end - start) * v * v * ((kBackOvershoot + 1) * v - kBackOvershoot) + start;
}

float FxEase::easeOutBack(float start, float end, float v) {
    const float q = v - 1;
    return (end - start) * (q * q * ((kBackOvershoot + 1) * q + kBackOvershoot) + 1) + start;
}

float FxEase::easeInOutBack(float start, float end, float v) {
    const float c = end - start;
    const float s = kInOutBackOvershoot;
    const float u = 2 * v;
    if (u < 1) return c / 2 * (u * u * ((s + 1) * u - s)) + start;
    const float q = u - 2;
    return c / 2 * (q * q * ((s + 1) * q + s) + 2) + start;
}

float FxEase::punch(float amplitude, float value) {
    // At 1 the sine is not at a zero, so without this test a remnant of the shake would stay.
    if (value == 0 || value == 1) return 0;
    return amplitude * Pow2(-10 * value) * std::sin(value * kTwoPi / kElasticPeriod);
}

float FxEase::easeInElastic(float start, float end, float v) {
    // The formula itself would miss start by 1/2048 of the distance at v = 0.
    if (v == 0) return start;
    if (v == 1) return end;
    const float c = end - start;
    const float q = v - 1;
    return -c * Pow2(10 * q) * std::sin((q - kElasticShift) * kTwoPi / kElasticPeriod) + start;
}

float FxEase::easeOutElastic(float start, float end, float v) {
    if (v == 0) return start;
    if (v == 1) return end;
    const float c = end - start;
    return c * Pow2(-10 * v) * std::sin((v - kElasticShift) * kTwoPi / kElasticPeriod) + c + start;
}

float FxEase::easeInOutElastic(float start, float end, float v) {
    if (v == 0) return start;
    if (2 * v == 2) return end;
    const float c = end - start;
    // b runs from -1 to 1 and is 0 at the half, where the wave is -1 and both formulas give c / 2
    // + start.
    const float b = 2 * v - 1;
    const float wave = std::sin((b - kElasticShift) * kTwoPi / kElasticPeriod);
    if (2 * v < 1) return -c / 2 * Pow2(10 * b) * wave + start;
    return c / 2 * Pow2(-10 * b) * wave + c + start;
}

}  // namespace Fx
