/*
 * Counts, pops, encodes and decodes UTF-8 text, with cut and overlong sequences among the inputs.
 * A table covers counting and popping, and one string built with Append is then read back with
 * Next.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace tartlet;

TEST(Utf8, CountsDecodesAndPopsWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t count;
        std::string afterPop;
    };
    const Case cases[] = {
        {"", 0, ""},
        {"abc", 3, "ab"},
        {"Ёжик", 4, "Ёжи"},
        {"пирог★", 6, "пирог"},
        {"a\xF0\x9F\x8D\xB0", 2, "a"},  // a four-byte character
        {"ok\xD0", 3, "ok"},            // cut in the middle of a character
        {"\xC0\xAF!", 2, "\xC0\xAF"},   // an overlong slash is one bad character, never '/'
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Count(c.text), c.count) << c.text;
        std::string popped = c.text;
        // PopBack says whether there was a character to remove, so only the empty row expects
        // false.
        EXPECT_EQ(Utf8::PopBack(popped), !c.text.empty());
        EXPECT_EQ(popped, c.afterPop) << c.text;
    }

    std::string encoded;
    for (char32_t codepoint : {U'T', U'ё', U'★', U'\U0001F370'}) Utf8::Append(encoded, codepoint);
    // Each Next moves the shared offset past what it read: 1, 3, 6 and finally 10 bytes, one step
    // for each UTF-8 length.
    std::size_t offset = 0;
    EXPECT_EQ(Utf8::Next(encoded, offset), U'T');
    EXPECT_EQ(Utf8::Next(encoded, offset), U'ё');
    EXPECT_EQ(Utf8::Next(encoded, offset), U'★');
    EXPECT_EQ(Utf8::Next(encoded, offset), U'\U0001F370');
    EXPECT_EQ(offset, encoded.size());
    EXPECT_EQ(Utf8::Prefix("Ёжик", 2), "Ёж");
    offset = 0;
    EXPECT_EQ(Utf8::Next("\xC0\xAF", offset), Utf8::kReplacement);
}
