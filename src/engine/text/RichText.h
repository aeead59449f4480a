#pragma once
// The colour tags text may carry: "<color=#ffcc00>gold</color>" colours what it encloses, tags
// nest, and anything that is not a well-formed tag (a lone '<', an unknown tag, a bad colour)
// stays as literal text, so a player's name can never swallow characters. TextLayout parses
// its text with this before measuring.

#include "engine/render/Colour.h"

#include <string_view>
#include <vector>

namespace tartlet {

struct StyledChar {
    char32_t codepoint = 0;
    Colour colour;
};

/// Decodes UTF-8; with `rich` off, tags are plain text too.
std::vector<StyledChar> ParseRichText(std::string_view text, Colour base, bool rich);

}  // namespace tartlet
