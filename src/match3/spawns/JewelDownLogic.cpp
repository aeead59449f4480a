#include "match3/spawns/JewelDownLogic.h"

#include "board/GameField.h"

namespace Match3 {

void JewelDownLogic::Init(GameField& board) {
    // TODO(down items): read the level's down-item element, count the items on the board, place
    // the exit arrows and switch on when the level uses down items.
    gf = &board;
}

void JewelDownLogic::AddDownArrows() {
    // TODO(down items): place an arrow at every exit cell.
}

bool JewelDownLogic::CanSpawn() const {
    // TODO(down items): the spawn rule of the level's down-item element.
    return false;
}

void JewelDownLogic::CheckAll() {
    if (!isActive || !gf) return;
    // TODO(down items): CheckDown for every cell from the last to the first.
}

bool JewelDownLogic::CheckDown(Index index) {
    // TODO(down items): take a down item off the board at an exit cell.
    return false;
}

void JewelDownLogic::OnSpawn() {
    countDestroyJewels = 0;
    ++numSpawn;
    ++curNum;
}

void JewelDownLogic::OnDown() {
    --curNum;
    // TODO(down items): statistic DownElem + 1 and the sound of an item leaving.
}

}  // namespace Match3
