#pragma once
// An 8-bit RGBA colour, the form vertices carry. Data writes colours as "#rrggbb" or "#rrggbbaa";
// ParseHex reads both and refuses anything else, so a typo in a scene is an error, not black.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tartlet {

struct Colour {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Colour&) const = default;

    /// 0xRRGGBB, opaque.
    static constexpr Colour Rgb(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }

    /// "#rrggbb" or "#rrggbbaa" (the '#' may be left out).
    static std::optional<Colour> ParseHex(std::string_view text);

    /// Multiplies channel by channel, as a tint does.
    constexpr Colour Times(Colour other) const {
        return {Mul(r, other.r), Mul(g, other.g), Mul(b, other.b), Mul(a, other.a)};
    }

private:
    static constexpr std::uint8_t Mul(std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }
};

}  // namespace tartlet
