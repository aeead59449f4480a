#pragma once
// The running level's goals: the budget of moves ("t_steps") or seconds ("t_time") and the goals
// of the level's list, each a Requirement on a statistic. When every goal is complete, or the
// budget is used up, the level sends "EndGame" to the board object, where the end of the level
// (Match3::Match3EndGame) takes over. It also starts and resets the attempt, adds bought or won
// moves ("ResumeGame" after a purchase), pauses play ("Pause" with a flag, time scale 0) and counts
// the play time into the statistic LevelTime.
//
// Who calls whom: the start panel calls StartLevel; the out-of-moves offer TryAddSteps; a cleared
// extra-moves tile AddSteps; the pause and booster panels Pause; the end of the level Reset when the
// test bot replays. The level screens read the goals (requirements, mainReq, leftSteps, stars) and
// listen to OnGoalsChanged, raised after any goal or the budget changed, and OnLevelStarted, raised
// when StartLevel or Reset has made the goals anew.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/level/Requirement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameField;
namespace Match3 {
class Match3Logic;
}

class Level : public tartlet::Component {
public:
    static constexpr std::string_view kStepsStat = "t_steps";
    static constexpr std::string_view kTimeStat = "t_time";
    static constexpr std::string_view kStarsStat = "t_stars";
    static constexpr std::string_view kScoreStat = "t_score";
    static constexpr std::string_view kDownStat = "t_downElem";

    static void Describe(tartlet::Schema<Level>& schema);

    /// The level while it is enabled; none otherwise.
    static inline tartlet::Ref<Level> current;
    /// Every goal of the running level is complete; false outside a level. The cell damage asks it
    /// before an extra-moves tile resumes a level whose end is pending.
    static bool IsAllGoalsComplete();

    // ---- the attempt
    void StartLevel();
    /// Restarts the attempt in place: statistics and goals back to their start, the level's own
    /// budget restored, then "Reset" to the board object.
    void Reset();
    /// Buys Params' extra moves for `price` coins; false, and nothing changes, when they cannot be paid.
    bool TryAddSteps(int price);
    /// Raises the budget by `count`; the moves already used stay.
    void AddSteps(int count);
    /// Time scale 0 (1 when resuming), then "Pause" with the flag to the board object.
    void Pause(bool pause);

    // ---- queries
    Match3::Match3Logic* GetLogic() const;
    /// The first goal following that statistic (the budget is not searched), or none.
    Requirement* GetRequirement(std::string_view statName) const;
    bool IsCompleteReq(std::string_view statName) const;
    /// The statistic names of the current level's goals that are not complete; none outside a
    /// level. The airplanes' goal table asks it.
    static std::vector<std::string> OpenGoalNames();
    std::vector<Requirement*> GetReqs() const;
    /// The goals that are not complete and still have a cell that no airplane is heading for.
    std::vector<Requirement*> GetNotCompleteReqs() const;
    Requirement* GetRandomNotCompleteReq() const;
    /// The down-item goal first when it is open, else a random open goal.
    Requirement* GetRandomNotCompleteReqNutPriority() const;
    /// Every goal is complete (also for a level without goals); the budget does not count.
    bool isCompleteAllReq() const;
    /// Moves or whole seconds left.
    int leftSteps() const;
    /// The budget is used up.
    bool isOutSteps() const;
    bool isTimeMainReq() const;
    /// The goals' values over their targets; 1 for a level without goals.
    float percentComplete() const;
    /// What is left to collect over all goals.
    float totalGoals() const;
    /// 0 to 3 by the level score and the level's thresholds.
    int stars() const;

    // ---- scene data
    tartlet::Ref<GameField> gameField;  // the board view; its object receives the level's messages
    /// Starts the level when the component starts, for a scene without a start panel.
    bool autoStart = false;

    // ---- the attempt's state
    std::unique_ptr<Requirement> mainReq;
    std::vector<std::unique_ptr<Requirement>> requirements;
    bool isBattle = false;
    int index = -1;
    int addStepsCount = 0;
    // Counters of the attempt that the level report reads; other parts fill them.
    float gross = 0;
    int depositCount = 0;
    int coins_spent = 0;
    int curr1_received = 0;
    bool new_depositor = false;
    int unusedSpeps = 0;
    int booster_add1 = 0, booster_add2 = 0, booster_add3 = 0, booster_add4 = 0, booster_add5 = 0, booster_add6 = 0;

    tartlet::Event<> OnLevelStarted;
    tartlet::Event<> OnGoalsChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void MakeGoals();
    Requirement& Follow(std::unique_ptr<Requirement>& slot, std::string statName, float target);
    void OnMainComplete(Requirement&);
    void OnGoalComplete(Requirement&);
    void SendToBoard(std::string_view message, bool withFlag = false, bool flag = false);
    void ReleaseAll();

    float _levelBudget = 0;  // the level's own budget, before any bought or won moves
};
