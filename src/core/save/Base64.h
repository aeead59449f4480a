#pragma once
// Base64 (the standard alphabet with '=' padding) of bytes held in a std::string: the save keeps
// the player's name this way, so that any UTF-8 name survives the blob and the cloud copy.

#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

std::string Encode(std::string_view bytes);
/// None for a text that is not Base64 (a bad letter, a wrong length or padding).
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64
