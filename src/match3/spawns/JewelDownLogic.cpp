/*
 * Follows the down items from entry to exit by a few counters. Init counts the items on the board
 * and loads the limits, CanSpawn only reads the counters, and OnSpawn, OnDestroyJewel and OnDown
 * move them, so each event must be reported once. `curNum` is the items on the board now,
 * `numSpawn` the total so far with the starting ones included. CanValidDownCell is the one exit
 * test, shared by CheckDown and the arrows.
 */
#include "match3/spawns/JewelDownLogic.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/pool/Spawner.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Object.h"
#include "match3/actions/JewelAction.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace Match3 {
namespace {

/// The arrow's turn about z by the cell's wind: down, up, right, left.
constexpr float kArrowTurn[] = {0, 180, 90, 270};

}  // namespace

void JewelDownLogic::Init(GameField& board, const Settings& settings) {
    gf = &board;
    std::vector<int> onBoard;
    board.field->GetIndexesByType(Match3Constants::JEWEL_DOWN_TYPE, onBoard);
    const int count = static_cast<int>(onBoard.size());
    need = settings.need;
    countDestroyJewels = 0;
    if (need > 0) {
        numDJByS = settings.num;
        minNum = settings.min;
        // With need 5 and max 0, up to 5 items may be on the board together.
        maxNum = settings.max != 0 ? settings.max : need;
        // Items laid with the level count as spawned: with need 5 and 2 on the board, only 3 more
        // may enter.
        curNum = numSpawn = count;
        maxNumSpawn = need;
    } else {
        // With `maxNumSpawn` at 0 CanSpawn refuses, yet items already on the board can still
        // leave, because `isActive` looks at their count too.
        numDJByS = minNum = maxNum = maxNumSpawn = numSpawn = 0;
        curNum = count;
    }
    isActive = count > 0 || need > 0;
    if (isActive) {
        AddDownArrows();
    } else {
        ClearArrows();
    }
}

void JewelDownLogic::Init(GameField& board) {
    Settings settings;
    if (const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr) {
        settings = {level->GetRequirementNeed(kGoal), level->jd.min, level->jd.max, level->jd.num};
    }
    Init(board, settings);
}

void JewelDownLogic::ClearArrows() {
    for (const auto& arrow : downOutlineList) {
        if (arrow) Spawner::Destroy(arrow.get());
    }
    downOutlineList.clear();
}

void JewelDownLogic::AddDownArrows() {
    // The old arrows go first, so a repeated call leaves no doubles, and a level without the goal
    // ends up with none.
    ClearArrows();
    if (need <= 0 || !gf || !Spawner::inst()) return;
    const Field& field = *gf->field;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        const auto& shown = field.shownScreenCells;
        // An empty shown list means no restriction: the whole board is searched for exits.
        if (!shown.empty() && std::find(shown.begin(), shown.end(), itr) == shown.end()) continue;
        const Index index = field.ItrToIndex(itr);
        if (!CanValidDownCell(index)) continue;
        tartlet::Object* arrow = Fx::FxManager::Create(kArrowAsset, &gf->object());
        if (!arrow) return;
        arrow->localPosition(gf->IndexToWorldPoint(index));
        arrow->localEuler({0, 0, kArrowTurn[static_cast<int>(field.GetCell(itr)->windType)]});
        downOutlineList.push_back(arrow);
    }
}

bool JewelDownLogic::CanSpawn() const {
    if (!isActive || maxNumSpawn == 0 || numSpawn >= maxNumSpawn || curNum >= maxNum) return false;
    // Below the minimum an item may enter at once. Otherwise more than `numDJByS` pieces must have
    // gone since the last spawn: with 10 set, the 11th destroyed piece opens the way.
    return curNum < minNum || countDestroyJewels > numDJByS;
}

void JewelDownLogic::CheckAll() {
    if (!isActive || !gf) return;
    for (int itr = gf->field->numCells() - 1; itr >= 0; --itr) CheckDown(gf->field->ItrToIndex(itr));
}

bool JewelDownLogic::CheckDown(Index index) {
    if (!isActive || !gf || !gf->IsJewelDown(index) || !CanValidDownCell(index)) return false;
    const int itr = gf->field->IndexToItr(index);
    Jewel* piece = gf->GetJewel(itr);
    // An item already on its way out (a second check in the same frame) is not counted twice.
    if (!piece || piece->isDestroy) return false;
    gf->field->SetLock(itr, true);
    // This mark is what the check above reads, so it is set before the slower removal begins.
    piece->isDestroy = true;
    Fx::FxManager::lastDestroyPos = piece->object().position();
    Fx::FxManager::ShrinkAway(piece->object(), Match3Logic::kDestroyTime);
    if (gf->m3Logic) {
        // The action gets the same time as the shrink, so the picture and the removal run side by
        // side.
        gf->m3Logic->AddAction<DestroyJewelAction>(Match3Logic::kDestroyTime, itr, &piece->object());
    }
    // Counted now and not when the action ends, so CanSpawn sees the free place at once.
    OnDown();
    return true;
}

bool JewelDownLogic::CanValidDownCell(Index index) const {
    if (!gf) return false;
    const Field& field = *gf->field;
    const Cell* cell = field.SafeGetCell(index);
    if (!cell) return false;
    // Null when the wind leads to no cell; both tests below accept that.
    const Cell* next = CellExstensions::GetForwardCellWithWind(field, cell);
    return IsEndField(*cell, next) || IsHidden(*cell, next);
}

// Reads `gf` unchecked, as do the two tests below; CanValidDownCell checks it before calling them.
bool JewelDownLogic::IsStepCell(int itr) const {
    return std::find(gf->stepNewItr.begin(), gf->stepNewItr.end(), itr) != gf->stepNewItr.end();
}

bool JewelDownLogic::IsEndField(const Cell& cell, const Cell* next) const {
    const Field& field = *gf->field;
    const int itr = field.IndexToItr(cell.index);
    if (gf->IsCellBlank(itr)) return false;
    if (HasAny(cell.flag, CellFlag::TruePortalEnter | CellFlag::NotDown)) return false;
    // A forward cell that is not Blank means the piece can still travel on, so this is no end.
    if (next && !HasAny(next->flag, CellFlag::Blank)) return false;
    return !IsStepCell(itr);
}

// The forward cell exists but still waits in `stepNewItr`, so the last cell before it serves as an
// exit for now. Once that neighbour leaves the list, this test no longer holds.
bool JewelDownLogic::IsHidden(const Cell& cell, const Cell* next) const {
    if (!next) return false;
    const Field& field = *gf->field;
    return IsStepCell(field.IndexToItr(next->index)) && !IsStepCell(field.IndexToItr(cell.index)) &&
           !HasAny(cell.flag, CellFlag::Blank);
}

void JewelDownLogic::OnSpawn() {
    // The gap to the next item is counted afresh from this spawn.
    countDestroyJewels = 0;
    ++numSpawn;
    ++curNum;
}

void JewelDownLogic::OnDown() {
    // `numSpawn` stays as it is: a departure frees a place under `maxNum` but not under
    // `maxNumSpawn`. With need 3 and max 1, items come one after another until three have entered.
    --curNum;
    GameStatistic::SendVar(StatID::DownElem, 1);
    GameSounds::JewelDown();
}

}  // namespace Match3
