#pragma once
// The app's random numbers: one seeded generator (xoshiro128**), so that a seed gives the same game.
// Range(int, int) excludes the maximum; Range(float, float) includes both ends.

#include <cstdint>

namespace tartlet {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t Next();
    /// [min, max); max <= min gives min.
    int Range(int min, int max);
    /// [min, max]
    float Range(float min, float max);
    /// [0, 1]
    float Value();
    bool Chance(float probability) { return Value() < probability; }

private:
    std::uint32_t state_[4];
};

}  // namespace tartlet
