#pragma once
// What honey and syrup share: one growth into a neighbouring cell, the goal whose target follows
// what grew, and the cover list that the honey and jelly controllers hand their renderers.
//
// A growth draws a cell of the layer at random, tries its four screen neighbours in random order
// and takes the first that the layer's own test accepts; when none does it draws the next cell,
// until every cell was tried. The controllers call it from their board-rest receivers.

#include "match3/Match3Types.h"

#include <functional>
#include <string>
#include <vector>

class GameField;
namespace tartlet {
class Random;
}

namespace Match3 {

class Field;

/// The working lists of one growth, kept by the controller so that a growth allocates nothing.
struct GrowthScratch {
    std::vector<int> candidates;  // cells of the layer still to try
    std::vector<int> directions;  // directions of the present cell already tried
};

/// The neighbour the layer grows into, or -1 when no cell of `cells` has one that `accepts`.
/// On a level with several screens only the cells of the shown screen grow.
int FindGrowthCell(const Field& field, tartlet::Random& random, const std::vector<int>& cells,
                   const std::function<bool(int from, int to)>& accepts, GrowthScratch& scratch);

/// `cells` into `out` (emptied first) without those the scripted steps bring in later and, on a
/// level with several screens while the board does not move between them, without the cells of
/// the other screens.
void CollectShownCover(const GameField& gf, const std::vector<int>& cells, std::vector<int>& out);

/// The running level's goal on one statistic of a spreading layer ("t_matchHoney",
/// "t_matchSyrup"). Every growth raises its target by one, so that what grew must be cleared too;
/// the current value stays. A level without such a goal grows all the same and only this is skipped.
class SpreadGoal {
public:
    explicit SpreadGoal(std::string statName) : _statName(std::move(statName)) {}

    /// Looks the goal up once (the selected level's goal list); false when the level has none.
    bool Find();
    bool exists() const { return _exists; }
    /// The goal's target now: the level's count and every growth since.
    int target() const { return _target; }
    /// The target rises by `count` and the change is announced.
    void Raise(int count);
    /// The target becomes `count` (a replay of the test player) and the change is announced.
    void ResetTarget(int count);
    const std::string& statName() const { return _statName; }

private:
    void Announce();

    std::string _statName;
    bool _looked = false;
    bool _exists = false;
    int _target = 0;
};

}  // namespace Match3
