#pragma once
// Counting characters in UTF-8 text, for the limits that the screens express in characters.

#include <cstddef>
#include <string_view>

namespace tartlet::protocol {

/// Number of code points; a malformed byte counts as one.
std::size_t Utf8Length(std::string_view text);

}  // namespace tartlet::protocol
