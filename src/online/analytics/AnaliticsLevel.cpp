// The level report of the analytics fan-out: "level_setup" and "level_attempts" with the
// back-office attempt record, at the end of every attempt. The values come from the running level
// (its goals and counters), the board's colour table, the selected level of the catalogue and the
// per-level booster statistics ("t_i" + the booster's name).

#include "board/GameField.h"
#include "core/bundles/ConnectionManager.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/Statistic.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "meta/tutorial/TutorialMan.h"
#include "online/Analitics.h"
#include "online/GameServer.h"
#include "online/analytics/BackOffice.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tartlet {

namespace {

constexpr int kColours = 7;             // "ratio0" .. "ratio6"
constexpr int kReportedGoals = 4;       // pairs below this are sent as 0; the record has four
constexpr int kLineBoosterGold = 634;   // the coin worth of one line, bomb or board booster
constexpr int kSuperBoosterGold = 834;  // and of one super booster

/// A statistic's value, truncated; 0 outside the registry.
int StatInt(const char* name) {
    const auto* stats = GameStatistic::inst();
    const auto* stat = stats ? stats->GetStatByName(name) : nullptr;
    return stat ? static_cast<int>(stat->curVal()) : 0;
}

// The index counts from 0, and the reports add 1: index 4 is sent as level 5. Without a
// LevelManager it is 0, which is reported as level 1.
int SelectedLevel() {
    return LevelManager::inst ? LevelManager::inst->selectLevel() : 0;
}

bool IsTutorial() {
    return TutorialMan::inst && TutorialMan::inst->isTutorialinLevel(SelectedLevel());
}

// Gives 0 when there is no connection manager, so the report still carries the key.
int BundleVersion() {
    const auto* connection = ConnectionManager::inst();
    return connection ? connection->manifestVersion : 0;
}

/// The main requirement's current value (moves or seconds used), truncated.
int StepsLimit() {
    return Level::current && Level::current->mainReq ? static_cast<int>(Level::current->mainReq->val()) : 0;
}

struct Goal {
    int target;
    int progress;
};

// Lists the running level's requirements in their own order, which decides the number in goal_1,
// goal_2 and so on. The list is empty when no level runs.
std::vector<Goal> Goals() {
    std::vector<Goal> goals;
    if (!Level::current) return goals;
    for (const auto& goal : Level::current->requirements) {
        const int target = static_cast<int>(goal->needVal);
        // Progress is what has been done, derived from what is left: a target of 20 with 5 left
        // gives 15. Both values are truncated before the subtraction, so 4.6 left counts as 4 and
        // gives 16.
        goals.push_back({target, target - static_cast<int>(goal->leftVal())});
    }
    return goals;
}

/// The booster counts the attempt report and its record share.
struct BoosterUse {
    // These initialisers read the statistics when the object is constructed, so a BoosterUse is a
    // snapshot. Later changes to the statistics don't reach it.
    int doubleLine = StatInt("t_iDoubleLine");
    int super = StatInt("t_iSuper");
    int doubleBomb = StatInt("t_iDoubleBomb");
    int del = StatInt("t_iDel");
    int broom = StatInt("t_iBroom");
    int cross = StatInt("t_iCross");

    int onLevel() const { return del + broom + cross; }
    int beforeLevel() const { return doubleLine + super + doubleBomb; }
    // Super boosters have their own price, and all other kinds share one. Two brooms, one double
    // bomb and one super give (2 + 1) * 634 + 834 = 2736.
    int gold() const { return (onLevel() + doubleBomb + doubleLine) * kLineBoosterGold + super * kSuperBoosterGold; }
};

/// The members "level_setup" and "level_attempts" open with.
void PutLevelIdentity(BackOfficeSDK::CustomParams& set) {
    // Shared so that both events identify the level by the same keys and values. Parameters keep
    // their insertion order, so calling this later in a report moves these keys back in the text
    // that is sent.
    set.PutInt("bundle_ver", BundleVersion());
    set.PutInt("level_ver", 1);
    set.PutString("abgroup", "none");
    set.PutBool("is_tutorial", IsTutorial());
    set.PutInt("type", 1);
    set.PutString("type_id", "main");
    set.PutInt("level_id", SelectedLevel() + 1);
}

}  // namespace

void Analitics::LevelSetup() {
    BackOfficeSDK::CustomParams set;
    // Without a running level or a board the event is still sent, with all seven ratios at 0.
    const GameField* board = Level::current ? Level::current->gameField.get() : nullptr;
    for (int colour = 0; colour < kColours; ++colour) {
        int weight = 0;
        if (board) {
            for (const auto& [kind, chance] : board->GetChanses()) {
                // A colour missing from the table keeps weight 0. The search doesn't stop at a
                // match, so the last entry wins if a colour is listed twice.
                if (kind == colour) weight = chance;
            }
        }
        set.PutInt("ratio" + std::to_string(colour), weight);
    }
    set.PutInt("steps_lim", StepsLimit());
    PutLevelIdentity(set);
    set.PutInt("x_booster_speed", 1);
    BackOfficeEvent("level_setup", set);
}

