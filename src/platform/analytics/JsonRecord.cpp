/*
 * Collects members in an insertion-ordered JSON object and turns it into text in Line. The setters
 * assign by key, so a key set twice keeps its first place and takes the last value; they return
 * the record itself, so calls can be chained.
 */
#include "platform/analytics/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace tartlet {
namespace {

using Json = nlohmann::ordered_json;

/// A float as the shortest decimal that reads back as it, so 0.1f is written 0.1.
double Widen(float value) {
    // A plain cast of 0.1f would be written as 0.10000000149011612; printing it as "0.1" and
    // reading that back as a double gives 0.1.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    if (error != std::errc()) return value;
    double wide = value;
    std::from_chars(text, end, wide);
    return wide;
}

/// JSON has no infinities or NaN; they are written as null, as the library does.
Json NumberOf(double value) {
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

// Each alternative has its own overload, so a bool is written as true rather than 1, and only a
// float goes through Widen.
Json ValueOf(const AnalyticsValue& value) {
    struct Visitor {
        Json operator()(bool v) const { return v; }
        Json operator()(std::int32_t v) const { return v; }
        Json operator()(std::int64_t v) const { return v; }
        Json operator()(float v) const { return NumberOf(Widen(v)); }
        Json operator()(double v) const { return NumberOf(v); }
        Json operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

struct JsonRecord::Impl {
    // Starts as an object rather than null, so a record without members is written as {}.
    Json object = Json::object();
};

JsonRecord::JsonRecord() : impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
JsonRecord::~JsonRecord() = default;
// The source is left without an Impl, so it must be assigned again before any setter or Line is
// called on it.
JsonRecord::JsonRecord(JsonRecord&&) noexcept = default;
JsonRecord& JsonRecord::operator=(JsonRecord&&) noexcept = default;

JsonRecord& JsonRecord::Text(std::string_view key, std::string_view value) {
    impl->object[std::string(key)] = std::string(value);
    return *this;
}

JsonRecord& JsonRecord::TextOrNull(std::string_view key, const std::optional<std::string>& value) {
    return value ? Text(key, std::string_view(*value)) : Null(key);
}

JsonRecord& JsonRecord::Int(std::string_view key, std::int64_t value) {
    impl->object[std::string(key)] = value;
    return *this;
}

JsonRecord& JsonRecord::Number(std::string_view key, double value) {
    impl->object[std::string(key)] = NumberOf(value);
    return *this;
}

JsonRecord& JsonRecord::Flag(std::string_view key, bool value) {
    impl->object[std::string(key)] = value;
    return *this;
}

JsonRecord& JsonRecord::Null(std::string_view key) {
    impl->object[std::string(key)] = nullptr;
    return *this;
}

JsonRecord& JsonRecord::Texts(std::string_view key, const std::vector<std::string>& values) {
    Json array = Json::array();
    for (const std::string& value : values) array.push_back(value);
    impl->object[std::string(key)] = std::move(array);
    return *this;
}

// The members go into an object of their own, so their names cannot collide with those of the
// record; no parameters give {}.
JsonRecord& JsonRecord::Params(std::string_view key, const AnalyticsParams& params) {
    Json object = Json::object();
    for (const auto& [name, value] : params) object[name] = ValueOf(value);
    impl->object[std::string(key)] = std::move(object);
    return *this;
}

JsonRecord& JsonRecord::Params(std::string_view key, const AnalyticsTexts& texts) {
    Json object = Json::object();
    for (const auto& [name, value] : texts) object[name] = value;
    impl->object[std::string(key)] = std::move(object);
    return *this;
}

JsonRecord& JsonRecord::Object(std::string_view key, const JsonRecord& record) {
    // The members are copied, so later changes to the other record do not show here.
    impl->object[std::string(key)] = record.impl->object;
    return *this;
}

JsonRecord& JsonRecord::Raw(std::string_view key, std::string_view jsonText) {
    // With exceptions turned off, bad input comes back as a discarded value: "42" is stored as the
    // number 42, but "{a" as a text.
    auto parsed = Json::parse(jsonText, nullptr, false);
    impl->object[std::string(key)] = parsed.is_discarded() ? Json(std::string(jsonText)) : parsed;
    return *this;
}

std::string JsonRecord::Line() const {
    // An indent of -1 puts everything on one line, and line breaks inside texts are escaped, which
    // keeps the rule of JsonLinesFile that a line holds none. The default error handler would
    // throw on invalid UTF-8.
    return impl->object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tartlet
