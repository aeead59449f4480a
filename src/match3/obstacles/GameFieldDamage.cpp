// The cell-damage rules of the board view: what a hit does to the layers of a cell and of its
// neighbours. The removal of one layer is in GameFieldLayers.cpp, the obstacles of several hits in
// GameFieldDamageTiles.cpp.
//
// A hit takes the strongest layer of its cell (a grade at a time), then damages a nut or cookie
// piece there, then, when the cell held a piece, touches each orthogonal neighbour. A layer that
// goes may make its cell busy for a moment; while busy, hits leave the cell's layers alone (only
// DestroyTile removes them), so one hit removes at most one lock-causing layer of a cell.
#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/sound/GameSounds.h"

#include "match3/actions/JewelAction.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/obstacles/TosterController.h"
#include "match3/spread/ChocolateSyrupController.h"
#include "match3/spread/HoneyController.h"

#include <initializer_list>
#include <vector>

namespace {

using Match3::CellFlag;
using Match3::MatchType;
using C = Match3::Match3Constants;

void DamageNeighbour(GameField& gf, int hitType, int itr, MatchType matchType, bool destroyNeighboursAdditional);

}  // namespace

void GameField::OnMatchJewel(int itr, Match3::MatchType matchType, bool useItem, bool canCheckNext,
                             bool destroyNeighboursAdditional) {
    if (!field->IsValidItr(itr)) return;
    const bool bonus = matchType == MatchType::Bonus;
    if (field->IsHaveState(itr)) {
        const glm::vec3 point = IndexToGlobalPoint(field->ItrToIndex(itr));
        if (field->IsState(itr, CellFlag::Bee)) OnDestroyTile(itr, CellFlag::Bee, false, false);
        // The spreading layers' own lists follow only when the layer really goes: a busy cell
        // keeps its layer, and its cell must stay in the list.
        if (field->IsState(itr, CellFlag::Honey) && !field->IsState(itr, CellFlag::Lock) && !field->IsLock(itr)) {
            Fx::FxManager::lastDestroyPos = point;
            if (HoneyController::inst) HoneyController::inst->RemoveHoney(itr, matchType);
            OnDestroyTile(itr, CellFlag::Honey, false, false);
        }
        if (field->IsState(itr, CellFlag::Syrup) && !field->IsLock(itr)) {
            if (Match3::ChocolateSyrupController::inst)
                Match3::ChocolateSyrupController::inst->RemoveChocolate(itr, matchType);
            OnDestroyTile(itr, CellFlag::Syrup, false, false);
        }

        auto remove = [&](CellFlag layer) { OnDestroyTile(itr, layer, useItem, false); };
        auto downgrade = [&](CellFlag from, CellFlag to) {
            Fx::FxManager::lastDestroyPos = point;
            // The lower grade comes only when the higher one really went.
            OnDestroyTile(itr, from, useItem, false);
            if (to != CellFlag::None && !field->IsState(itr, from)) AddTile(itr, to);
        };
        if (field->IsState(itr, CellFlag::Gift2)) {
            remove(CellFlag::Gift2);
        } else if (field->IsState(itr, CellFlag::Gift)) {
            remove(CellFlag::Gift);
        } else if (field->IsState(itr, CellFlag::Lock2)) {
            remove(CellFlag::Lock2);
            return;  // a lock takes the whole hit: no nut, cookie or neighbour
        } else if (field->IsState(itr, CellFlag::Lock)) {
            remove(CellFlag::Lock);
            return;
        } else if (field->IsState(itr, CellFlag::Freeze)) {
            remove(CellFlag::Freeze);
        } else if (field->IsState(itr, CellFlag::Brick3)) {
            remove(CellFlag::Brick3);
        } else if (field->IsState(itr, CellFlag::Brick2)) {
            remove(CellFlag::Brick2);
        } else if (field->IsState(itr, CellFlag::Brick)) {
            Fx::FxManager::lastDestroyPos = point;
            remove(CellFlag::Brick);
        } else if (field->IsState(itr, CellFlag::Pizza)) {
            DamageTile(itr, CellFlag::Pizza);
        } else if (field->IsState(itr, CellFlag::MoreStep)) {
            DamageTile(itr, CellFlag::MoreStep);
        } else if (field->IsState(itr, CellFlag::Toster)) {
            // Toasters take the hits that damage a pizza.
            if (TosterController::inst) TosterController::inst->MatchToster(itr);
        } else if (field->IsState(itr, CellFlag::Backing3)) {
            remove(CellFlag::Backing3);
        } else if (field->IsState(itr, CellFlag::Backing2)) {
            remove(CellFlag::Backing2);
        } else if (field->IsState(itr, CellFlag::Backing)) {
            remove(CellFlag::Backing);
        } else if (field->IsState(itr, CellFlag::Apple)) {
            DamageAppleBox(itr, CellFlag::Apple);
        } else if (field->IsState(itr, CellFlag::GrowingByBomb)) {
            if (bonus) DamageGrowing(itr, CellFlag::GrowingByBomb);
        } else if (field->IsState(itr, CellFlag::DestroyingByBomb)) {
            if (bonus) remove(CellFlag::DestroyingByBomb);
        } else if (bonus && field->IsState(itr, CellFlag::Jelly3)) {
            remove(CellFlag::Jelly3);
        } else if (bonus && field->IsState(itr, CellFlag::Jelly2)) {
            remove(CellFlag::Jelly2);
        } else if (bonus && field->IsState(itr, CellFlag::Jelly)) {
            remove(CellFlag::Jelly);
        } else if (bonus && field->IsState(itr, CellFlag::Cats3)) {
            downgrade(CellFlag::Cats3, CellFlag::Cats2);
        } else if (bonus && field->IsState(itr, CellFlag::Cats2)) {
            downgrade(CellFlag::Cats2, CellFlag::Cats);
        } else if (bonus && field->IsState(itr, CellFlag::Cats)) {
            downgrade(CellFlag::Cats, CellFlag::None);
        }
    }
    DamageNut(itr, matchType);
    DamageCookie(itr, matchType);
    if (!canCheckNext) return;

    std::vector<int> next;
    field->GetNext(itr, next);
    const int hitType = field->GetType(itr);
    for (int neighbour : next) DamageNeighbour(*this, hitType, neighbour, matchType, destroyNeighboursAdditional);
}

