/*
 * Converts between UTF-8 bytes and code points. Next does the decoding, and Count, PopBack and
 * Prefix walk the text through it from the start, so they agree on where each character ends,
 * malformed bytes included. Append goes the other way and writes one to four bytes.
 */
#include "engine/text/Utf8.h"

namespace tartlet::Utf8 {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t codepoint = 0;
    char32_t smallest = 0;  // overlong forms are malformed
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, codepoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, codepoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, codepoint = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that breaks the sequence is not consumed, so it starts the next character: E2
        // 41 gives U+FFFD and then 'A'. The first test stops a sequence cut off by the end of the
        // text.
        if (offset >= text.size() || !IsContinuation(static_cast<unsigned char>(text[offset]))) return kReplacement;
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[offset++]) & 0x3F);
    }
    // C0 80 has the two-byte form but decodes to 0, below 0x80, so it is refused. The whole
    // sequence has been consumed by now and counts as one character.
    if (codepoint < smallest || codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
        return kReplacement;
    }
    return codepoint;
}

std::size_t Count(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) Next(text, offset);
    return count;
}

void Append(std::string& out, char32_t codepoint) {
    // Next would refuse these values, so U+FFFD is written in their place, as EF BF BD.
    if (codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) codepoint = kReplacement;
    if (codepoint < 0x80) {
        out += static_cast<char>(codepoint);
    } else if (codepoint < 0x800) {
        out += static_cast<char>(0xC0 | (codepoint >> 6));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else if (codepoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codepoint >> 12));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codepoint >> 18));
        out += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codepoint & 0x3F));
    }
}

bool PopBack(std::string& text) {
    if (text.empty()) return false;
    // Walk from the start so that a malformed tail goes exactly as Next counted it.
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        last = offset;
        Next(text, offset);
    }
    text.resize(last);
    return true;
}

// The result is a view of the caller's bytes; a count beyond the end gives the whole text.
std::string_view Prefix(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < count && offset < text.size(); ++i) Next(text, offset);
    return text.substr(0, offset);
}

}  // namespace tartlet::Utf8
