#pragma once
// One JSON object built member by member, in the order of the calls, and written as one line.
// The recorders build their lines with it, so that the JSON library stays inside its .cpp file.
// Texts that are not valid UTF-8 are written with replacement characters rather than refused.

#include "platform/analytics/AnalyticsValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class JsonRecord {
public:
    JsonRecord();
    ~JsonRecord();
    JsonRecord(JsonRecord&&) noexcept;
    JsonRecord& operator=(JsonRecord&&) noexcept;

    JsonRecord& Text(std::string_view key, std::string_view value);
    /// null when absent.
    JsonRecord& TextOrNull(std::string_view key, const std::optional<std::string>& value);
    JsonRecord& Int(std::string_view key, std::int64_t value);
    JsonRecord& Number(std::string_view key, double value);
    JsonRecord& Flag(std::string_view key, bool value);
    JsonRecord& Null(std::string_view key);
    JsonRecord& Texts(std::string_view key, const std::vector<std::string>& values);  // an array
    /// An object of the parameters, each with its own type.
    JsonRecord& Params(std::string_view key, const AnalyticsParams& params);
    /// An object of text values.
    JsonRecord& Params(std::string_view key, const AnalyticsTexts& texts);
    /// A member that is a record of its own.
    JsonRecord& Object(std::string_view key, const JsonRecord& record);
    /// A member holding already serialised JSON; it is parsed, and kept as a text when it is no JSON.
    JsonRecord& Raw(std::string_view key, std::string_view jsonText);

    /// The object as one line of JSON text.
    std::string Line() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace tartlet
