/*
 * Splits text into coloured characters with a stack of colours whose top paints each character; a
 * valid tag pushes or pops and emits nothing, and anything else falls through to the UTF-8
 * decoder.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

namespace tartlet {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, Colour base, bool rich) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    std::vector<Colour> colours{base};
    for (std::size_t offset = 0; offset < text.size();) {
        if (rich && text[offset] == '<') {
            std::string_view rest = text.substr(offset);
            // The base colour is never popped, so a closing tag with nothing open stays as text.
            if (rest.starts_with(kClose) && colours.size() > 1) {
                colours.pop_back();
                offset += kClose.size();
                continue;
            }
            std::size_t end = rest.find('>');
            if (rest.starts_with(kOpen) && end != std::string_view::npos) {
                // With "#ffcc00" as the value, `end` is 14: seven characters are parsed and 15
                // skipped.
                if (auto colour = Colour::ParseHex(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    colours.push_back(*colour);
                    offset += end + 1;
                    continue;
                }
            }
        }
        chars.push_back({Utf8::Next(text, offset), colours.back()});
    }
    return chars;
}

}  // namespace tartlet