namespace {

/// The neighbour rules: what a hit does to one orthogonal neighbour of its cell.
void DamageNeighbour(GameField& gf, int hitType, int itr, MatchType matchType, bool destroyNeighboursAdditional) {
    Match3::Field* field = gf.field.get();
    if (field->IsState(itr, CellFlag::Hidden)) return;
    const bool bonus = matchType == MatchType::Bonus;
    auto firstOf = [&](std::initializer_list<CellFlag> layers) {
        for (CellFlag layer : layers) {
            if (field->IsState(itr, layer)) return layer;
        }
        return CellFlag::None;
    };
    if (bonus && destroyNeighboursAdditional) {
        const CellFlag grade = firstOf(
            {CellFlag::Brick3, CellFlag::Brick2, CellFlag::Brick, CellFlag::Jelly3, CellFlag::Jelly2, CellFlag::Jelly});
        if (grade != CellFlag::None) {
            gf.OnDestroyTile(itr, grade, false, false);
            return;
        }
        if (field->IsState(itr, CellFlag::Apple)) {
            gf.DamageAppleBox(itr, CellFlag::Apple);
            return;
        }
        gf.DamageCookie(itr, matchType);
    } else if (!bonus) {
        const CellFlag cover =
            firstOf({CellFlag::Jelly3, CellFlag::Jelly2, CellFlag::Jelly, CellFlag::Gift2, CellFlag::Gift});
        if (cover != CellFlag::None) {
            gf.OnDestroyTile(itr, cover, false, false);
            return;
        }
        gf.DamageCookie(itr, matchType);
    }

    const bool garbage = field->GetType(itr) == C::GARBAJE_TYPE && !field->IsLock(itr);
    if (!garbage && !field->IsHaveState(itr)) return;
    if (field->IsState(itr, CellFlag::Syrup) && C::IsColor(hitType) && !field->IsState(itr, CellFlag::Lock) &&
        !field->IsLock(itr)) {
        if (Match3::ChocolateSyrupController::inst)
            Match3::ChocolateSyrupController::inst->RemoveChocolate(itr, matchType);
        gf.OnDestroyTile(itr, CellFlag::Syrup, false, false);
    }
    if (garbage) {
        if (Jewel* piece = gf.GetJewel(itr); piece && gf.m3Logic) {
            Fx::FxManager::OnJewelDestroy(*piece);
            gf.m3Logic->AddAction<Match3::DestroyJewelAction>(Match3::Match3Logic::kDestroyTime, itr, &piece->object());
            field->SetLock(itr, true);
        }
        return;
    }
    for (CellFlag brick : {CellFlag::Brick3, CellFlag::Brick2, CellFlag::Brick}) {
        if (!field->IsState(itr, brick)) continue;
        if (bonus) return;  // bricks beside a bonus hit stay
        if (brick == CellFlag::Brick) Fx::FxManager::lastDestroyPos = gf.IndexToGlobalPoint(field->ItrToIndex(itr));
        gf.OnDestroyTile(itr, brick, false, false);
        return;
    }
    if (field->IsState(itr, CellFlag::Pizza)) {
        gf.DamageTile(itr, CellFlag::Pizza);
    } else if (field->IsState(itr, CellFlag::MoreStep)) {
        gf.DamageTile(itr, CellFlag::MoreStep);
    } else if (field->IsState(itr, CellFlag::Toster)) {
        if (TosterController::inst) TosterController::inst->MatchToster(itr);
    } else if (field->IsState(itr, CellFlag::Apple) && !bonus) {
        gf.DamageAppleBox(itr, CellFlag::Apple);
    }
}

}  // namespace
