#pragma once
// A fresh engine on the shipped assets with the app-wide root of the start-up scene (statistics and
// the save) and whatever a test adds to the scene, on a simulated clock and preferences in memory.

#include "../core/CoreFixture.h"
#include "../platform/StandIns.h"
#include "core/save/GameSave.h"
#include "engine/text/Terms.h"
#include "platform/Preferences.h"

#include <map>
#include <string>
#include <variant>

namespace tartlet::testing {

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
