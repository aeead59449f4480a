/*
 * Turns script text into numbered lines of tokens, and tokens into times, points, cells and
 * numbers. ParseScript cuts the text at line breaks and hands each piece to Tokenize, whose errors
 * it rethrows with the line number. The argument readers take one token at a time and report a bad
 * form either by throwing or by an empty result.
 */
#include "app/drive/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace tartlet::drive {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::optional<float> ReadFloat(std::string_view text) {
    // from_chars takes no leading plus, so "+5" is cut to "5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Text left over counts as a failure, so "2x" is refused rather than read as 2; infinities and
    // NaN are refused too.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::pair<float, float>> ReadPair(std::string_view text) {
    std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto first = ReadFloat(text.substr(0, comma));
    // Only the first comma splits: "1,2,3" leaves "2,3" as the second number, which ReadFloat
    // refuses.
    auto second = ReadFloat(text.substr(comma + 1));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

}  // namespace

std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsSpace(line[at])) {
            ++at;
            continue;
        }
        // Tested only where a token begins, so a#b is one word, while a #b is the word a and a
        // comment.
        if (line[at] == '#') break;
        Token token;
        if (line[at] == '"') {
            token.quoted = true;
            ++at;
            bool closed = false;
            while (at < line.size()) {
                char c = line[at++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash is dropped only before a quote or another backslash; before an n it
                // stays, and the text keeps both characters.
                if (c == '\\' && at < line.size() && (line[at] == '"' || line[at] == '\\')) c = line[at++];
                token.text += c;
            }
            if (!closed) throw DriveError("a quote is not closed");
        } else {
            while (at < line.size() && !IsSpace(line[at])) token.text += line[at++];
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::vector<ScriptLine> ParseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!text.empty() || number == 0) {
        ++number;
        std::size_t newline = text.find('\n');
        std::string_view source = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ScriptLine line;
        line.number = number;
        line.source = std::string(source);
        try {
            line.tokens = Tokenize(source);
        } catch (const DriveError& error) {
            throw SyntaxError(number, error.what());
        }
        // Blank and comment lines are dropped but still counted: with a blank line between two
        // commands, the second has number 3.
        if (!line.tokens.empty()) {
            if (line.tokens.front().quoted) throw SyntaxError(number, "a command is a word, not a quoted text");
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

float ReadSeconds(const Token& token) {
    std::string_view text = token.text;
    float unit = 1;
    if (!text.empty() && !token.quoted) {
        switch (text.back()) {
        case 's': unit = 1; break;
        case 'm': unit = 60; break;
        case 'h': unit = 3600; break;
        case 'd': unit = 86400; break;
        // The last character is no unit letter, and 0 marks that nothing is to be cut off: "90"
        // stays whole and counts as seconds, while "5m" becomes 5 times 60, or 300.
        default: unit = 0; break;
        }
        if (unit != 0) {
            text.remove_suffix(1);
        } else {
            unit = 1;
        }
    }
    auto value = token.quoted ? std::nullopt : ReadFloat(text);
    if (!value) throw DriveError(fmt::format("'{}' is not a time (such as 2, 0.5, 90s, 5m, 2h, 1d)", token.text));
    return *value * unit;
}

std::optional<glm::vec2> ReadPoint(const Token& token) {
    if (token.quoted) return std::nullopt;
    auto pair = ReadPair(token.text);
    if (!pair) return std::nullopt;
    return glm::vec2(pair->first, pair->second);
}

std::optional<glm::ivec2> ReadCell(const Token& token) {
    auto point = ReadPoint(token);
    // Nothing is rounded: "3,4" is a cell and "3.5,4" is none.
    if (!point || point->x != std::floor(point->x) || point->y != std::floor(point->y)) return std::nullopt;
    return glm::ivec2(*point);
}

void ExpectCount(std::span<const Token> arguments, std::size_t least, std::size_t most, std::string_view usage) {
    if (arguments.size() < least || arguments.size() > most) throw DriveError(fmt::format("usage: {}", usage));
}

float ReadNumber(const Token& token, std::string_view usage) {
    float number = 0;
    const char* end = token.text.data() + token.text.size();
    auto [stop, error] = std::from_chars(token.text.data(), end, number);
    if (error != std::errc() || stop != end) throw DriveError(fmt::format("usage: {}", usage));
    return number;
}

}  // namespace tartlet::drive
