/*
 * Turns patterns and typed arguments into text. FormatPattern walks the pattern once, copies plain
 * characters, and hands each placeholder with a usable index to Shape, which applies the letter
 * and digit count after the colon. Shape reports a shape it cannot use by returning an empty
 * string; FormatPattern then copies the placeholder unchanged, so both must keep to that signal.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace tartlet {
namespace {

std::string Grouped(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    int count = 0;
    // Digits are read from the right and put at the front, with a comma before each further group
    // of three: for 1234567, out grows from "567" to "4,567" and ends as "1,234,567".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (count > 0 && count % 3 == 0) out.insert(out.begin(), ',');
        out.insert(out.begin(), *it);
        ++count;
    }
    return value < 0 ? "-" + out : out;
}

std::string Shape(const FormatArg& arg, std::string_view shapeText) {
    if (shapeText.empty()) {
        switch (arg.kind) {
        case FormatArg::Kind::Text: return arg.text;
        case FormatArg::Kind::Int: return std::to_string(arg.integer);
        // An argument made from a float was widened to double; narrowing it back lets 0.1f print
        // as "0.1" and not as the longer digits of its double value.
        case FormatArg::Kind::Float: return FloatText(static_cast<float>(arg.real));
        }
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(shapeText[0])));
    int digits = 0;
    if (shapeText.size() > 1) {
        auto [end, error] = std::from_chars(shapeText.data() + 1, shapeText.data() + shapeText.size(), digits);
        // Leftover characters count as an error, so "D2x" is refused, as is a digit count above
        // 30.
        if (error != std::errc() || end != shapeText.data() + shapeText.size() || digits > 30) return {};
    }
    const double number = arg.kind == FormatArg::Kind::Int ? static_cast<double>(arg.integer) : arg.real;
    // Halves round away from zero, so 2.5 under D2 gives "03".
    const long long whole =
        arg.kind == FormatArg::Kind::Int ? arg.integer : static_cast<long long>(std::llround(arg.real));
    if (arg.kind == FormatArg::Kind::Text && letter != '0') return arg.text;
    switch (letter) {
    // The sign is written apart so that the width covers digits only: -5 under D2 gives "-05".
    case 'D': return fmt::format("{}{:0{}}", whole < 0 ? "-" : "", whole < 0 ? -whole : whole, digits);
    case 'F': return fmt::format("{:.{}f}", number, shapeText.size() > 1 ? digits : 2);
    case 'N':
        if (digits == 0 || shapeText.size() == 1) return Grouped(whole);
        return fmt::format("{:.{}f}", number, digits);
    case '0': {
        // "00" style: zero-padded to the pattern's width.
        if (shapeText.find_first_not_of('0') != std::string_view::npos) return {};
        return fmt::format("{:0{}}", whole, shapeText.size());
    }
    default: return {};
    }
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0) return "0";
    return fmt::format("{}", value);
}

std::string FormatPattern(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as the plain text
        // "{0}".
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::string_view shapeText;
        if (std::size_t colon = inside.find(':'); colon != std::string_view::npos) {
            shapeText = inside.substr(colon + 1);
            inside = inside.substr(0, colon);
        }
        std::size_t index = 0;
        // The number must fill the whole text before the colon, so "-1" or "0x" is no index.
        auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        if (inside.empty() || error != std::errc() || end != inside.data() + inside.size() || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));  // left as written
        } else {
            std::string shaped = Shape(args[index], shapeText);
            if (shaped.empty() && !shapeText.empty()) {
                out.append(pattern.substr(i, close - i + 1));
            } else {
                out += shaped;
            }
        }
        // Resumes after the closing brace, since the loop adds one more.
        i = close;
    }
    return out;
}

}  // namespace tartlet
