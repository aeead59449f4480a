/*
 * Wires one engine to a scratch folder, preferences and a device that this object owns, and drives
 * it by hand. Writing a scene puts its text under the scratch folder, loads it by name and runs a
 * single step. A restart replaces only the engine, so whatever the last one stored in the
 * preferences or the scratch folder is still there for the next. The assets must exist before the
 * first restart, and the engine must go before the things it points to.
 */
#pragma once
// A quiet engine for the targets that need scenes: assets from a scratch folder first and then
// the game's own asset folder, in-memory preferences, a fixed device and a clock that stands
// still, so one input always runs the same way. The log is silent; faults still count.

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace fuzzing {

// Keeps one map per type, so a key set as one type is not found as another: after SetInt("a", 3),
// GetString("a", "x") still gives "x". Has and Delete look across all three maps.
class MemoryPreferences : public tartlet::Preferences {
public:
    int GetInt(std::string_view key, int fallback) const override {
        auto found = ints.find(std::string(key));
        return found == ints.end() ? fallback : found->second;
    }
    float GetFloat(std::string_view key, float fallback) const override {
        auto found = floats.find(std::string(key));
        return found == floats.end() ? fallback : found->second;
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto found = texts.find(std::string(key));
        return found == texts.end() ? std::string(fallback) : found->second;
    }
    void SetInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { floats[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override { texts[std::string(key)] = value; }
    bool Has(std::string_view key) const override {
        const std::string name(key);
        return ints.contains(name) || floats.contains(name) || texts.contains(name);
    }
    void Delete(std::string_view key) override {
        const std::string name(key);
        ints.erase(name);
        floats.erase(name);
        texts.erase(name);
    }
    void Flush() override {}

    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;
};

class FixedDevice : public tartlet::Device {
public:
    const std::string& deviceId() const override { return id; }
    std::string systemLanguage() const override { return "English"; }
    std::string platformName() const override { return "Linux"; }
    std::string appVersion() const override { return "1.0"; }
    std::string id = "fuzz-device";
};

class FuzzEngine {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    FuzzEngine() {
        // Faults are what a target reports; everything else bad input is expected to cause.
        tartlet::Log::SetSink([](tartlet::LogLevel level, std::string_view text) {
            if (level == tartlet::LogLevel::Fault) fprintf(stderr, "fault: %.*s\n", int(text.size()), text.data());
        });
        // The process id in the name keeps fuzzers running side by side out of each other's files.
        root = std::filesystem::temp_directory_path() / ("tartlet-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root);
        assets = std::make_unique<tartlet::Assets>(std::vector<std::string>{root.string(), TARTLET_SOURCE_ASSETS});
        Restart();
    }
    ~FuzzEngine() {
        // The engine goes before its folder is removed, so its shutdown still finds the files
        // there.
        engine.reset();
        std::filesystem::remove_all(root);
    }

    /// A fresh engine on the same preferences and assets.
    void Restart() {
        // Dropping the old engine first means two engines never share the preferences and the
        // device; assigning alone would build the new one while the old still lived.
        engine.reset();
        engine = std::make_unique<tartlet::Engine>(*assets);
        engine->SetService<tartlet::Preferences>(&prefs);
        engine->SetService<tartlet::Device>(&device);
        engine->clock() = tartlet::Clock::Simulated(
            tartlet::DateTime::FromParts(2024, 5, 10, 12, 0, 0, tartlet::DateTime::Kind::Utc));
    }

    // The relative path may name subfolders, which are made on the way. An existing file is
    // replaced, and the temporary stream closes at the end of its statement, so the text is
    // written out before a caller loads it.
    void Write(const std::string& relative, const std::string& text) {
        auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(kStep, tartlet::InputFrame{});
    }

    void LoadScene(const std::string& name, const std::string& text) {
        Write("scenes/" + name + ".yaml", text);
        engine->LoadScene(name);
        Frames(1);
    }

    std::filesystem::path root;
    MemoryPreferences prefs;
    FixedDevice device;
    std::unique_ptr<tartlet::Assets> assets;
    std::unique_ptr<tartlet::Engine> engine;
};

}  // namespace fuzzing
