/*
 * Decides at the first component start of a run which retention milestone, if any, the player has
 * reached, and reports it through Analitics. The start takes the current time and the save's
 * install date, or two debug texts in their place, and turns their distance into hours. A table of
 * time windows then pairs each report with the save flag that stops it from being repeated. A save
 * without an install date gets one and ends the check, so milestones can only follow in later
 * runs.
 */
#include "online/analytics/AnaliticsController.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "online/Analitics.h"

namespace tartlet {

namespace {

constexpr double kTicksPerHour = 3600.0 * DateTime::kTicksPerSecond;
constexpr double kHoursPerDay = 24;

// One row of the milestone table. The member pointers let a single loop read and set a different
// save flag for each row.
struct Milestone {
    bool (GameSave::*sent)() const;  // the save's flag, set once reported
    void (GameSave::*markSent)(bool);
    double fromHours;  // both bounds strict
    double toHours;
    void (*report)();
};

// Each flag name stands twice because it is overloaded: the field's type picks the const getter
// first and the bool setter second. The windows don't overlap, so one check reports at most one
// milestone. The first has practically no lower bound, so an install date ahead of the clock also
// falls into it.
constexpr Milestone kMilestones[] = {
    {&GameSave::retentionSentFirstDaySecondSession, &GameSave::retentionSentFirstDaySecondSession, -1e300, 24,
     &Analitics::Sessions2OnInstallDay},
    {&GameSave::retentionSentDay1, &GameSave::retentionSentDay1, 24, 48, &Analitics::Day1Retention},
    {&GameSave::retentionSentDay7, &GameSave::retentionSentDay7, 7 * kHoursPerDay, 8 * kHoursPerDay,
     &Analitics::Day7Retention},
    {&GameSave::retentionSentDay14, &GameSave::retentionSentDay14, 14 * kHoursPerDay, 15 * kHoursPerDay,
     &Analitics::Day14Retention},
    {&GameSave::retentionSentDay30, &GameSave::retentionSentDay30, 30 * kHoursPerDay, 31 * kHoursPerDay,
     &Analitics::Day30Retention},
};

}  // namespace

void AnaliticsController::Describe(Schema<AnaliticsController>& schema) {
    schema.Field("RunDebug", &AnaliticsController::RunDebug);
    schema.Field("BypassChecks", &AnaliticsController::BypassChecks);
    schema.Field("DebugCurrentDate", &AnaliticsController::DebugCurrentDate);
    schema.Field("DebugInstallDate", &AnaliticsController::DebugInstallDate);
}
TARTLET_COMPONENT(AnaliticsController)

void AnaliticsController::OnStarted() {
    if (!_mapLoadedFirstTime) return;
    // Lowered before the save is looked up, so a start without a save uses up the run's check as
    // well.
    _mapLoadedFirstTime = false;
    GameSave* save = GameSave::inst.get();
    if (!save) return;
    DateTime now = engine().clock().UtcNow();
    DateTime install = save->installDate();
    if (RunDebug) {
        const auto debugNow = DateTime::Parse(DebugCurrentDate);
        const auto debugInstall = DateTime::Parse(DebugInstallDate);
        if (!debugNow || !debugInstall) {
            Log::Warning("AnaliticsController: a debug date does not parse; no retention check");
            return;
        }
        now = *debugNow;
        install = *debugInstall;
    }
    // Compared through the text form, as it is stored.
    if (install.ToText() == DateTime::MinValue().ToText()) {
        save->installDate(now);
        save->DirtSave();
        return;
    }
    const double hours = static_cast<double>(now.ticks() - install.ticks()) / kTicksPerHour;
    for (const Milestone& milestone : kMilestones) {
        // Hours exactly on a bound match no window: 30 hours lies between 24 and 48 and counts as
        // day 1, while exactly 24 hours reports nothing.
        if (hours <= milestone.fromHours || hours >= milestone.toHours) continue;
        // BypassChecks overrides only the sent flag; the time window above still has to match.
        if ((save->*milestone.sent)() && !BypassChecks) continue;
        milestone.report();
        (save->*milestone.markSent)(true);
    }
}

void AnalyticsQADisabler::Describe(Schema<AnalyticsQADisabler>& schema) {
    schema.Field("analyticsRelease", &AnalyticsQADisabler::analyticsRelease);
    schema.Field("analyticsQA", &AnalyticsQADisabler::analyticsQA);
}
TARTLET_COMPONENT(AnalyticsQADisabler)

void AnalyticsQADisabler::OnCreated() {
    if (analyticsRelease) analyticsRelease->SetActive(true);
}

}  // namespace tartlet
