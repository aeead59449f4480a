/*
 * Holds preferences in a map of typed values and counts the writes to each key, while the device
 * gives fixed answers apart from its id.
 */
#pragma once
// Platform stand-ins that tests of several folders hand to an engine: preferences kept in memory
// (shared by the restarts of one test, as the real file would be) and a device with a fixed id.

#include "platform/Device.h"
#include "platform/Preferences.h"

#include <map>
#include <string>
#include <variant>

namespace tartlet::testing {

// Reads and writes go through the two templates below, so the three value types follow the same
// rules.
class MemoryPreferences : public Preferences {
public:
    int GetInt(std::string_view key, int fallback) const override { return Get<int>(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return Get<float>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return Get<std::string>(key, std::string(fallback));
    }
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    bool Has(std::string_view key) const override { return values.contains(std::string(key)); }
    // The write count stays, so Writes still tells about a key that was deleted.
    void Delete(std::string_view key) override { values.erase(std::string(key)); }
    void Flush() override {}

    /// How many times a key was written.
    int Writes(std::string_view key) const {
        auto found = writes.find(std::string(key));
        return found == writes.end() ? 0 : found->second;
    }

    // Public, so a test can prepare or inspect values directly; changes made here are not counted
    // as writes.
    std::map<std::string, std::variant<int, float, std::string>> values;

private:
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        // A value of another type counts as absent: after SetInt("a", 1), GetFloat("a", 0.5f)
        // gives 0.5, although Has("a") is true.
        auto found = values.find(std::string(key));
        if (found == values.end() || !std::holds_alternative<T>(found->second)) return fallback;
        return std::get<T>(found->second);
    }
    template <typename T>
    void Set(std::string_view key, T value) {
        // Replaces an old value even if its type was different.
        values[std::string(key)] = std::move(value);
        // Counts writes, not changes: setting the same value twice gives 2.
        ++writes[std::string(key)];
    }
    std::map<std::string, int> writes;
};

class FixedDevice : public Device {
public:
    explicit FixedDevice(std::string deviceId = "0123456789abcdef0123456789abcdef") : id(std::move(deviceId)) {}
    // The reference points into this object, so it is valid while the device lives.
    const std::string& deviceId() const override { return id; }
    std::string systemLanguage() const override { return "English"; }
    std::string platformName() const override { return "Linux"; }
    std::string appVersion() const override { return "1.0"; }
    std::string id;
};

}  // namespace tartlet::testing
