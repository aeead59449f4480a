// The removal of one layer of a cell: its sound, score, effect and statistic, then what its going
// entails (a short lock of the cell, the growing obstacle's spread, the basket run, a last Nut
// layer going too), and the routine that frees a cell after its lock.
#include "board/GameField.h"

#include "board/effects/FxManager.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "match3/actions/JewelAction.h"
#include "match3/baskets/ApplyBasketAction.h"
#include "match3/baskets/BasketData.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/obstacles/ApplyGrowingAction.h"
#include "match3/obstacles/GrowingController.h"
#include "match3/spread/JellyController.h"

namespace {

using Match3::CellFlag;

/// Points for a removed layer.
constexpr int kTileScore = 60;
/// Seconds a cell stays busy after most layers go.
constexpr float kShortLock = 0.1f;

}  // namespace

void GameField::OnDestroyTile(int itr, CellFlag flag, bool useItem, bool ignoreLocks) {
    if (!field->IsValidItr(itr)) return;
    if (!ignoreLocks && field->IsLock(itr)) return;
    tartlet::Object* tile = GetTile(itr, flag);
    if (flag != CellFlag::Basket) {
        GameSounds::DestroyTile(flag);
        if (m3Logic) m3Logic->SendScore(kTileScore, itr);
        if (tile) Fx::FxManager::DestroyTile(*tile, flag);
    }
    if (flag == CellFlag::Apple) {
        // The box counts its hits instead (DamageAppleBox).
        RemoveTile(itr, flag);
        field->SetLock(itr, true);
        StartRoutine(_UnlockCell(itr, kShortLock, false));
        return;
    }
    GameStatistic::DestroyTile(flag);
    // The growing obstacle's tile goes back to the pool with its layer; its spread needs it first.
    GrowingController* growing =
        flag == CellFlag::GrowingByBomb && tile ? tile->GetComponent<GrowingController>() : nullptr;
    RemoveTile(itr, flag);

    auto lockFor = [&](float seconds, bool check) {
        field->SetLock(itr, true);
        StartRoutine(_UnlockCell(itr, seconds, check));
    };
    switch (flag) {
    case CellFlag::Lock:
        if (!useItem) lockFor(0, true);
        break;
    case CellFlag::Lock2:
        if (!useItem) lockFor(0, false);
        break;
    case CellFlag::Gift: lockFor(kShortLock, true); break;
    case CellFlag::Gift2:
    case CellFlag::Brick:
    case CellFlag::Brick2:
    case CellFlag::Brick3:
    case CellFlag::DestroyingByBomb:
    case CellFlag::Toster: lockFor(kShortLock, false); break;
    case CellFlag::Syrup: lockFor(0, true); break;
    case CellFlag::Jelly:
        if (JellyController::inst) JellyController::inst->Remove(itr);
        Fx::FxManager::lastDestroyPos = IndexToGlobalPoint(field->ItrToIndex(itr));
        if (field->IsState(itr, CellFlag::Cherry)) OnDestroyTile(itr, CellFlag::Cherry, false, true);
        lockFor(0, true);
        break;
    case CellFlag::Jelly2:
    case CellFlag::Jelly3: lockFor(0, false); break;
    case CellFlag::GrowingByBomb:
        if (useItem) break;
        field->SetLock(itr, true);
        if (growing && m3Logic) {
            Match3::ApplyGrowingAction::Start(*m3Logic, itr, *growing);
        } else {
            StartRoutine(_UnlockCell(itr, 0, false));
        }
        break;
    case CellFlag::Basket:
        field->SetLock(itr, true);
        if (m3Logic && !BasketData::ItrWayPoints.empty()) {
            BasketData::Executing = true;
            Match3::ApplyBasketAction::Start(*m3Logic);
        } else {
            StartRoutine(_UnlockCell(itr, 0, false));
        }
        break;
    default:
        if (flag != CellFlag::Nut && field->IsStateOnly(itr, CellFlag::Nut)) {
            OnDestroyTile(itr, CellFlag::Nut, false, false);
        }
        break;
    }
}

void GameField::DestroyTile(int itr, CellFlag flag) {
    OnDestroyTile(itr, flag, false, true);
}

tartlet::Routine GameField::_UnlockCell(int itr, float time, bool check) {
    co_await tartlet::Seconds(time);
    // A bare wait, so that the engine runs its gravity pass in the next frame.
    if (m3Logic && !m3Logic->haveActions()) m3Logic->AddAction<Match3::TimeJewelAction>(0.0f);
    if (!field->IsValidItr(itr)) co_return;
    field->SetLock(itr, false);
    if (check && m3Logic) m3Logic->checkMatchList.Add(itr);
    if (field->IsStateOnly(itr, CellFlag::Nut)) OnDestroyTile(itr, CellFlag::Nut, false, false);
}

void GameField::GrowingExplodeEffect(int itr) {
    OnDestroyTile(itr, CellFlag::GrowingByBomb, true, false);
}
