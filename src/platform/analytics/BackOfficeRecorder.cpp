/*
 * Checks a bridge call against a table of signatures and writes the ones that fit as JSON lines.
 * CallStatic looks the method up and Fits compares the number and types of the arguments; only
 * then does the fill read them by index, so the table and the branches of the fill must agree. The
 * three parameter texts of sendEvent go through ReadMap on their way into the line. A call that
 * does not fit ends in Refuse and leaves no line.
 */
#include "platform/analytics/BackOfficeRecorder.h"

#include "engine/Log.h"
#include "platform/analytics/JsonRecord.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace tartlet {
namespace {

enum class Kind { Text, TextOrNone, Flag };

struct Signature {
    std::string_view method;
    std::vector<Kind> arguments;
};

// A method without a row here is refused. A new one also needs its own branch in CallStatic,
// unless a single text recorded as "value" is enough.
const std::vector<Signature>& Signatures() {
    static const std::vector<Signature> all = {
        {BackOfficeMethod::AppOpen, {Kind::Text, Kind::TextOrNone, Kind::Text}},
        {BackOfficeMethod::SetGameUserId, {Kind::Text}},
        {BackOfficeMethod::SetTrackerId, {Kind::Text}},
        {BackOfficeMethod::SetPushToken, {Kind::Text}},
        {BackOfficeMethod::SetReferrer, {Kind::Text}},
        {BackOfficeMethod::SetLogEnable, {Kind::Flag}},
        {BackOfficeMethod::SendEvent, {Kind::Text, Kind::TextOrNone, Kind::TextOrNone, Kind::TextOrNone}},
    };
    return all;
}

bool Fits(Kind kind, const BridgeArgument& argument) {
    switch (kind) {
    case Kind::Text: return std::holds_alternative<std::string>(argument);
    // Ruling out the flag leaves the other two alternatives, none and a text.
    case Kind::TextOrNone: return !std::holds_alternative<bool>(argument);
    case Kind::Flag: return std::holds_alternative<bool>(argument);
    }
    return false;
}

bool Fits(const Signature& signature, const std::vector<BridgeArgument>& arguments) {
    // Checked before the loop, which indexes both vectors with the same i.
    if (signature.arguments.size() != arguments.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!Fits(signature.arguments[i], arguments[i])) return false;
    }
    return true;
}

std::optional<std::string> TextOf(const BridgeArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    return std::nullopt;
}

// Gives a number only when the whole text is one: "12" reads as 12, while "12x", " 12", an empty
// text and a value out of range give nothing. from_chars ignores the locale, so the decimal sign
// is always a point.
template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

enum class MapKind { Doubles, Longs, Texts };

/// Reads "key=value" lines back into typed members. A text value that held a line break comes as
/// a line without '='; it is joined back to the value before it.
AnalyticsParams ReadMap(std::string_view text, MapKind kind) {
    AnalyticsParams params;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // On the last line end is npos, and npos + 1 would wrap to 0 and read the same text again
        // without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The first '=' divides the line, so "a=b=c" gives the key a and the value "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            // The lines "note=one" and "two" become one value, "one", a line break and "two". For
            // the number maps, or before the first entry, such a line is skipped.
            if (kind == MapKind::Texts && !params.empty()) {
                if (auto* previous = std::get_if<std::string>(&params.back().second)) {
                    previous->append("\n").append(line);
                }
            }
            continue;
        }
        std::string key(line.substr(0, equals));
        const std::string_view value = line.substr(equals + 1);
        if (kind == MapKind::Doubles) {
            if (auto number = Parse<double>(value)) {
                params.emplace_back(std::move(key), *number);
                continue;
            }
        } else if (kind == MapKind::Longs) {
            if (auto number = Parse<std::int64_t>(value)) {
                params.emplace_back(std::move(key), *number);
                continue;
            }
        }
        // Reached by texts and by numbers that did not parse: "a=1.5" among the longs is kept as
        // the text "1.5". The key is still intact here, since it is moved above only after a
        // successful parse.
        params.emplace_back(std::move(key), std::string(value));
    }
    return params;
}

// None is written as null and an empty text as an empty object, so the two can be told apart in
// the file.
void AddMap(JsonRecord& line, std::string_view key, const BridgeArgument& argument, MapKind kind) {
    if (auto text = TextOf(argument)) {
        line.Params(key, ReadMap(*text, kind));
    } else {
        line.Null(key);
    }
}

}  // namespace

// True means that the call was accepted, not that its line reached the disk: Record returns
// nothing, and lost lines show up only in the recorder's failureCount.
bool BackOfficeRecorder::CallStatic(std::string_view method, const std::vector<BridgeArgument>& arguments) {
    const Signature* signature = nullptr;
    for (const Signature& candidate : Signatures()) {
        if (candidate.method == method) signature = &candidate;
    }
    if (!signature || !Fits(*signature, arguments)) return Refuse(method);

    recorder_.Record(method, [&](JsonRecord& line) {
        if (method == BackOfficeMethod::AppOpen) {
            line.TextOrNull("appId", TextOf(arguments[0]));
            line.TextOrNull("gameUserId", TextOf(arguments[1]));
            line.TextOrNull("device", TextOf(arguments[2]));
        } else if (method == BackOfficeMethod::SetPushToken) {
            line.Flag("tokenGiven", !TextOf(arguments[0]).value_or("").empty());
        } else if (method == BackOfficeMethod::SetLogEnable) {
            // std::get throws on any other alternative; the signature check has made sure that
            // this is a bool.
            line.Flag("on", std::get<bool>(arguments[0]));
        } else if (method == BackOfficeMethod::SendEvent) {
            line.TextOrNull("name", TextOf(arguments[0]));
            AddMap(line, "doubles", arguments[1], MapKind::Doubles);
            AddMap(line, "longs", arguments[2], MapKind::Longs);
            AddMap(line, "texts", arguments[3], MapKind::Texts);
        } else {
            // Shared by setGameUserId, setTrackerId and setReferrer, which take one text each.
            line.TextOrNull("value", TextOf(arguments[0]));
        }
    });
    return true;
}

bool BackOfficeRecorder::Refuse(std::string_view method) {
    ++refused_;
    // The name comes from the caller and can have any length, so at most 64 characters of it are
    // logged.
    Log::Warning("BackOfficeRecorder - refused a call of '{}': unknown method or arguments that do not fit",
                 method.substr(0, 64));
    return false;
}

}  // namespace tartlet
