#pragma once
// A fresh app with the save, the statistics, the game data and the pet's managers of the start-up
// scene on a simulated clock, plus whatever a test adds: the panels' fixture (animation system
// running, for the pet's animator and the popups) with the pet's roots. Minutes() moves the local
// clock, which the meters read, and runs a frame so that they are recomputed.

#include "../meta/PanelFixture.h"
#include "core/stats/GameStatistic.h"
#include "pet/needs/OssikLevelManager.h"
#include "pet/needs/TimeManager.h"

namespace tartlet::testing {

class PetTest : public PanelTest {
protected:
    /// The app-wide root with the pet managers; `extra` is more scene text after it.
    void StartPet(const std::string& extra = "") { StartWith("      - use: pet/PetManagers\n" + extra); }

    /// As StartPanels, with the game data, and failing on anything the load logged.
    void StartWith(const std::string& extra) {
        StartPanels(extra, "      - use: core/GameData\n");
        for (const auto& line : logged_) ADD_FAILURE() << line;
        ASSERT_TRUE(GameSave::inst);
    }

    void Minutes(double minutes) {
        engine_->clock().Jump(minutes * 60.0);
        Frames(1);
    }

    TimeManager& needs() { return *TimeManager::inst; }
    OssikLevelManager& level() { return *OssikLevelManager::inst; }
    DateTime now() { return engine_->clock().Now(); }
    static float Stat(const char* name) { return GameStatistic::inst()->GetStatValue(name); }
};

}  // namespace tartlet::testing
