/*
 * Produces repeatable random numbers from a four-word state. Seed stretches one 64-bit seed over
 * that state, and Next advances it; the ranged and fractional draws each use one Next, so adding a
 * draw shifts all later results.
 */
#include "engine/core/Random.h"

namespace tartlet {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t a = SplitMix(seed);
    std::uint64_t b = SplitMix(seed);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32) | 1;  // never all zero
}

std::uint32_t Random::Next() {
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits because the distance between two ints can exceed the int range.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the draw to the span: with span 6, a draw of 2^31 gives 3. A draw is below 2^32, so
    // max is never reached.
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly; dividing by 2^24 - 1 makes both ends reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace tartlet
