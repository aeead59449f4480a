#pragma once
// The bot player: a component on the board object, beside the rules engine (Match3Logic) and the
// board view (GameField), disabled in normal play. While enabled it waits for the sixth frame in a
// row without a running board action, then makes one greedy move through the same calls that touch
// input uses: a basket route of `minimalBasketDepth` or more (the basket gesture), else the
// candidate with the highest score (bonus taps and bonus swaps first, then plain swaps in the order
// of the move search; the first of equal scores wins), or a shuffle when there is none. A bonus
// candidate's cells are an estimate from the rules engine's area queries (Match3BotBonus.cpp); the
// basket routes are diagonal chains of one colour grown as a tree from each basket
// (Match3BotBaskets.cpp), within a node budget so that a two-colour board stays cheap.
//
// At the end of a game (Match3EndGame calls CalcStats) it counts wins and losses and, during a test
// run, reports the outcome to BotRunner::inst. As a run reloads the scene after every game, a bot
// switched on during a run takes the run's counts of the level first, so the toolbar counts the run. A watchdog on the
// unscaled clock reports an Error when no move has been made for `_errorDelay` seconds of a fast run.
//
// Messages: "Reset" and "ResumeGame" (moves came back) let it step again, "EndGame" stops it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/Match3Types.h"
#include "match3/logic/MatchResult.h"

#include <memory>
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

    struct BasketStep;

    /// One node of a basket route: a piece on the chain, its continuations below it.
    struct JewelTree {
        JewelTree(BasketStep* basket, int itr, JewelTree* parent, int depth);
        /// A continuation onto `itr`; none when a child already has that cell or the route holds it.
        JewelTree* AddChild(int itr);
        /// The cells from the root to this node, root first.
        std::vector<int> ConstuctRoute() const;
        /// The route from this node up to the root holds the cell.
        bool IsRouteContainsItr(int itr) const;

        int Depth = 0;
        BasketStep* Basket = nullptr;
        int ThisJewelItr = -1;
        JewelTree* Parent = nullptr;
        std::vector<std::unique_ptr<JewelTree>> Childs;
    };

    /// The search of one basket's routes from one of its diagonal neighbours.
    struct BasketStep {
        BasketStep(int basketItr, int jewelType, int rootItr);
        BasketStep(const BasketStep&) = delete;

        int MaxDepth = -1;
        JewelTree* MaxDepthNode = nullptr;  // the first node made at MaxDepth
        int BasketItr = -1;
        int JewelType = -1;
        int nodes = 0;  // nodes made, against the search's budget
        std::unique_ptr<JewelTree> Tree;
    };

    /// Nodes one basket search may make. A route never repeats a cell, so the deepest route of a
    /// board is short, but the number of routes grows exponentially where one colour touches
    /// diagonally everywhere (a two-colour checkerboard); the budget ends the walk there.
    static constexpr int kRouteNodeBudget = 4096;

    static void Describe(tartlet::Schema<Match3Bot>& schema);
    /// Disabled until the test toolbar or a test run enables it.
    Match3Bot() { enabled(false); }
    void CalcStats();
    void RefreshStats();
    void StepBot();
    void CollectReqIters();
    void CollectStepsByMatchResults();
    /// Every usable bonus piece: its tap, and its swap with each usable neighbour, each a candidate
    /// of the cells it is estimated to hit (Match3BotBonus.cpp).
    void CollectStepsByBonus();
    /// A candidate of the cells of `iters` on the board, appended to `steps` unless it has none.
    void CollectBonusIters(const std::vector<int>& iters, BonusType bonusType, int itrFirst, int itrSecond);
    // The basket routes (Match3BotBaskets.cpp).
    void CollectBaskets();
    void PopulateBaskets();
    void PopulateTree(BasketStep& step, JewelTree& tree);
    bool CanBeJewelTree(int itr) const;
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
    std::vector<std::unique_ptr<BasketStep>> basketSteps;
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
    /// During a run, the counters start from the run's games on the level.
    void TakeRunCounts();
    /// Plays the deepest basket route of the step when one reaches minimalBasketDepth.
    bool PlayBasketRoute();
    /// The cells a swap of bonus piece A onto neighbour B is estimated to hit; empty for none.
    std::vector<int> SwapHits(int a, BonusType t, int b, BonusType u) const;
    double Now() const;
    /// Whether the fall path from `from` lands on `target`, counted per landing step.
    int CountFallLandings(int from, int target, bool stopAtBlank) const;

    std::string _botText;
    int _lastChosen = -1;
    unsigned long long _stepsListener = 0;
};

}  // namespace Match3
