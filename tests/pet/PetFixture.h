#pragma once
// A fresh app with the save, the statistics and the pet's managers of the start-up scene on a
// simulated clock, plus whatever a test adds. Minutes() moves the local clock, which the meters
// read, and runs a frame so that they are recomputed.

#include "../meta/MetaFixture.h"
#include "core/stats/GameStatistic.h"
#include "engine/anim/AnimationSystem.h"
#include "pet/needs/OssikLevelManager.h"
#include "pet/needs/TimeManager.h"

namespace tartlet::testing {

class PetTest : public MetaTest {
protected:
    /// The app-wide root with the pet managers; `extra` is more scene text after it.
    void StartPet(const std::string& extra = "") { StartWith("      - use: pet/PetManagers\n" + extra); }

    /// As MetaTest::Start, with the animation system that the pet's animator needs.
    void StartWith(const std::string& extra) {
        animation_.reset();
        engine_.reset();
        engine_ = std::make_unique<Engine>(*assets_);
        animation_ = std::make_unique<AnimationSystem>(*engine_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->clock() = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 0));
        LoadScene("Pet",
                  "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
                  "      - use: core/GameData\n      - use: core/GameSave\n" +
                      extra);
        for (const auto& line : logged_) ADD_FAILURE() << line;
        ASSERT_TRUE(GameSave::inst);
    }

    ~PetTest() override {
        // The animation system lets go of the engine's assets when it goes: it goes first.
        animation_.reset();
        engine_.reset();
    }

    void Minutes(double minutes) {
        engine_->clock().Jump(minutes * 60.0);
        Frames(1);
    }

    TimeManager& needs() { return *TimeManager::inst; }
    OssikLevelManager& level() { return *OssikLevelManager::inst; }
    DateTime now() { return engine_->clock().Now(); }
    static float Stat(const char* name) { return GameStatistic::inst()->GetStatValue(name); }

    std::unique_ptr<AnimationSystem> animation_;
};

}  // namespace tartlet::testing
