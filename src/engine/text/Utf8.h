#pragma once
// UTF-8 as the game's text is stored: decoding for layout, counting for length limits (which
// count characters, not bytes), and taking the last character off for backspace. A malformed
// byte decodes as U+FFFD and counts as one character, so no input can make these loop or overrun.

#include <cstddef>
#include <string>
#include <string_view>

namespace tartlet::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the character at `offset` and moves `offset` past it. `offset` must be below text.size().
char32_t Next(std::string_view text, std::size_t& offset);

/// Number of characters.
std::size_t Count(std::string_view text);

void Append(std::string& out, char32_t codepoint);

/// Removes the last character; false when the text was empty.
bool PopBack(std::string& text);

/// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);

}  // namespace tartlet::Utf8
