/*
 * Gives each test its own asset folder and engine, which the test feeds with files through Write
 * and LoadScene and moves on by hand with Frames. Log lines from warnings upwards collect in
 * logged_ for the test to inspect.
 */
#pragma once
// A fresh engine over a temporary asset folder, stepped at a fixed 1/60 s.

#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tartlet::testing {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    EngineTest() {
        // The process id separates test programs that run at once, and the counter separates the
        // tests within one.
        root_ = std::filesystem::temp_directory_path() /
                ("tartlet-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_);
        assets_ = std::make_unique<Assets>(std::vector<std::string>{root_.string()});
        engine_ = std::make_unique<Engine>(*assets_);
        // The sink is global and holds this fixture's pointer, so the destructor must take it away
        // again.
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) logged_.emplace_back(text);
        });
        Log::ResetFaultCount();
    }

    ~EngineTest() override {
        // The engine was built on a reference to the assets, so it goes first, while they and the
        // sink still exist.
        engine_.reset();
        Log::SetSink({});
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& relative, const std::string& text) {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine_->Frame(kStep, InputFrame{});
    }

    /// Loads a scene written as text and runs the frame in which it becomes active.
    void LoadScene(const std::string& name, const std::string& text) {
        Write("scenes/" + name + ".yaml", text);
        engine_->LoadScene(name);
        Frames(1);
    }

    Object* Find(const std::string& path) { return engine_->scene().Find(path); }

    std::filesystem::path root_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Engine> engine_;
    std::vector<std::string> logged_;
    static inline int counter_ = 0;
};

}  // namespace tartlet::testing
