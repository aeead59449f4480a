/*
 * Maps a property name to one byte of a Colour, so that Set and Get accept exactly the same names
 * and both report an unknown one to the caller.
 */
#include "engine/world/ColourChannels.h"

#include <algorithm>
#include <cmath>

namespace tartlet::ColourChannels {
namespace {

/// The channel that `property` names, or nullptr.
template <typename C>
auto* Channel(C& colour, std::string_view property, std::string_view prefix) {
    using Pointer = decltype(&colour.r);
    if (prefix == "color" && property == "alpha") return &colour.a;
    // Clips and tweens write the British spelling ("colour.a"); both name the same channels.
    if (prefix == "color" && property.starts_with("colour.")) prefix = "colour";
    // The length test leaves room for a dot and one letter only, so "color.red" and a bare "color"
    // are refused here.
    if (property.size() != prefix.size() + 2 || !property.starts_with(prefix) || property[prefix.size()] != '.') {
        return Pointer{nullptr};
    }
    switch (property.back()) {
    case 'r': return &colour.r;
    case 'g': return &colour.g;
    case 'b': return &colour.b;
    case 'a': return &colour.a;
    default: return Pointer{nullptr};
    }
}

}  // namespace

bool Set(Colour& colour, std::string_view property, float value, std::string_view prefix) {
    std::uint8_t* channel = Channel(colour, property, prefix);
    if (!channel) return false;
    // Clamping would let NaN through, and rounding NaN to an integer has no defined result.
    // Otherwise 0.5 becomes 127.5 and is stored as 128, which Get returns as about 0.502.
    if (std::isnan(value)) value = 0;
    *channel = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    return true;
}

std::optional<float> Get(const Colour& colour, std::string_view property, std::string_view prefix) {
    const std::uint8_t* channel = Channel(colour, property, prefix);
    if (!channel) return std::nullopt;
    return static_cast<float>(*channel) / 255;
}

}  // namespace tartlet::ColourChannels
