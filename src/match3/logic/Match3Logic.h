#pragma once
// The rules engine of the running level: one component on the board object, beside the board view
// (GameField). It owns the queue of timed board actions, drives them once a frame, decides what
// happens when each finishes, runs the match pass and the pending bonuses, fires armed double
// bonuses when the board rests, lets the between-move mechanics act at rest, searches for a move
// and shuffles when there is none.
//
// The frame (OnFrame): the action pass; finished falls are handled at once, every other finished
// action waits while a bonus is pending. A frame that began with running actions ends with the
// gravity pass. The match pass runs only on a frame that began with an empty queue; such a frame
// is a rest: the board-rest receivers are called (in their fixed rank) until one queues an action,
// then the move search runs and a board without a move is shuffled.
//
// Who plugs in where:
//   - a timed change of the board: AddAction(std::make_shared<...>()) or AddAction<T>(args);
//   - a bonus to fire: AddApplyBonus(cell, kind); the frame applies the list after its match pass;
//   - a between-move mechanic: AddCompleteAllActionReceiver(rank, owner, callback) when created or
//     started; it is called on every resting frame and tests for itself whether it has work.
// The level talks to it by the messages "Pause" (flag), "Reset", "EndGame" and "ResumeGame".
//
// The class is large; its source files go by topic: Match3Logic.cpp (state, queue, messages),
// Match3LogicLoop.cpp (the frame and finished actions), Match3LogicSwaps.cpp, Match3LogicMatching.cpp,
// Match3LogicSearch.cpp, Match3LogicBonuses.cpp and Match3LogicFalls.cpp.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/Match3Types.h"
#include "match3/logic/CellSet.h"
#include "match3/logic/MatchResult.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Index.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

class GameField;
class Jewel;
class Winds;

namespace Match3 {

struct Cell;
class Field;
class JewelAction;
class JewelDownLogic;

class Match3Logic : public tartlet::Component, public Match3Constants {
public:
    using Wind = Match3::Wind;

    /// The board-rest receivers, in the order they are called. Some register when created and
    /// others when started, and the level build creates the former after the latter have started;
    /// the rank keeps the order fixed.
    enum class RestRank : int {
        SwapCells,   // scripted cell swaps
        Syrup,       // syrup growth
        Displays,    // multi-screen levels
        Bot,         // the level-test bot, should it listen (it plays from its own count of idle frames)
        PowerMeter,  // the power meter
        BoardTexts,  // board texts
        Honey,       // honey growth
        Bees,        // bees
        Applause,    // the applause cue
    };

    /// A bonus waiting to fire.
    struct ApplyBonusData {
        int itr = -1;
        BonusType bonusType = BonusType::None;
    };

    /// A finished fall waiting for its landing check.
    struct FallJewelss {
        tartlet::Ref<Jewel> jevel;
        glm::vec3 endPos{0};
        tartlet::Ref<tartlet::Object> obj;
        Index itr;
    };

    /// Seconds of a piece's removal, and of a gathering into a bonus.
    static constexpr float kDestroyTime = 0.2f;
    /// Seconds of the shuffle's wait.
    static constexpr float kMixTime = 0.6f;

    /// The engine of the running level; the next level scene's engine replaces it.
    static tartlet::Ref<Match3Logic> inst;
    static void Describe(tartlet::Schema<Match3Logic>& schema);

    Match3Logic();
    ~Match3Logic() override;

    // ---- events
    tartlet::Event<JewelAction&> OnAddJewelActionEvent;   // every action put on the queue
    tartlet::Event<> OnStepEvent;                         // a move counted
    tartlet::Event<int> OnSelectJewelEvent;               // a cell tapped or dragged
    tartlet::Event<int, int> OnAddSwapActionEvent;        // a swap queued
    tartlet::Event<int, BonusType> OnAddApplyBonusEvent;  // a bonus queued to fire (AddApplyBonus)
    /// A receiver is called on every resting frame, ranked; one that is there already (same rank
    /// and owner) is not added again. It ends with its owner.
    void AddCompleteAllActionReceiver(RestRank rank, const tartlet::Handled& owner, std::function<void()> receiver);
    void RemoveCompleteAllActionReceiver(const tartlet::Handled& owner);

