// The obstacles that take several hits: pizza and extra-moves tiles, the apple box, the growing
// obstacle and the nut and cookie pieces, each a stage a hit; and the growing obstacle's choice of
// the pieces it spreads to.
#include "board/GameField.h"

#include "board/effects/FxManager.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "match3/actions/JewelAction.h"
#include "match3/level/Level.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/obstacles/AppleController.h"
#include "match3/obstacles/GrowingController.h"
#include "match3/obstacles/Tile.h"

#include <algorithm>
#include <vector>

namespace {

using Match3::CellFlag;
using Match3::MatchType;
using C = Match3::Match3Constants;

/// Moves a broken MoreStep tile gives.
constexpr int kMoreSteps = 5;

}  // namespace

// The Match3::Tile component counts the hits, and only the hit that kills it removes the layer and
// pays out. A missing or already dead tile ends the call early, so one tile pays once.
void GameField::DamageTile(int itr, CellFlag flag) {
    tartlet::Object* tileObject = GetTile(itr, flag);
    Match3::Tile* tile = tileObject ? tileObject->GetComponent<Match3::Tile>() : nullptr;
    if (!tile || tile->isDeath()) return;
    tile->Damage();
    if (!tile->isDeath()) return;
    // A dead tile goes even from a busy cell: left there, every later hit would fire its bomb or
    // pay its moves again.
    DestroyTile(itr, flag);
    // The layer is gone by now and its tile with it, so from here on only itr and flag may be
    // used, not tile.
    if (flag == CellFlag::Pizza) {
        if (m3Logic) m3Logic->AddApplyBonus(itr, Match3::BonusType::PizzaBomb);
    } else if (flag == CellFlag::MoreStep) {
        Level* level = Level::current.get();
        if (level) level->AddSteps(kMoreSteps);
        // Broken in the winning move's cascade, the moves must not cancel the end of the level.
        if (!level || !level->isCompleteAllReq()) object().SendMessage("ResumeGame");
    }
}

// Any cell of a box may be hit: GetAppleBox leads to the one component on the anchor, so hits on
// different cells add up. No layer goes until that component reports its death.
void GameField::DamageAppleBox(int itr, CellFlag flag) {
    const int anchor = GetAppleBox(itr);
    tartlet::Object* boxTile = anchor != -1 ? GetTile(anchor, CellFlag::AppleBox) : nullptr;
    AppleController* box = boxTile ? boxTile->GetComponent<AppleController>() : nullptr;
    if (!box) return;
    box->Damage();
    GameStatistic::DestroyTile(flag);
    if (!box->isDeath()) return;
    // Copied first, because the component goes away with its tile on the next line.
    const std::vector<int> cells = box->GetItrApples();
    // The box must go before its apples: removing an Apple layer locks its cell, the anchor
    // included, and OnDestroyTile would then refuse the box on the locked anchor.
    OnDestroyTile(anchor, CellFlag::AppleBox, false, false);
    for (int cell : cells) OnDestroyTile(cell, flag, false, false);
}

// With curHP 2, the first hit leaves 1 and only changes the picture; the second reaches 0 and
// removes the layer, from which OnDestroyTile starts the spread. The limit to bonus hits is kept
// by OnMatchJewel, not here.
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

// Each bonus hit takes one grade, so a NUT3 needs three: to NUT2, to NUT1, then gone. If a layer
// removed earlier in the same hit has locked the cell, as a brick does, the nut is spared.
void GameField::DamageNut(int itr, Match3::MatchType matchType) {
    if (matchType != MatchType::Bonus || field->IsLock(itr)) return;
    Jewel* piece = GetJewel(itr);
    if (!piece) return;
    const int type = piece->type;
    if (type == C::NUT3 || type == C::NUT2) {
        // The lock stops a second hit from taking another grade until _UnlockCell frees the cell,
        // here without a match check.
        field->SetLock(itr, true);
        Fx::FxManager::OnJewelDestroy(*piece);
        ReplaceType(itr, type == C::NUT3 ? C::NUT2 : C::NUT1);
        StartRoutine(_UnlockCell(itr, 0, false));
    } else if (type == C::NUT1) {
        Fx::FxManager::lastDestroyPos = piece->object().position();
        field->SetLock(itr, true);
        Fx::FxManager::OnJewelDestroy(*piece);
        // No unlock is started for the last grade: the cell stays locked when the removal is
        // queued.
        if (m3Logic) {
            m3Logic->AddAction<Match3::DestroyJewelAction>(Match3::Match3Logic::kDestroyTime, itr, &piece->object());
        }
        GameStatistic::SendVar(StatID::MatchJewelNut, 1);
    }
}

// Two stages, and unlike a nut it yields to ordinary matches too. A cookie beside several matched
// cells is reached once for each, but the first hit locks it and the others return at once.
void GameField::DamageCookie(int itr, Match3::MatchType /*matchType*/) {
    if (field->IsLock(itr)) return;
    Jewel* piece = GetJewel(itr);
    if (!piece) return;
    if (piece->type == C::FIRST_JEWEL_COOKIE) {
        field->SetLock(itr, true);
        GameSounds::PlayCookieFierst();
        Fx::FxManager::OnJewelDestroy(*piece);
        ReplaceType(itr, C::NEXT_JEWEL_COOKIE);
        StartRoutine(_UnlockCell(itr, 0, false));
    } else if (piece->type == C::NEXT_JEWEL_COOKIE) {
        Fx::FxManager::lastDestroyPos = piece->object().position();
        field->SetLock(itr, true);
        GameSounds::PlayCookieNext();
        Fx::FxManager::OnJewelDestroy(*piece);
        if (m3Logic) {
            m3Logic->AddAction<Match3::DestroyJewelAction>(Match3::Match3Logic::kDestroyTime, itr, &piece->object());
        }
        GameStatistic::SendMatchCookie();
    }
}

// The old piece leaves the board here, so callers play its effect first and must not use their
// pointer afterwards.
Jewel* GameField::ReplaceType(int itr, int jewelType) {
    RemoveJewel(itr);
    return AddJewel(itr, jewelType);
}

// Searches backwards from a covered cell to the anchor of its 2 by 2 box. For cell (4,5) it tries
// (4,5), (4,4), (3,5) and (3,4), so a box anchored at (3,4) is found last; -1 means no box.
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

int GameField::GetRandomItr(int filterType) {
    std::vector<int> candidates;
    std::vector<int> ofColour;
    for (int colour = 0; colour <= C::LAST_COLOR_TYPE; ++colour) {
        field->GetIndexesByType(colour, ofColour);
        candidates.insert(candidates.end(), ofColour.begin(), ofColour.end());
    }
    // Draws without putting back: a refused cell is erased, so the loop ends after at most one try
    // per candidate, with -1 when none fits.
    while (!candidates.empty()) {
        const auto pick = static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(candidates.size())));
        const int itr = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (CanUseCellForSpread(itr, filterType)) return itr;
    }
    return -1;
}

// Pieces already of the filter type are refused, since spreading to them would change nothing; so
// are bombs, bonuses, pieces being destroyed and busy or hidden cells.
bool GameField::CanUseCellForSpread(int itr, int filterType) {
    const Jewel* piece = GetJewel(itr);
    if (!piece || piece->type == filterType || piece->isActiveBomb || piece->isBonus() || piece->isDestroy)
        return false;
    if (field->IsState(itr, CellFlag::Hidden) || field->IsLock(itr)) return false;
    return field->CanUseCell(itr);
}
