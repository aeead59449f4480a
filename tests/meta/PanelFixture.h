#pragma once
// The meta fixture with the animation system running, for scenes that use the kit's popups (their
// show and hide clips are animator data).

#include "MetaFixture.h"
#include "engine/anim/AnimationSystem.h"

#include <memory>

namespace tartlet::testing {

class PanelTest : public MetaTest {
protected:
    ~PanelTest() override {
        // The animation system lets go of the engine's assets when it goes: it goes first.
        animation_.reset();
        engine_.reset();
    }

    /// A fresh app with the save, the animation system and `extra` objects (scene text);
    /// `beforeSave` is more of the app's root that the save reads when it loads.
    GameSave& StartPanels(const std::string& extra, const std::string& beforeSave = "") {
        // The animation system lets go of the engine's assets when it goes: it goes first.
        animation_.reset();
        engine_.reset();
        engine_ = std::make_unique<Engine>(*assets_);
        animation_ = std::make_unique<AnimationSystem>(*engine_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->clock() = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 0));
        LoadScene("Meta", "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n" + beforeSave +
                              "      - use: core/GameSave\n" + extra);
        EXPECT_TRUE(GameSave::inst);
        return *GameSave::inst;
    }

    std::unique_ptr<AnimationSystem> animation_;
};

}  // namespace tartlet::testing