    // ---- state tests
    /// Something on the board still moves or is being removed.
    bool haveActions() const { return !_actions.empty(); }
    /// No bonus is pending: the board may be matched and refilled, and taps are accepted.
    bool isActiveField() const { return _applyBonusList.empty(); }
    /// The queue is empty and no bonus is pending: armed double bonuses may fire.
    bool isActiveBomb() const { return _actions.empty() && _applyBonusList.empty(); }
    /// No bonus is pending and no cell waits for the match pass.
    bool isFreeState() const { return _applyBonusList.empty() && checkMatchList.empty(); }
    /// The queue has been empty for longer than the ending delay.
    bool CanEndLevel() const { return _currentEndingTime > _endingDelay; }
    /// "EndGame" came and neither "ResumeGame" nor "Reset" has followed.
    bool isEndPending() const { return _endPending; }
    /// Whether the touch surface should take input: not paused and no end pending.
    bool touchAllowed() const { return _touchAllowed; }

    // ---- the queue
    /// Appends the action and raises OnAddJewelActionEvent.
    void AddAction(std::shared_ptr<JewelAction> action);
    template <typename A, typename... Args>
    A& AddAction(Args&&... args) {
        auto action = std::make_shared<A>(std::forward<Args>(args)...);
        A& added = *action;
        AddAction(std::move(action));
        return added;
    }
    const std::vector<std::shared_ptr<JewelAction>>& actions() const { return _actions; }

    // ---- messages from the level
    /// Paused: no frame runs and the touch surface takes no input; the queue stays as it is.
    void Pause(bool pause);
    /// Stops the engine's routines, empties the queue, the held actions, the cells waiting for the
    /// match pass and the pending bonuses, and clears the selection.
    void Reset();
    /// The end of the level is pending: no shuffle, and the touch surface stays off.
    void EndGame();
    /// Bought moves: the level plays on.
    void ResumeGame();
    /// The board view calls it when it has built a level; until then the frame does nothing.
    void InitArrays();

    // ---- pending bonuses
    void AddApplyBonus(int itr, BonusType bonusType);
    const std::vector<ApplyBonusData>& applyBonusList() const { return _applyBonusList; }
    /// Lets the next resting frame fire the armed double bonuses (a delayed call by name).
    void SetCanCheckDoubleBonus() { _canCheckDoubleBonus = true; }
    /// Fires one bonus at a cell: its statistics, score, waits and effect (Match3LogicBonuses.cpp).
    void ApplyBonus(Index index, BonusType bonusType);
    /// Makes the piece of a cell a bonus piece of that kind: a new piece of the kind's type, or
    /// the kind riding on the piece. A down item is never replaced.
    void AddBonus(int itr, BonusType bonusType);
    /// A random cell holding a plain, usable, not special colour piece; -1 for none.
    int GetRandomValidJewelItr();
    /// AddBonus on a random plain piece; None draws a bomb kind. False when no piece qualifies.
    bool AddRandomBonus(BonusType bonusType);
    /// Bomb 1/2, Bomb2 1/4, Bomb3 1/8, Bomb4 1/8.
    BonusType GetRandomBonusType();
    /// Hits every bonus piece in cell order; true when bonuses are now pending.
    bool ApplyAllBonus();
    /// A queued super action concerns the cell; a tap on it is then ignored.
    bool HasSuperActionWithItr(int itr) const;

