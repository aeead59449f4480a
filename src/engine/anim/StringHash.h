#pragma once
// A stable hash of a name, the same on every run and device, for animator parameters and states
// that code looks up often ("Speed" once at start, then by number each frame). 32-bit FNV-1a,
// returned as an int because the numbers are stored in data and compared, never used as indices.

#include <cstdint>
#include <string_view>

namespace tartlet {

constexpr int StringHash(std::string_view text) {
    constexpr std::uint32_t kOffsetBasis = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = kOffsetBasis;
    for (char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= kPrime;
    }
    return static_cast<int>(hash);
}

}  // namespace tartlet
