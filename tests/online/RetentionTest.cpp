// The retention milestones against the install date, on the save of a fresh app per run.

#include "../core/CoreFixture.h"
#include "OnlineFixture.h"
#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "online/analytics/AnaliticsController.h"

namespace tartlet::testing {
namespace {

class Retention : public CoreTest {
protected:
    /// One run of the app at `now`, with the controller in the given mode; returns its log.
    std::vector<std::string> RunAt(DateTime now, bool bypass = false) {
        engine_.reset();
        engine_ = std::make_unique<Engine>(*assets_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->SetService<Device>(&device_);
        engine_->clock() = Clock::Simulated(now);
        AnaliticsController::ResetRun();
        std::vector<std::string> lines;
        Log::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
        LoadScene("Retention",
                  "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
                  "      - use: core/GameSave\n      - {name: Analitics, Analitics: {}}\n"
                  "  - {name: Check, AnaliticsController: {RunDebug: false, BypassChecks: " +
                      std::string(bypass ? "true" : "false") + "}}\n");
        Frames(2);
        GameSave::inst->Save();
        Log::SetSink({});
        return lines;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& event) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("ANALYTICS " + event) != std::string::npos;
        }));
    }
    MemoryPreferences prefs_;
    FixedDevice device_;
};

const DateTime kInstall = DateTime::FromParts(2026, 3, 1, 8, 0, 0, DateTime::Kind::Utc);

DateTime After(double hours) {
    return DateTime::FromUnixSeconds(kInstall.ToUnixSeconds() + hours * 3600);
}

TEST_F(Retention, MilestonesComeOnceInsideTheirWindowsAndTheFirstRunOnlyRecordsTheInstall) {
    // The first run records the install date and reports nothing.
    RunAt(kInstall);
    EXPECT_EQ(GameSave::inst->installDate().ToText(), kInstall.ToText());

    struct Case {
        double hours;
        const char* reported;  // nullptr: nothing
    };
    // Each case runs twice: the second run inside the same window reports nothing more.
    for (const Case& run : {Case{30, "day_1_retention"}, Case{48, nullptr}, Case{7.5 * 24, "day_7_retention"},
                            Case{10 * 24, nullptr}, Case{30.5 * 24, "day_30_retention"}}) {
        auto lines = RunAt(After(run.hours));
        for (const char* event : {"day_1_retention", "day_7_retention", "day_30_retention"}) {
            const bool expected = run.reported && std::string(run.reported) == event;
            EXPECT_EQ(Count(lines, event), expected ? 1 : 0) << run.hours << " h: " << event;
        }
        if (run.reported) EXPECT_EQ(Count(RunAt(After(run.hours + 1)), run.reported), 0) << run.hours;
    }
    EXPECT_EQ(Exp::PlayerData::GetInt("rsd1"), 1);
}

TEST_F(Retention, ASecondSessionOnTheInstallDayCountsAgainOnlyWithBypass) {
    RunAt(kInstall);
    EXPECT_EQ(Count(RunAt(After(3)), "2_sessions_on_install_day"), 1);
    EXPECT_EQ(Count(RunAt(After(4)), "2_sessions_on_install_day"), 0);
    EXPECT_EQ(Count(RunAt(After(5), true), "2_sessions_on_install_day"), 1);
}

}  // namespace
}  // namespace tartlet::testing