void Analitics::LevelAttempts(bool completed) {
    // The setup event goes out first, so each attempt report is preceded by the setup of the same
    // level.
    LevelSetup();

    // May be null when no level runs; every later use tests it and falls back to 0 or false, so
    // the report keeps its full set of keys.
    const Level* level = Level::current.get();
    // Read once here, so the event and the record below carry the same booster counts and gold
    // value.
    const BoosterUse boosters;
    const std::vector<Goal> goals = Goals();
    const bool depositor = GameSave::inst && GameSave::inst->isDepositor();

    BackOfficeSDK::CustomParams set;
    PutLevelIdentity(set);
    // At least four pairs are sent, and more if the level has more goals. Two goals leave pairs 3
    // and 4 at 0, while five goals send five pairs; the record further down takes only the first
    // four.
    const std::size_t pairs = std::max<std::size_t>(goals.size(), kReportedGoals);
    for (std::size_t i = 0; i < pairs; ++i) {
        const Goal goal = i < goals.size() ? goals[i] : Goal{0, 0};
        set.PutInt("goal_" + std::to_string(i + 1), goal.target);
        set.PutInt("tiles_rec_" + std::to_string(i + 1), goal.progress);
    }
    set.PutInt("steps_lim", StepsLimit());
    set.PutInt("x_booster", StatInt("UseSuper"));
    set.PutBool("completed", completed);
    set.PutInt("type_completed", 0);
    set.PutInt("adsteps", level ? level->addStepsCount : 0);
    set.PutInt("boosts_onlvl", boosters.onLevel());
    set.PutInt("boosts_beforelvl", boosters.beforeLevel());
    set.PutInt("unused_steps", level ? level->unusedSpeps : 0);
    set.PutInt("gold_value", boosters.gold());
    set.PutInt("level_deposits", level ? level->depositCount : 0);
    set.PutInt("coins_spent", level ? level->coins_spent : 0);
    set.PutDouble("gross", level ? level->gross : 0.0);
    set.PutInt("curr1_received", level ? level->curr1_received : 0);
    set.PutBool("new_depositor", level && level->new_depositor);
    set.PutBool("is_depositor", depositor);
    // The order matters: kBoosterParams names these counts by position in the loop below, so a
    // reordering here would send counts under the wrong keys.
    const int used[] = {boosters.doubleLine, boosters.super, boosters.doubleBomb,
                        boosters.del,        boosters.broom, boosters.cross};
    // Numbered by position as well: the first entry is sent as booster_add1, the sixth as
    // booster_add6.
    const int added[] = {level ? level->booster_add1 : 0, level ? level->booster_add2 : 0,
                         level ? level->booster_add3 : 0, level ? level->booster_add4 : 0,
                         level ? level->booster_add5 : 0, level ? level->booster_add6 : 0};
    for (int i = 0; i < 6; ++i) set.PutInt(kBoosterParams[i], used[i]);
    for (int i = 0; i < 6; ++i) set.PutInt("booster_add" + std::to_string(i + 1), added[i]);
    BackOfficeAndAnalyticsSendEvent("level_attempts", set);

    BackOfficeSDK::LevelAttemptInfo record;
    record.ABGroup = std::string();
    record.AddSteps = level ? level->addStepsCount : 0;
    record.BoostsOnLvl = boosters.onLevel();
    record.BoostsBeforeLvl = boosters.beforeLevel();
    record.GoldValue = boosters.gold();
    record.BundleVersion = BundleVersion();
    record.CoinsSpent = level ? level->coins_spent : 0;
    record.Completed = completed;
    // The record has separate named fields, so these pointer arrays let the loop fill them by
    // index. Fields without a goal keep their default of 0.
    std::int32_t* targets[] = {&record.Goal1, &record.Goal2, &record.Goal3, &record.Goal4};
    std::int32_t* progress[] = {&record.TilesRec1, &record.TilesRec2, &record.TilesRec3, &record.TilesRec4};
    for (std::size_t i = 0; i < goals.size() && i < kReportedGoals; ++i) {
        *targets[i] = goals[i].target;
        *progress[i] = goals[i].progress;
    }
    record.Gross = level ? level->gross : 0.0;
    record.IsTutorial = IsTutorial();
    record.LevelId = SelectedLevel() + 1;
    // Kept as the report has always sent it: a definition above version 1 is reported as 1.
    const auto* definition = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    // Without a definition the version counts as 1. With the cap on the next line, 3 is sent as 1
    // while 0 stays 0.
    const int version = definition ? definition->levelVer : 1;
    record.LevelVer = version > 1 ? 1 : version;
    // A fixed date, the same for every level. It becomes 1532908800 seconds in the parameters, far
    // above the limit under which toCustomParams leaves the date out.
    record.LevelVerDate = DateTime::FromParts(2018, 7, 30, 0, 0, 0, DateTime::Kind::Unspecified);
    record.NewDepositor = level && level->new_depositor;
    record.StepsLim = StepsLimit();
    record.TypeId = 1;
    record.UnusedSteps = level ? level->unusedSpeps : 0;
    BackOfficeSDK::BackOffice::LevelAttempt(record);
    // Passes the same record on in dictionary form under a different event name, after the bridge
    // has been given it.
    LogBackoficeEventOnly("eventlevelattemps", CustomParamsToDictionary(toCustomParams(record)));

    // The game server gets the parameters of the level_attempts event, not those of the record.
    // Without a connection this copy is skipped and not kept for later.
    if (GameServer::inst && GameServer::inst->isConnected) {
        GameServer::inst->SendAnalyticsEvent("level_attempts", CustomParamsToDictionary(set));
    }
}

BackOfficeSDK::CustomParams Analitics::toCustomParams(const BackOfficeSDK::LevelAttemptInfo& info) {
    return info.toCustomParams();
}

}  // namespace tartlet
