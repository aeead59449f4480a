#pragma once
// A whole app for a test: offscreen at 540 x 960, silent, on a simulated clock and a fixed seed,
// over a fresh data folder that goes with it. Screenshots land in build/screenshots/.

#include "app/App.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

namespace tartlet::testing {

class OffscreenApp {
public:
    explicit OffscreenApp(const std::string& firstScene, bool draw = true) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tartlet-" + firstScene + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        AppOptions options;
        options.dataDir = folder_;
        options.headless = !draw;
        if (draw) options.targetSize = {540, 960};
        options.silent = true;
        options.simulatedClock = true;
        options.seed = 3;
        options.firstScene = firstScene;
        app_ = App::Create(options, error_);
        Log::ResetFaultCount();
    }
    ~OffscreenApp() {
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    explicit operator bool() const { return app_ != nullptr; }
    const std::string& error() const { return error_; }
    App& operator*() { return *app_; }
    App* operator->() { return app_.get(); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) app_->Frame(1.0f / 60, InputFrame{});
    }
    static std::filesystem::path Screenshots() {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
    }

private:
    std::filesystem::path folder_;
    std::string error_;
    std::unique_ptr<App> app_;
    static inline int counter_ = 0;
};

}  // namespace tartlet::testing
