/*
 * Keeps settings as text by key and converts them only when a typed getter asks. Load merges its
 * sources one after another into the same map, where a later write replaces the text of an earlier
 * one. The getters share one lookup and parse anew on each call, so a changed value counts from
 * the next read.
 */
#include "platform/Settings.h"

#include "engine/Log.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tartlet {
namespace {

// The unsigned char parameter matters: tolower is undefined for the negative values a plain char
// can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Accepts the text only if the number fills it: "8080" parses, while "8080ms", "80 " and a number
// too large for the type do not.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc{} || stop != end || text.empty()) return std::nullopt;
    return value;
}

// Runs on each failing read, so a bad value warns every time it is asked for. The value itself is
// not passed in.
void WarnUnparsed(std::string_view key, std::string_view type) {
    Log::Warning("Settings - '{}' is not {}; using the default", key, type);
}

}  // namespace

// Merges into a local object and stops at the first failure, so the caller never receives a
// half-merged set.
std::optional<Settings> Settings::Load(const std::filesystem::path& shippedFile, const Overrides& overrides,
                                       std::string& error) {
    Settings settings;
    if (!settings.MergeFile(shippedFile, error)) return std::nullopt;
    for (const auto& file : overrides.files) {
        if (!settings.MergeFile(file, error)) return std::nullopt;
    }
    for (const auto& assignment : overrides.assignments) {
        if (!settings.MergeAssignment(assignment, error)) return std::nullopt;
    }
    return settings;
}

bool Settings::MergeFile(const std::filesystem::path& file, std::string& error) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& failure) {
        error = fmt::format("settings file {}: {}", file.string(), failure.what());
        return false;
    }
    if (root.IsNull()) return true;  // an empty file overrides nothing
    if (!root.IsMap()) {
        error = fmt::format("settings file {}: expected a map of key: value", file.string());
        return false;
    }
    // Entries are gathered here first, so a bad entry late in the file leaves the current settings
    // as they were.
    std::map<std::string, std::string, std::less<>> merged;
    for (const auto& entry : root) {
        if (!entry.first.IsScalar() || !(entry.second.IsScalar() || entry.second.IsNull())) {
            // Mark().line counts from 0, hence the + 1.
            error = fmt::format("settings file {} line {}: '{}' must have a plain value", file.string(),
                                entry.first.Mark().line + 1, entry.first.Scalar());
            return false;
        }
        // A key with no value is stored as empty text. It still counts as present: it replaces an
        // earlier value, GetString returns the empty text and not the fallback, and GetInt warns
        // and falls back.
        merged[entry.first.Scalar()] = entry.second.IsNull() ? "" : entry.second.Scalar();
    }
    for (auto& [key, value] : merged) values[key] = std::move(value);
    return true;
}

// Splits at the first '=' and trims nothing: "a=b=c" sets a to "b=c", "a=" sets it to empty text,
// and "=b" is refused for its empty key.
bool Settings::MergeAssignment(std::string_view assignment, std::string& error) {
    auto equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        error = fmt::format("--set '{}': expected key=value", assignment.substr(0, assignment.find('=')));
        return false;
    }
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
    return true;
}

void Settings::Set(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool Settings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

// Null means the key is absent, which differs from an empty value. The pointer leads into the map:
// adding other keys leaves it valid, but setting this key changes the text behind it.
const std::string* Settings::Find(std::string_view key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(fallback);
}

// An absent key gives the fallback silently; only a present value that does not parse warns. "5.0"
// is no whole number here, though GetFloat takes "5".
int Settings::GetInt(std::string_view key, int fallback) const {
    const std::string* value = Find(key);
    if (!value) return fallback;
    if (auto number = ParseWhole<int>(*value)) return *number;
    WarnUnparsed(key, "a whole number");
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const std::string* value = Find(key);
    if (!value) return fallback;
    if (auto number = ParseWhole<float>(*value)) return *number;
    WarnUnparsed(key, "a number");
    return fallback;
}

// Words outside the two lists, such as "2" or empty text, count as unparsed and not as false.
bool Settings::GetBool(std::string_view key, bool fallback) const {
    const std::string* value = Find(key);
    if (!value) return fallback;
    std::string word = Lower(*value);
    if (word == "true" || word == "yes" || word == "on" || word == "1") return true;
    if (word == "false" || word == "no" || word == "off" || word == "0") return false;
    WarnUnparsed(key, "true or false");
    return fallback;
}

// Copies the keys, in the sorted order of the map.
std::vector<std::string> Settings::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

}  // namespace tartlet
