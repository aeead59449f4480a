// The attempt record of the level being played and its analytics events.
#include "board/ui/UISammaryPanel.h"
#include "core/save/GameSave.h"
#include "match3/level/Level.h"
#include "online/Analitics.h"

namespace {

/// What the events read from the running level.
struct RunningLevel {
    float mainGoalValue = 0;   // moves used
    float mainGoalTarget = 0;  // move limit
    int addedSteps = 0;        // extra moves bought
    float totalGoals = 0;      // goals still to collect
};

/// The running level; none outside a level.
const RunningLevel* CurrentLevel() {
    // One static record is refilled on each call and its address returned, so the values last only
    // until the next call. Callers read it at once and don't keep the pointer.
    static RunningLevel running;
    const Level* level = Level::current.get();
    if (!level) return nullptr;
    // Without a main requirement the two move numbers are not filled in below, so this reset keeps
    // those of an earlier level from showing up.
    running = {};
    if (level->mainReq) {
        running.mainGoalValue = level->mainReq->val();
        running.mainGoalTarget = level->mainReq->needVal;
    }
    running.addedSteps = level->addStepsCount;
    running.totalGoals = level->totalGoals();
    return &running;
}

/// A remaining goal total below this counts as a near win.
constexpr float kNearWinGoals = 5;

}  // namespace

// Starts an attempt. Repeating the same level adds to its counters, while a different level starts
// a fresh record. Calling Try(7) twice in a row, coming from another level, sends try_count 1 and
// then 2, both with level 8, because events carry index + 1.
void GameSave::LevelStat::Try(int level) {
    if (level == index) {
        ++tryCount;
    } else {
        // Reset comes before the two assignments, so the count of 1 and the new index hold
        // whatever it clears.
        Reset();
        tryCount = 1;
    }
    index = level;
    tartlet::Analitics::SendEvent("LevelTry", {{"level", index + 1}, {"try_count", tryCount}});
}

// Reports the win with the counters as they stand and changes none of them. Outside a level the
// move numbers and added steps go out as 0.
void GameSave::LevelStat::Win() {
    UISammaryPanel::SendStatistic();
    const int coins = GameSave::inst ? GameSave::inst->numMoney() : 0;
    tartlet::Analitics::LevelUp(index + 1, coins);
    tartlet::Analitics::LevelAttempts(true);
    const RunningLevel* level = CurrentLevel();
    const float used = level ? level->mainGoalValue : 0;
    const float limit = level ? level->mainGoalTarget : 0;
    // s_t_l is the moves left over: a limit of 30 with 22 used gives 8. The test on nearWinCount
    // avoids a division by zero when the level had no near win.
    tartlet::Analitics::SendEvent("LevelComplete", {{"level", index + 1},
                                                    {"try_count", tryCount},
                                                    {"fail_count", failCount},
                                                    {"quit_count", quitCount},
                                                    {"used_steps", used},
                                                    {"level_steps", limit},
                                                    {"s_t_l", limit - used},
                                                    {"near_win_count", nearWinCount},
                                                    {"fuuu", nearWinCount == 0 ? 0 : tryCount / nearWinCount},
                                                    {"a_s_c", level ? level->addedSteps : 0}});
}

void GameSave::LevelStat::Lost() {
    tartlet::Analitics::LevelAttempts(false);
    UISammaryPanel::SendStatistic();
    // Counted before the events are built, so fail_count already includes this loss.
    ++failCount;
    const RunningLevel* level = CurrentLevel();
    tartlet::Analitics::SendEvent("LevelFail", {{"level", index + 1},
                                                {"try_count", tryCount},
                                                {"fail_count", failCount},
                                                {"quit_count", quitCount},
                                                {"a_s_c", level ? level->addedSteps : 0}});
    // A near win is sent in addition to LevelFail, not instead of it. With 4 goals left it counts,
    // with exactly 5 it does not. The null test comes first because there may be no running level.
    if (level && level->totalGoals < kNearWinGoals) {
        ++nearWinCount;
        tartlet::Analitics::SendEvent("LevelNearWin", {{"level", index + 1},
                                                       {"try_count", tryCount},
                                                       {"fail_count", failCount},
                                                       {"quit_count", quitCount},
                                                       {"total_goals", level->totalGoals},
                                                       {"replay", replay}});
    }
}

// Unlike a win or a loss, quitting makes no LevelAttempts call and reads nothing from the running
// level. The count goes up first, so the event includes this quit.
void GameSave::LevelStat::Quit() {
    UISammaryPanel::SendStatistic();
    ++quitCount;
    tartlet::Analitics::SendEvent(
        "LevelQuit",
        {{"level", index + 1}, {"try_count", tryCount}, {"fail_count", failCount}, {"quit_count", quitCount}});
}