    // ---- areas, blasts, sweeps and walls (match3/bonuses/Match3LogicBlasts.cpp). A "bonus hit"
    // is OnMatchJewel(itr, Bonus, false, false).
    /// The area of a kind, in the order of the board query that makes it; empty for a kind without.
    std::vector<int> GetCellsByBomb(Index index, BonusType bombType) const;
    /// Removes the walls of the area (of the cell only for an airplane) and hits every cell of it.
    void DestroyBomb(Index index, BonusType bombType);
    /// The twelve inner walls of the 3 x 3 square go, then the count x count square is hit.
    void DestroyNextQuad(Index index, int count);
    /// Sweeps a screen row (column) outward from the cell, a cell every 0.08 s, for 1.6 s; a
    /// cookie stops its side.
    tartlet::Routine DestroyHorizontalLine(Index index);
    tartlet::Routine DestroyVerticalLine(Index index);
    /// Sweeps from the cell to the far end of its row (column), 0.09 s a candidate cell.
    tartlet::Routine DestroyHorizontalLineFlash(Index index);
    tartlet::Routine DestroyVerticalLineFlash(Index index);
    /// The walls on the left and right (top and bottom) of one cell.
    void DestroyHorizontalWallsForCell(int itr);
    void DestroyVerticalWallsForCell(int itr);
    /// The walls between cells of the list; none on the outline.
    void RemoveWalls(const std::vector<int>& itrs);
    bool ExistInList(const Cell& cell, Direction direction, const std::vector<const Cell*>& cells) const;

    // ---- airplanes and the super hits (match3/bonuses/Match3LogicAirplanes.cpp)
    /// One airplane from the cell to a goal cell, else to a random plain piece.
    void DestroyReqElement(int startItr);
    /// One airplane to a random plain piece; none flies without one.
    void DestroyRandomJewel(int startItr);
    /// What a landing airplane does at its target with the payload.
    void ApplyAirplane(int itr, BonusType bonusType);
    /// Every cell of that type is hit as a bonus hit with neighbours.
    void ApplySuperBonus(int type);
    void ApplySuperAirplaneBonus(const std::vector<int>& itrs);
    /// Every listed cell loses its walls and is hit as a bonus hit.
    void ApplyDoubleSuperBonus(const std::vector<int>& itrs);
    void ApplyDoubleSuperBonus();
    /// The colour with most uncovered pieces, ties to the lower; -1 for none.
    int MostFrequentColour() const;
    /// The world point of a cell's piece, or of the cell without one.
    glm::vec3 PiecePoint(int itr) const;

    // ---- selection and swaps
    /// Seconds of a swap and of a swap back.
    static constexpr float kSwapTime = 0.2f;
    /// A press, tap or drag target on a cell: selects it, or swaps it with the selected neighbour.
    void SelectJewel(Index index);
    /// Selects a cell that holds a piece; an empty cell is not selected.
    void OnSelectIndex(Index index);
    bool CanSwapCell(Index index) const;
    void Unselect();
    void CheckUnselect(Index srcIndex);
    /// The refusal look of a locked cell: its Lock2 tile, then its Lock tile, close.
    void _CheckLockAnim(Index index);
    /// Busies both cells, queues the swap's animation and exchanges the two cells at once.
    void AddSwapAction(Index index1, Index index2, bool back);
    /// False when a Super meets a piece above the colours that has no bonus.
    bool CheckSwapUnmatchableBonus(int itr1, int itr2);
    bool CheckSwapSuperBonus(int itr1, int itr2);
    bool CheckDoubleAirplane(int itr1, int itr2);
    bool CheckSwapBombBombBonus(int itr1, int itr2);
    bool CheckSwapVHBonus(int itr1, int itr2);
    bool CheckSwapHLineAirplaneBonus(int itr1, int itr2);
    bool CheckSwapVLineAirplaneBonus(int itr1, int itr2);
    bool CheckSwapBombAirplaneBonus(int itr1, int itr2);
    bool CheckSwapTwistBombBonus(int itr1, int itr2);
    /// Fires the piece of a cell when its kind fires by itself.
    bool CheckBonus(Index index);
    /// None without a piece.
    BonusType GetJewelBonusType(int itr) const;
    /// Counts one move of the player.
    void PlayerStep();

    // ---- boosters (match3/boosters/Match3LogicBoosters.cpp)
    /// Applies the picked board booster to a tapped cell; true when the tap was used, also when it
    /// was refused with the error sound.
    bool CheckUseBooster(Index index);
    /// Some cell of the cell's row holds a piece or a brick layer.
    bool CanUseLineBonus(Index srcIndex) const;
    /// With the Swap booster picked, two colour pieces within the 3 x 3 square are exchanged.
    bool TrySwapBooster(Index selected, Index tapped);

