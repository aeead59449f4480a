#pragma once
// The bot player: a component on the board object, beside the rules engine (Match3Logic) and the
// board view (GameField), disabled in normal play. While enabled it waits for the sixth frame in a
// row without a running board action, then makes one greedy move through the same calls that touch
// input uses: the candidate with the highest score (bonus taps first, then swaps in the order of
// the move search; the first of equal scores wins), or a shuffle when there is none.
//
// At the end of a game (Match3EndGame calls CalcStats) it counts wins and losses and, during a test
// run, reports the outcome to BotRunner::inst. A watchdog on the unscaled clock reports an Error when
// no move has been made for `_errorDelay` seconds of a fast run.
//
// Messages: "Reset" and "ResumeGame" (moves came back) let it step again, "EndGame" stops it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/Match3Types.h"
#include "match3/logic/MatchResult.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class GameField;
class Requirement;

namespace Match3 {

class Match3Logic;

class Match3Bot : public tartlet::Component {
public:
    /// One candidate move.
    struct Step {
        std::optional<MatchResult> matchResult;  // the swap's match; none for a bonus tap
        std::set<int> itrMatch;                  // the cells the move clears
        std::set<int> indexes;                   // the cells whose present pieces take part
        BonusType bonusType = BonusType::None;   // None for a swap
        int itrFirst = -1;
        int itrSecond = -1;  // -1 for a tap
        int benefit = 0;
    };

    static void Describe(tartlet::Schema<Match3Bot>& schema);
    /// Disabled until the test toolbar or a test run enables it.
    Match3Bot() { enabled(false); }
    void CalcStats();
    void RefreshStats();
    void StepBot();
    void CollectReqIters();
    void CollectStepsByMatchResults();
    /// Bonus pieces that fire by a tap, each a candidate of the cells it hits.
    void CollectStepsByBonus();
    void CalcBenefit(Step& step) const;
    void ApplyStep(const Step& step);

    bool IsRequirement(int itr, const Requirement& req) const;
    static bool IsFlagRequirement(const Requirement& req);
    bool IsUseElem(int itr, const Requirement& req) const;

    void Reset();
    void EndGame() { canStep = false; }
    void ResumeGame() { canStep = true; }
    void StepsUpdate(float value);

    /// The toolbar's counter text, four lines.
    const std::string& botText() const { return _botText; }
    /// The best candidate of the last step, or -1 (its index in `steps`).
    int lastChosen() const { return _lastChosen; }

    tartlet::Ref<Match3Logic> logic;
    tartlet::Ref<GameField> gf;
    bool canStep = true;
    int gameCount = 0;
    int win = 0;
    int lose = 0;
    int minimalBasketDepth = 5;
    std::vector<Requirement*> requirements;  // shared with the level, so completion stays current
    std::vector<Step> steps;
    std::vector<int> reqIters;
    double _nextStepsUpdateAt = 0;  // seconds of unscaled time
    float _errorDelay = 10;
    int priorityCreateBonus = 10;
    int priorityRequirement = 100;
    int prioritySyrup = 76;
    int priorityDown = 5;
    int priorityBlock = 33;
    int priorityDestroyBomb = 9;
    int priorityUnderFactory = 20;
    int count = 0;

    /// Raised after every move the bot makes (for tests and the runner's progress).
    tartlet::Event<> OnBotMove;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void CopyRequirements();
    double Now() const;
    /// Whether the fall path from `from` lands on `target`, counted per landing step.
    int CountFallLandings(int from, int target, bool stopAtBlank) const;

    std::string _botText;
    int _lastChosen = -1;
    unsigned long long _stepsListener = 0;
};

}  // namespace Match3
