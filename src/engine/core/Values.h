#pragma once
// Numeric habits that the game relies on everywhere: interpolation clamps, normalising a zero
// vector gives zero, float to int saturates (NaN gives 0), and a float prints without a needless
// fraction (5.0 prints "5", 2.5 prints "2.5").

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace tartlet {

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From a to b by t, t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
template <typename V>
V LerpVector(const V& a, const V& b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

/// A unit vector, or zero for a (near) zero vector.
template <typename V>
V Normalized(const V& v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

/// Float to int, saturating at the limits; NaN gives 0.
inline int SaturatingInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
inline int RoundToInt(double value) {
    return SaturatingInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return SaturatingInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return SaturatingInt(std::ceil(value));
}

/// The shortest text that reads back as the same float: 5 -> "5", 0.1f -> "0.1".
std::string FloatText(float value);

/// Moves `current` towards `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace tartlet
