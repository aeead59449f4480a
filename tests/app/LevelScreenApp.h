#pragma once
// The "Game" scene of a whole offscreen app, as the player reaches it from the map: with a save
// (progress, coins, lives) and a scene switcher, whose requested target the tests read before it
// loads anything. Any screen size, for the header's fit at 9:16, 9:20 and 3:4.

#include "app/App.h"
#include "board/ui/GameUI.h"
#include "board/ui/UISammaryPanel.h"
#include "core/loading/LoadingMenager.h"
#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match3/level/Level.h"
#include "match3/level/Requirement.h"
#include "match3/levels/LevelManager.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

namespace tartlet::testing {

class LevelScreenApp {
public:
    static constexpr float kStep = 1.0f / 60;

    /// The level scene of a player whose progress is `progress`, playing level `level`.
    explicit LevelScreenApp(int progress, int level = -1, glm::ivec2 size = {540, 960}) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tartlet-level-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        AppOptions options;
        options.dataDir = folder_;
        options.targetSize = size;
        options.silent = true;
        options.simulatedClock = true;
        options.seed = 3;
        options.firstScene = "Game";
        app_ = App::Create(options, error_);
        Log::ResetFaultCount();
        if (!app_) return;
        Frames(1);
        Engine& engine = app_->engine();
        engine.Instantiate("core/GameSave");
        Object* switcher = engine.scene().CreateObject("Switcher");
        switcher_ = switcher->AddComponent<LoadingMenager>();
        GameSave::inst->currentLevel(progress);
        LevelManager::inst->selectLevel(level < 0 ? progress : level);
    }
    ~LevelScreenApp() {
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    explicit operator bool() const { return app_ != nullptr; }
    const std::string& error() const { return error_; }
    App* operator->() { return app_.get(); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) app_->Frame(kStep, InputFrame{});
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

    GameUI& ui() { return *GameUI::current; }
    Level& level() { return *Level::current; }
    GameSave& save() { return *GameSave::inst; }
    /// The scene the switcher was last asked for; empty before any.
    const std::string& requestedScene() const { return switcher_->loadSceneName; }

    /// Every goal of the running level met.
    void MeetEveryGoal() {
        for (const auto& req : level().requirements) req->OnStatChanged(req->needVal);
    }
    /// The moves used up.
    void UseEveryMove() { level().mainReq->OnStatChanged(level().mainReq->needVal); }

    bool Screenshot(const std::string& name) {
        return app_->Screenshot(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
                                "screenshots" / name);
    }

private:
    std::filesystem::path folder_;
    std::string error_;
    std::unique_ptr<App> app_;
    LoadingMenager* switcher_ = nullptr;
    static inline int counter_ = 0;
};

}  // namespace tartlet::testing
