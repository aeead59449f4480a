/*
 * Turns a map of typed values into tab-separated text closed by a SHA-256 line, and back. Writing
 * builds the records first and hashes them last; reading goes the other way and checks the hash
 * before it parses a record. Escaping keeps raw tabs and line feeds out of the fields, which lets
 * the reader split on those bytes without looking at the content. A parse failure travels up as an
 * empty optional, so the caller gets the whole map or nothing.
 */
#include "platform/PreferencesFormat.h"

#include "platform/Sha256.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

namespace tartlet {
namespace {

constexpr std::string_view kHeader = "tartlet-preferences 1\n";
constexpr std::string_view kChecksumTag = "sha256\t";
// Tag, 64 hex digits and a line feed: 7 + 64 + 1 = 72 bytes. The fixed size lets Read find the
// last line by counting back from the end.
constexpr std::size_t kChecksumLineSize = kChecksumTag.size() + 64 + 1;

// The backslash has to be escaped too, or a text holding a backslash followed by the letter t
// would come back as a tab.
std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // Steps on to the escaped character. A text that ends in a lone backslash has none, and
        // must fail before text[i] is read past the end.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': plain += '\\'; break;
        case 't': plain += '\t'; break;
        case 'n': plain += '\n'; break;
        case 'r': plain += '\r'; break;
        default: return std::nullopt;
        }
    }
    return plain;
}

// The whole text must be the number: "12x" stops at the x and fails, as do a leading space and a
// value out of range. from_chars ignores the locale, so the decimal point stays a point.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || stop != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Empty fields are kept: a line with kind, key and nothing after the second tab still gives three
// fields, so an empty text survives. The fields are views into the line.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// An unknown kind and a failed parse both end at the last return.
std::optional<PreferenceValue> ParseValue(std::string_view kind, std::string_view text) {
    if (kind == "i") {
        if (auto number = ParseNumber<int>(text)) return *number;
    } else if (kind == "f") {
        if (auto number = ParseNumber<float>(text)) return *number;
    } else if (kind == "s") {
        if (auto plain = Unescape(text)) return std::move(*plain);
    }
    return std::nullopt;
}

}  // namespace

std::string PreferencesFormat::Write(const PreferenceMap& values) {
    std::string text(kHeader);
    for (const auto& [key, value] : values) {
        if (auto* number = std::get_if<int>(&value)) {
            text += fmt::format("i\t{}\t{}\n", Escape(key), *number);
        } else if (auto* real = std::get_if<float>(&value)) {
            text += fmt::format("f\t{}\t{}\n", Escape(key), *real);  // shortest text that reads back exactly
        } else {
            text += fmt::format("s\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
        }
    }
    // The hash covers the header and the records, but not its own line; Read hashes the same
    // range.
    text += fmt::format("{}{}\n", kChecksumTag, Sha256::Hex(text));
    return text;
}

std::optional<PreferenceMap> PreferencesFormat::Read(std::string_view text) {
    // The size test keeps the subtraction below from wrapping. The shortest file, with no records,
    // has 22 + 72 = 94 bytes and reads as an empty map.
    if (text.size() < kHeader.size() + kChecksumLineSize || !text.starts_with(kHeader) || !text.ends_with('\n')) {
        return std::nullopt;
    }
    std::string_view body = text.substr(0, text.size() - kChecksumLineSize);
    std::string_view checksumLine = text.substr(body.size());
    if (!checksumLine.starts_with(kChecksumTag)) return std::nullopt;
    if (checksumLine.substr(kChecksumTag.size(), 64) != Sha256::Hex(body)) return std::nullopt;

    PreferenceMap values;
    std::string_view lines = body.substr(kHeader.size());
    while (!lines.empty()) {
        std::size_t end = lines.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        auto fields = SplitTabs(lines.substr(0, end));
        lines.remove_prefix(end + 1);
        if (fields.size() != 3) return std::nullopt;
        auto key = Unescape(fields[1]);
        auto value = ParseValue(fields[0], fields[2]);
        // emplace reports false for a key that is already there, so a repeated key rejects the
        // file instead of one value winning.
        if (!key || !value || !values.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return values;
}

}  // namespace tartlet
