// The text forms are JSON from the server or from other clients, so every read checks types.

#include "online/GroupData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

namespace tartlet {

namespace {

/// A whole number from a JSON integer or a numeric string.
bool ReadInt(const nlohmann::json& value, int& out) {
    if (value.is_number_integer()) {
        // Read at 64 bits first, so 3000000000 is refused instead of being cut down to a wrong
        // int.
        const auto wide = value.get<std::int64_t>();
        if (wide < INT32_MIN || wide > INT32_MAX) return false;
        out = static_cast<int>(wide);
        return true;
    }
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    // The whole text has to be digits with an optional minus. "12a" leaves 12 in `out` and still
    // returns false, so callers may use `out` only after true.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

ChatData ChatData::Parse(const std::string& data) {
    ChatData result;
    // With exceptions turned off, broken text gives a discarded value, which fails the object test
    // below.
    const auto parsed = nlohmann::json::parse(data, nullptr, false);
    if (!parsed.is_object()) return result;
    // The key alone makes it a help request; an unreadable count stays 0, and "9" is clamped to 5.
    if (auto help = parsed.find("help"); help != parsed.end()) {
        result.help = true;
        constexpr int kMostAnswers = 5;
        int count = 0;
        if (ReadInt(*help, count)) result.helpCount = std::clamp(count, 0, kMostAnswers);
        if (auto helpers = parsed.find("helpers"); helpers != parsed.end() && helpers->is_array()) {
            for (const auto& id : *helpers)
                if (id.is_string()) result.helpers.push_back(id.get<std::string>());
        }
    }
    if (auto text = parsed.find("groupName"); text != parsed.end() && text->is_string())
        result.text = text->get<std::string>();
    return result;
}

int GroupEmblem(const std::string& avatar, int count) {
    int index = 0;
    // Wrapping the avatar as a JSON string sends it through ReadInt's text branch. With `count` 5,
    // "4" gives 4 while "5" gives 0.
    if (!ReadInt(nlohmann::json(avatar), index) || index < 0 || index >= count) return 0;
    return index;
}

int GroupMinLevel(const std::string& metadata) {
    const auto parsed = nlohmann::json::parse(metadata, nullptr, false);
    if (!parsed.is_object()) return 0;
    auto found = parsed.find("groupMminLevel");
    int level = 0;
    // Both 12 and "12" are accepted as the level.
    if (found == parsed.end() || !ReadInt(*found, level)) return 0;
    return level;
}

}  // namespace tartlet