    // ---- matching and scoring
    /// The match test at a cell; the board is not changed. The answer is the shared working
    /// result, valid until the next test, or MatchResult::Empty. Copy it to keep it.
    const MatchResult& _CheckMatch(Index srcIndex);
    /// The match test, and the match resolved when there is one.
    bool CheckMatch(Index srcIndex, bool depth);
    bool IsMatch(int itr);
    /// The match pass over checkMatchList: bonus-making matches first, then the rest.
    void CheckMatchElems();
    /// A match test at every cell holding a piece, last first, then the down-item exits.
    void CheckMatchAll();
    void OnMatchJewels(const MatchResult& result);
    /// Hits one cell; every removal of a piece by a match, a bonus or a booster goes through it.
    void OnMatchJewel(int itr, MatchType matchType, bool useItem, bool destroyNeighboursAdditional);
    /// The end of a piece's removal: the piece leaves its cell.
    void OnDestroyJewel(int itr);
    /// Removes a cell's piece with its effect over `timeFx` seconds.
    void DestroyJewel(int itr, float timeFx);
    /// False for an armed double bomb, a down item and a busy cell.
    bool IsValidMatchItr(int itr) const;
    /// The cell has the Empty or the Hidden layer.
    bool IsSkipCell(int itr) const;
    bool IsSkipCell(Index index) const;
    /// To the level's score and to the points shown at the funnel cell (or at `itr` without one).
    void SendScore(int score, int itr);
    void StartScoreFunnel(int itr) { _scoreFunnelItr = itr; }
    void StopScoreFunnel() { _scoreFunnelItr = -1; }
    void ShowScoreFx();
    /// The cells whose piece is a bonus piece, in cell order.
    std::vector<int> GetAllBonusJewel() const;

    // ---- move search. The move found, or none; it lives in the engine until the next search, so
    // that the search at every rest allocates nothing. Copy to keep it.
    const MatchResult* SearchMatch();
    const MatchResult* SearchMatchInList(const std::vector<int>& itrs);

    /// The swap test of two cells: the match the swap would make (its first cell the swap's
    /// other cell), or the empty result; a fresh copy.
    MatchResult SwapAndCheckIndexes(Index cur, Index next);
    /// The bot's swap test: the match of both cells, every matched cell in `itrMatch`.
    MatchResult SwapAndCheckIndexes1(Index cur, Index next);
    /// Every swap move, for the bot (fresh copies).
    std::vector<MatchResult> SearchMatchList();
    /// Swap moves that share no cell, for the bees (fresh copies).
    std::vector<MatchResult> SearchMatchAll();
    /// A swap move of one cell with a neighbour, or none; owned like SearchMatch's answer.
    const MatchResult* CheckSwapMatch(int itr);
    /// Recolours the piece of a cell so that it offers a swap move; `typesJewel` is a reusable list.
    bool GenerateCombo(int curItr, std::vector<int>& typesJewel);
    /// GenerateCombo on random candidates until one succeeds.
    bool GenerateRandomCombo();
    bool GenerateRandomComboInList(const std::vector<int>& itrs);

    // ---- falls, refill and shuffle
    /// One gravity pass: straight falls, refill at the entry cells, diagonal slides.
    void CheckFallAll();
    /// The cell holds a piece that may fall.
    bool CanFallJewel(Index index) const;
    /// The cell a piece of `from` falls into, or `from` itself.
    Index GetUpNextJewel(Index from) const;
    /// Moves the piece of `src` to `target` with a fall action; nothing without a piece object.
    void FallJewel(Index src, Index target, bool diagonal, bool portal);
    /// The model and registry part of a move; `emptyItr` is the cell the piece moves to.
    void SetEmpty(int itr, int emptyItr, Jewel* piece);
    /// Actions are queued and every one is a fall.
    bool IsOnlyFallAction() const;
    /// A new piece at an empty entry cell.
    void CheckNewJewel(Index entry);
    /// The diagonal slide of one cell's piece.
    void CheckFallObliquely(Index src);
    /// One of the two screen-lower diagonal cells is empty.
    bool CanFallObliquely(int itr) const;
    Index GetDownEmptyCell(Index index) const;
    /// The landing check of the finished falls, 0.2 s after one ended.
    tartlet::Routine WaitFall();
    /// Shuffles the pieces; false (and nothing changes) while actions run.
    bool MixField();
    /// The cell's piece takes part in a shuffle.
    bool CanMixItr(int itr) const;
    void HideWinds();

