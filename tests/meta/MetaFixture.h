#pragma once
// A fresh engine on the shipped assets with the app-wide root of the start-up scene (statistics and
// the save) and whatever a test adds to the scene, on a simulated clock and preferences in memory.

#include "../core/CoreFixture.h"
#include "core/save/GameSave.h"
#include "engine/text/Terms.h"
#include "platform/Preferences.h"

#include <map>
#include <string>
#include <variant>

namespace tartlet::testing {

class MemoryPreferences : public Preferences {
public:
    int GetInt(std::string_view key, int fallback) const override { return Get<int>(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const override { return Get<float>(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return Get<std::string>(key, std::string(fallback));
    }
    void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool Has(std::string_view key) const override { return values_.contains(std::string(key)); }
    void Delete(std::string_view key) override { values_.erase(std::string(key)); }
    void Flush() override {}

private:
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        auto found = values_.find(std::string(key));
        if (found == values_.end() || !std::holds_alternative<T>(found->second)) return fallback;
        return std::get<T>(found->second);
    }
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

class MetaTest : public CoreTest {
protected:
    MetaTest() {
        terms_.LoadFolder(
            (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets" / "text").string());
    }
    ~MetaTest() override { engine_.reset(); }

    /// A fresh app on the same preferences with the save and `extra` objects (scene text).
    GameSave& Start(const std::string& extra = "") {
        engine_.reset();
        engine_ = std::make_unique<Engine>(*assets_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->SetService<Terms>(&terms_);
        engine_->clock() = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 0));
        LoadScene("Meta",
                  "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
                  "      - use: core/GameSave\n" +
                      extra);
        EXPECT_TRUE(GameSave::inst);
        return *GameSave::inst;
    }

    /// Steps game time in frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

    MemoryPreferences prefs_;
    /// The shipped texts, in English until a test switches.
    Terms terms_;
};

}  // namespace tartlet::testing
