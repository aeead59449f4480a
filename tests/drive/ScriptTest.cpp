// Reading scripts: tokens, quotes, comments, line numbers and the argument forms.
#include "app/drive/Script.h"

#include <gtest/gtest.h>

namespace tartlet::drive::testing {
namespace {

// Writes plain tokens as [x] and quoted ones as <x>, so that comparing strings also checks the
// quoted flag.
std::string Show(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) text += (token.quoted ? "<" + token.text + ">" : "[" + token.text + "]");
    return text;
}

// A # inside quotes is text, empty quotes still make a token, and a trailing \r counts as space,
// so files with Windows line ends read the same.
TEST(Script, Tokens) {
    const struct {
        const char* line;
        const char* tokens;
    } cases[] = {
        {"tap Play", "[tap][Play]"},
        {"  tap   \"Play now\"  ", "[tap]<Play now>"},
        {"tap \"say \\\"hi\\\" \\\\ back\"", "[tap]<say \"hi\" \\ back>"},
        {"type \"# not a comment\" # a comment", "[type]<# not a comment>"},
        {"# only a comment", ""},
        {"set name \"\"", "[set][name]<>"},
        {"drag a\tb\r", "[drag][a][b]"},
    };
    for (const auto& each : cases) EXPECT_EQ(Show(Tokenize(each.line)), each.tokens) << each.line;
}

TEST(Script, LinesKeepTheirNumbersAndBadLinesAreNamed) {
    // The comment and the blank line yield nothing but are still counted, so the two commands keep
    // numbers 3 and 4.
    auto lines = ParseScript("# journey\n\ntap Play\n  wait 1 # settle\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].command(), "wait");
    EXPECT_EQ(lines[1].arguments().size(), 1u);

    for (const char* bad : {"wait 1\ntap \"Play\n", "wait 1\n\"tap\" Play\n"}) {
        try {
            ParseScript(bad);
            ADD_FAILURE() << bad;
        } catch (const SyntaxError& error) {
            EXPECT_EQ(error.line, 2) << bad;
        }
    }
}

TEST(Script, ArgumentForms) {
    EXPECT_FLOAT_EQ(ReadSeconds({"0.5"}), 0.5f);
    EXPECT_FLOAT_EQ(ReadSeconds({"+90s"}), 90);
    EXPECT_FLOAT_EQ(ReadSeconds({"-5m"}), -300);
    EXPECT_FLOAT_EQ(ReadSeconds({"2h"}), 7200);
    EXPECT_FLOAT_EQ(ReadSeconds({"1d"}), 86400);
    // 1e40 is a well-formed number but too large for a float, whose limit is about 3.4e38.
    for (const char* bad : {"", "s", "2x", "soon", "1e40"}) EXPECT_THROW(ReadSeconds({bad}), DriveError) << bad;
    // Quotes mark a token as text, so even a quoted number is refused as a time.
    EXPECT_THROW(ReadSeconds({"2", true}), DriveError);

    EXPECT_EQ(ReadPoint({"120,300.5"}), glm::vec2(120, 300.5f));
    EXPECT_EQ(ReadPoint({"Play"}), std::nullopt);
    EXPECT_EQ(ReadPoint({"1,2", true}), std::nullopt);  // a label that happens to read so
    EXPECT_EQ(ReadCell({"3,4"}), glm::ivec2(3, 4));
    // A cell needs whole numbers. The fraction makes it no cell at all, where ReadPoint above
    // accepts one.
    EXPECT_EQ(ReadCell({"3.5,4"}), std::nullopt);
}

}  // namespace
}  // namespace tartlet::drive::testing
