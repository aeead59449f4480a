/*
 * Turns bytes into Base64 text and back, one group at a time: three bytes are packed into 24 bits
 * and read out as four 6-bit letters, and Decode runs the same steps in reverse. Both directions
 * share kAlphabet, from which the reverse table is built at compile time, so they cannot drift
 * apart. Empty input gives empty output both ways, not a failure.
 */
#include "core/save/Base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> reverse{};
    // '=' is not in the alphabet and so keeps kNotBase64 too, which lets Decode refuse padding in
    // a wrong place without a separate test.
    reverse.fill(kNotBase64);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) reverse[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    return reverse;
}
constexpr std::array<int, 256> kReverse = MakeReverse();

}  // namespace

namespace Base64 {

std::string Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the
        // rest of the group.
        std::uint32_t group = std::uint32_t(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= std::uint32_t(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        // A short last group is padded: "Ma" packs to 0x4D6100 and gives "TWE=", a single byte
        // gives two '='.
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int value = kReverse[static_cast<unsigned char>(c)];
            // Padding counts only as the third or fourth letter of the last group; it adds zero
            // bits, so the shifts below stay the same.
            if (c == '=' && last && j >= 2) {
                ++padding;
                value = 0;
            } else if (value == kNotBase64 || padding > 0) {
                return std::nullopt;  // a bad letter, or a letter after the padding
            }
            group = (group << 6) | std::uint32_t(value);
        }
        out += char((group >> 16) & 0xFF);
        if (padding < 2) out += char((group >> 8) & 0xFF);
        if (padding < 1) out += char(group & 0xFF);
    }
    return out;
}

}  // namespace Base64
