#pragma once
// The down items of the level in play: pieces of type 7 that cannot be matched and must be brought
// to the board's exit cells, where they leave and count for the goal "t_downElem". It decides when
// an entry cell produces a down item instead of a colour and what happens when one reaches an exit.
// The rules engine owns one; the board view sets it up while it builds a level.

#include "match3/model/Index.h"

#include <vector>

class GameField;
namespace tartlet {
class Object;
}

namespace Match3 {

class JewelDownLogic {
public:
    /// TODO(down items): takes the level's spawn values and counts the items on the board.
    void Init(GameField& board);
    /// TODO(down items): the exit arrows.
    void AddDownArrows();
    /// Whether the next entry spawn is a down item. TODO(down items): the spawn rule; none yet.
    bool CanSpawn() const;
    /// The exit check of every cell, last first; nothing when the level has no down items.
    void CheckAll();
    /// The exit check of one cell; true when a down item left the board there.
    /// TODO(down items): until built, nothing ever leaves.
    bool CheckDown(Index index);
    void OnSpawn();
    void OnDestroyJewel() { ++countDestroyJewels; }
    void OnDown();

    GameField* gf = nullptr;
    int countDestroyJewels = 0;
    int numDJByS = 0;
    int numSpawn = 0;
    int maxNumSpawn = 0;
    int maxNum = 0;
    int minNum = 0;
    int curNum = 0;
    bool isActive = false;
    std::vector<tartlet::Object*> downOutlineList;
};

}  // namespace Match3