    // ---- data
    tartlet::Ref<GameField> gf;  // the board view on the same object
    Field* field = nullptr;      // the board view's board
    std::vector<tartlet::Ref<Winds>> winds;
    Index indexSelect = Index::None();
    std::unique_ptr<JewelDownLogic> jdLogic;
    CellSet checkMatchList;  // cells waiting for the match pass, in the order they came
    FlowLockMemo _itrLockedCache;
    std::vector<FallJewelss> listFallJewel;
    std::vector<int> _scoreFunnelArr;  // points per cell waiting to be shown this frame
    int _scoreFunnelItr = -1;
    bool _canCheckDoubleBonus = false;
    bool _firstStep = true;
    float _endingDelay = 0.1f;     // seconds the queue must stay empty before the level may end
    float _currentEndingTime = 0;  // seconds since the queue became empty
    // Counts the frames that begin with an empty queue: falls between two of them are one run, in
    // which a piece passes each portal at most once (Jewel::portalRun).
    int _fallRun = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    struct RestReceiver {
        RestRank rank;
        tartlet::HandleId owner;
        std::function<void()> callback;
    };

    void RunActionPass(float dt);
    void HandleHeldActions();
    void OnCompleteAction(JewelAction& action);
    void OnSwapComplete(int itr1, int itr2);
    void ApplyPendingBonuses();
    void FireDoubleBonuses();
    /// Raises the board-rest event: the receivers in rank order, until one queues an action.
    void OnCompleteAllActionEvent();
    void SearchMoveOrShuffle();
    void InsertReceiver(RestReceiver receiver);
    /// The removal look of a piece, which marks it as leaving.
    void PlayDestroyEffect(Jewel& piece);
    void UpdateTouch();
    bool UseDel(Index index, int itr);
    bool UseCross(Index index, int itr);

    std::vector<std::shared_ptr<JewelAction>> _actions;
    std::vector<std::shared_ptr<JewelAction>> _completeActions;  // finished while a bonus was pending
    std::vector<ApplyBonusData> _applyBonusList;
    std::vector<RestReceiver> _listCompleteAllActionReceiver;  // by rank, then by registration
    std::vector<RestReceiver> _receiversAddedDuringCall;
    bool _callingReceivers = false;
    std::vector<int> _scratchCells;   // reused by the frame's scans
    MatchResult _matchScratch;        // the match being resolved; reused so that a match allocates little
    std::vector<int> _gatherScratch;  // the cells gathered into a new bonus piece
    MatchResult _searchResult;
    MatchResult _swapResult;        // the swap test's working result
    std::vector<int> _searchTypes;  // reused by the combo generation
    std::vector<int> _candidates;   // reused by the combo generation
    std::vector<int> _mixCells;     // reused by the shuffle
    std::vector<char> _usedCells;   // reused by SearchMatchAll
    /// The swap test into `_swapResult`; true with a match.
    bool SwapAndCheck(Index cur, Index next);
    /// The shared first-move search over `count` cells from `start`; `cellAt` maps a step to a cell.
    template <typename CellAt>
    const MatchResult* SearchFirstMove(int count, int start, bool superIsMove, CellAt cellAt);
    /// A tap on the cell's piece fires it: a usable, firable bonus piece or an armed double bonus.
    bool IsBonusMove(int itr, bool superIsMove) const;
    /// A fall action that is still moving targets the cell.
    bool IsFallTarget(int itr) const;
    /// The line sweeps along a row (horizontal) or a column.
    tartlet::Routine SweepLine(Index start, bool horizontal);
    tartlet::Routine SweepFlash(Index start, bool horizontal);
    bool _built = false;
    bool _endPending = false;
    bool _paused = false;
    bool _touchAllowed = true;
};

}  // namespace Match3
