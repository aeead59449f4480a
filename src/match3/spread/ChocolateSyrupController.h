#pragma once
// Syrup: a brick-like layer that holds no piece and spreads. After a move that removed no syrup,
// syrup grows into one screen neighbour of a syrup cell and swallows the plain colour piece there
// (never across a wall, nor into a cell under Lock, Gift or Jelly, nor into a hidden cell), and
// the level's syrup goal rises by one.
//
// The board view adds it to the board object when the level has a syrup cell; it becomes `inst`
// when created, arms itself on the rules engine's move event and grows from its board-rest
// receiver. Its list of syrup cells is built from the board on first use, which also takes away
// the pieces that syrup cells held at the start. The cell-damage rules call RemoveChocolate when
// a hit takes syrup off a cell.

#include "engine/core/Component.h"
#include "match3/Match3Types.h"
#include "match3/spread/SpreadGrowth.h"

#include <vector>

class GameField;

namespace Match3 {

class ChocolateSyrupController : public tartlet::Component {
public:
    static tartlet::Ref<ChocolateSyrupController> inst;
    static void Describe(tartlet::Schema<ChocolateSyrupController>& schema);

    /// Every syrup cell, in cell order; a piece on one is removed at once.
    void FetchCells();
    /// A hit took the syrup off the cell; a cell not in the list changes nothing.
    void RemoveChocolate(int itr, MatchType matchType);
    /// The board-rest receiver: one growth when a move began and took no syrup.
    void OnCompleteAllAction();
    /// A neighbour syrup may grow into from `from`.
    bool CanGrowInto(int from, int to) const;
    /// Two cells exchanged everything (the step script): their places in the list follow.
    void ExchangeCells(int itr1, int itr2);
    /// The list from the board again, and the goal's target the present count (a replay).
    void ResetChocolate();

    const std::vector<int>& chocolateItrs() const { return _chocolateItrs; }
    const SpreadGoal& goal() const { return _requirement; }

protected:
    void OnCreated() override;

private:
    void OnStep();
    void FirstUse();
    double Now() const;

    tartlet::Ref<GameField> _gf;
    std::vector<int> _chocolateItrs;
    GrowthScratch _chocolateTempItrs;
    SpreadGoal _requirement{"t_matchSyrup"};
    bool _fetched = false;
    bool _chocolateStarted = false;
    int _deletedChocolate = 0;
    double _surviveTime = 0;  // seconds of game time: the last removal plus a margin
};

}  // namespace Match3
