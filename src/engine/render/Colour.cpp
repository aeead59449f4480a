/*
 * Turns hex colour text into channels, two digits at a time, and gives nullopt on a wrong length
 * or digit.
 */
#include "engine/render/Colour.h"

namespace tartlet {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<Colour> Colour::ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        auto high = HexDigit(text[i]);
        auto low = HexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        // For example, "2b" gives 2 * 16 + 11 = 43.
        channels[i / 2] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace tartlet
