// The cell-damage rules of the board view: what a hit does to the layers of a cell and of its
// neighbours, the removal of one layer, the hit points of multi-hit obstacles and the short lock
// of a cell after a layer went.
#include "board/GameField.h"

#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

void GameField::OnMatchJewel(int itr, Match3::MatchType matchType, bool useItem, bool canCheckNext,
                             bool destroyNeighboursAdditional) {
    // TODO(cell damage): the strongest layer of the cell takes the hit, then nuts, cookies and the
    // neighbour rules.
}

void GameField::OnDestroyTile(int itr, CellFlag flag, bool useItem, bool ignoreLocks) {
    // TODO(cell damage): sound, score, effect and statistic of the layer, and what its removal
    // entails; until then only the layer goes.
    if (!ignoreLocks && field->IsLock(itr)) return;
    RemoveTile(itr, flag);
}

void GameField::DestroyTile(int itr, CellFlag flag) {
    OnDestroyTile(itr, flag, false, true);
}

void GameField::DamageTile(int itr, CellFlag flag) {
    // TODO(cell damage): one hit point of a pizza or extra-moves tile.
}

void GameField::DamageAppleBox(int itr, CellFlag flag) {
    // TODO(cell damage): one apple of the box.
}

void GameField::DamageGrowing(int itr, CellFlag flag) {
    // TODO(cell damage): one hit of a growing obstacle.
}

void GameField::DamageNut(int itr, Match3::MatchType matchType) {
    // TODO(cell damage): the next nut stage.
}

void GameField::DamageCookie(int itr, Match3::MatchType matchType) {
    // TODO(cell damage): the next cookie stage.
}

Jewel* GameField::ReplaceType(int itr, int jewelType) {
    RemoveJewel(itr);
    return AddJewel(itr, jewelType);
}

tartlet::Routine GameField::_UnlockCell(int itr, float time, bool check) {
    // TODO(cell damage): keep the cell busy for `time`, then free it and match-test it.
    co_return;
}

int GameField::GetAppleBox(int itr) const {
    if (!field->IsValidItr(itr)) return -1;
    const Match3::Index index = field->ItrToIndex(itr);
    const Match3::Index candidates[] = {
        index, {index.i, index.j - 1}, {index.i - 1, index.j}, {index.i - 1, index.j - 1}};
    for (const Match3::Index& candidate : candidates) {
        if (field->IsState(candidate, CellFlag::AppleBox)) return field->IndexToItr(candidate);
    }
    return -1;
}

void GameField::GrowingExplodeEffect(int itr) {
    OnDestroyTile(itr, CellFlag::GrowingByBomb, true, false);
}

int GameField::GetRandomItr(int filterType) {
    // TODO(cell damage): a random target of the growing obstacle's spread.
    return -1;
}

bool GameField::CanUseCellForSpread(int itr, int filterType) {
    // TODO(cell damage): whether the spread may take the cell.
    return false;
}
