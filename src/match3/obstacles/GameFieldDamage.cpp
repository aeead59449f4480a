// The cell-damage rules of the board view: what a hit does to the layers of a cell and of its
// neighbours, the removal of one layer, the hit points of multi-hit obstacles and the short lock
// of a cell after a layer went.
//
// A hit takes the strongest layer of its cell (a grade at a time), then damages a nut or cookie
// piece there, then, when the cell held a piece, touches each orthogonal neighbour. A layer that
// goes may make its cell busy for a moment; while busy, hits leave the cell's layers alone (only
// DestroyTile removes them), so one hit removes at most one lock-causing layer of a cell.
#include "board/GameField.h"

#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "match3/actions/JewelAction.h"
#include "match3/baskets/ApplyBasketAction.h"
#include "match3/baskets/BasketData.h"
#include "match3/level/Level.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/obstacles/AppleController.h"
#include "match3/obstacles/ApplyGrowingAction.h"
#include "match3/obstacles/GrowingController.h"
#include "match3/obstacles/ObstacleFx.h"
#include "match3/obstacles/Tile.h"
#include "match3/obstacles/TosterController.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

using Match3::CellFlag;
using Match3::MatchType;
using C = Match3::Match3Constants;

/// Moves a broken MoreStep tile gives.
constexpr int kMoreSteps = 5;
/// Points for a removed layer.
constexpr int kTileScore = 60;
/// Seconds a cell stays busy after most layers go.
constexpr float kShortLock = 0.1f;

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
            Match3::ObstacleFx::lastDestroyPos = point;
            // TODO(honey): HoneyController::RemoveHoney(itr, matchType) once the honey rules exist.
            OnDestroyTile(itr, CellFlag::Honey, false, false);
        }
        if (field->IsState(itr, CellFlag::Syrup) && !field->IsLock(itr)) {
            // TODO(syrup): ChocolateSyrupController::RemoveChocolate(itr, matchType) once it exists.
            OnDestroyTile(itr, CellFlag::Syrup, false, false);
        }

        auto remove = [&](CellFlag layer) { OnDestroyTile(itr, layer, useItem, false); };
        auto downgrade = [&](CellFlag from, CellFlag to) {
            Match3::ObstacleFx::lastDestroyPos = point;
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
            Match3::ObstacleFx::lastDestroyPos = point;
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
        // TODO(syrup): ChocolateSyrupController::RemoveChocolate(itr, matchType) once it exists.
        gf.OnDestroyTile(itr, CellFlag::Syrup, false, false);
    }
    if (garbage) {
        if (Jewel* piece = gf.GetJewel(itr); piece && gf.m3Logic) {
            piece->isDestroy = true;  // TODO(effects): the garbage's removal look (OnJewelDestroy)
            gf.m3Logic->AddAction<Match3::DestroyJewelAction>(Match3::Match3Logic::kDestroyTime, itr, &piece->object());
            field->SetLock(itr, true);
        }
        return;
    }
    for (CellFlag brick : {CellFlag::Brick3, CellFlag::Brick2, CellFlag::Brick}) {
        if (!field->IsState(itr, brick)) continue;
        if (bonus) return;  // bricks beside a bonus hit stay
        if (brick == CellFlag::Brick)
            Match3::ObstacleFx::lastDestroyPos = gf.IndexToGlobalPoint(field->ItrToIndex(itr));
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

void GameField::OnDestroyTile(int itr, CellFlag flag, bool useItem, bool ignoreLocks) {
    if (!field->IsValidItr(itr)) return;
    if (!ignoreLocks && field->IsLock(itr)) return;
    tartlet::Object* tile = GetTile(itr, flag);
    if (flag != CellFlag::Basket) {
        GameSounds::DestroyTile(flag);
        if (m3Logic) m3Logic->SendScore(kTileScore, itr);
        if (tile) Match3::ObstacleFx::DestroyTile(*this, *tile, flag);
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
        // TODO(jelly): JellyController::Remove(itr) once the jelly rules exist.
        Match3::ObstacleFx::lastDestroyPos = IndexToGlobalPoint(field->ItrToIndex(itr));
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

void GameField::DamageTile(int itr, CellFlag flag) {
    tartlet::Object* tileObject = GetTile(itr, flag);
    Match3::Tile* tile = tileObject ? tileObject->GetComponent<Match3::Tile>() : nullptr;
    if (!tile || tile->isDeath()) return;
    tile->Damage();
    if (!tile->isDeath()) return;
    // A dead tile goes even from a busy cell: left there, every later hit would fire its bomb or
    // pay its moves again.
    DestroyTile(itr, flag);
    if (flag == CellFlag::Pizza) {
        if (m3Logic) m3Logic->AddApplyBonus(itr, Match3::BonusType::PizzaBomb);
    } else if (flag == CellFlag::MoreStep) {
        Level* level = Level::current.get();
        if (level) level->AddSteps(kMoreSteps);
        // Broken in the winning move's cascade, the moves must not cancel the end of the level.
        if (!level || !level->isCompleteAllReq()) object().SendMessage("ResumeGame");
    }
}

void GameField::DamageAppleBox(int itr, CellFlag flag) {
    const int anchor = GetAppleBox(itr);
    tartlet::Object* boxTile = anchor != -1 ? GetTile(anchor, CellFlag::AppleBox) : nullptr;
    AppleController* box = boxTile ? boxTile->GetComponent<AppleController>() : nullptr;
    if (!box) return;
    box->Damage();
    GameStatistic::DestroyTile(flag);
    if (!box->isDeath()) return;
    const std::vector<int> cells = box->GetItrApples();
    OnDestroyTile(anchor, CellFlag::AppleBox, false, false);
    for (int cell : cells) OnDestroyTile(cell, flag, false, false);
}

void GameField::DamageGrowing(int itr, CellFlag flag) {
    tartlet::Object* tile = GetTile(itr, flag);
    GrowingController* growing = tile ? tile->GetComponent<GrowingController>() : nullptr;
    if (!growing) return;
    growing->curHP(std::max(growing->curHP() - 1, 0));
    growing->RefreshGr();
    if (growing->curHP() == 0 && !growing->captured) {
        growing->captured = true;
        OnDestroyTile(itr, CellFlag::GrowingByBomb, false, false);
    }
}

void GameField::DamageNut(int itr, Match3::MatchType matchType) {
    if (matchType != MatchType::Bonus || field->IsLock(itr)) return;
    Jewel* piece = GetJewel(itr);
    if (!piece) return;
    const int type = piece->type;
    if (type == C::NUT3 || type == C::NUT2) {
        field->SetLock(itr, true);
        // TODO(effects): the nut's removal look (Fx::FxManager::OnJewelDestroy).
        ReplaceType(itr, type == C::NUT3 ? C::NUT2 : C::NUT1);
        StartRoutine(_UnlockCell(itr, 0, false));
    } else if (type == C::NUT1) {
        Match3::ObstacleFx::lastDestroyPos = piece->object().position();
        field->SetLock(itr, true);
        piece->isDestroy = true;  // TODO(effects): the nut's removal look
        if (m3Logic) {
            m3Logic->AddAction<Match3::DestroyJewelAction>(Match3::Match3Logic::kDestroyTime, itr, &piece->object());
        }
        GameStatistic::SendVar(StatID::MatchJewelNut, 1);
    }
}

void GameField::DamageCookie(int itr, Match3::MatchType /*matchType*/) {
    if (field->IsLock(itr)) return;
    Jewel* piece = GetJewel(itr);
    if (!piece) return;
    if (piece->type == C::FIRST_JEWEL_COOKIE) {
        field->SetLock(itr, true);
        GameSounds::PlayCookieFierst();
        // TODO(effects): the cookie's removal look (Fx::FxManager::OnJewelDestroy).
        ReplaceType(itr, C::NEXT_JEWEL_COOKIE);
        StartRoutine(_UnlockCell(itr, 0, false));
    } else if (piece->type == C::NEXT_JEWEL_COOKIE) {
        Match3::ObstacleFx::lastDestroyPos = piece->object().position();
        field->SetLock(itr, true);
        GameSounds::PlayCookieNext();
        piece->isDestroy = true;  // TODO(effects): the cookie's removal look
        if (m3Logic) {
            m3Logic->AddAction<Match3::DestroyJewelAction>(Match3::Match3Logic::kDestroyTime, itr, &piece->object());
        }
        GameStatistic::SendMatchCookie();
    }
}

Jewel* GameField::ReplaceType(int itr, int jewelType) {
    RemoveJewel(itr);
    return AddJewel(itr, jewelType);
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
    std::vector<int> candidates;
    std::vector<int> ofColour;
    for (int colour = 0; colour <= C::LAST_COLOR_TYPE; ++colour) {
        field->GetIndexesByType(colour, ofColour);
        candidates.insert(candidates.end(), ofColour.begin(), ofColour.end());
    }
    while (!candidates.empty()) {
        const auto pick = static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(candidates.size())));
        const int itr = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (CanUseCellForSpread(itr, filterType)) return itr;
    }
    return -1;
}

bool GameField::CanUseCellForSpread(int itr, int filterType) {
    const Jewel* piece = GetJewel(itr);
    if (!piece || piece->type == filterType || piece->isActiveBomb || piece->isBonus() || piece->isDestroy)
        return false;
    if (field->IsState(itr, CellFlag::Hidden) || field->IsLock(itr)) return false;
    return field->CanUseCell(itr);
}
