// Matching, scoring and the removal of pieces.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "board/hud/Applause.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Object.h"
#include "match3/actions/JewelAction.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/spawns/JewelDownLogic.h"
#include "pet/anim/AnimationController.h"

#include <algorithm>

namespace Match3 {
namespace {

/// The match pass resolves matches of this many cells first: they make bonus pieces.
constexpr int kBonusMatchCells = 4;
/// Seconds of the removal of a piece hit by a bonus.
constexpr float kBonusDestroyTime = 0.5f;
/// Seconds after a first bomb's blast before the armed double bomb it leaves may fire.
constexpr float kDoubleBonusDelay = 1.0f;
/// Points of a special piece, besides its ordinary points.
constexpr int kSpecialScore = 60;

/// Walks from `from` by (di, dj) while the cells have the tested cell's type, into `run`.
void WalkRun(const Field& field, int from, Index at, int di, int dj, std::vector<int>& run) {
    for (Index next(at.i + di, at.j + dj); field.IsValidIndex(next); next = Index(next.i + di, next.j + dj)) {
        const int itr = field.IndexToItr(next);
        if (!field.CheckType(from, itr)) break;
        run.push_back(itr);
    }
}

}  // namespace

const MatchResult& Match3Logic::_CheckMatch(Index srcIndex) {
    if (!field || !field->CanMatchCell(srcIndex)) return MatchResult::Empty;
    const int itr = field->IndexToItr(srcIndex);
    if (!IsColor(field->GetType(itr))) return MatchResult::Empty;
    MatchResult& result = MatchResult::Helper();
    result.checkItr = itr;
    // Right before left, up before down: the lists keep walking order. Busy cells extend a run.
    WalkRun(*field, itr, srcIndex, 1, 0, result.horizontal);
    WalkRun(*field, itr, srcIndex, -1, 0, result.horizontal);
    WalkRun(*field, itr, srcIndex, 0, -1, result.vertical);
    WalkRun(*field, itr, srcIndex, 0, 1, result.vertical);

    const std::size_t across = result.horizontal.size();
    const std::size_t down = result.vertical.size();
    const bool squarePossible = across >= 1 && across <= 2 && down >= 1 && down <= 2 && !(across == 2 && down == 2);
    if (squarePossible) {
        for (int v : result.vertical) {
            if (!field->IsNext(itr, v)) continue;
            for (int h : result.horizontal) {
                if (!field->IsNext(itr, h)) continue;
                const int diagonal = h + v - itr;
                if (field->CheckType(itr, diagonal)) {
                    result.quadItr = diagonal;
                    return result;
                }
            }
        }
    }
    return result.isMatch() ? result : MatchResult::Empty;
}

bool Match3Logic::CheckMatch(Index srcIndex, bool /*depth*/) {
    const MatchResult& found = _CheckMatch(srcIndex);
    if (!found.isMatch()) return false;
    // A copy into a buffer of the engine: resolving may run other tests on the shared instance.
    _matchScratch = found;
    OnMatchJewels(_matchScratch);
    return true;
}

bool Match3Logic::IsMatch(int itr) {
    return field && field->IsValidItr(itr) && _CheckMatch(field->ItrToIndex(itr)).isMatch();
}

void Match3Logic::CheckMatchElems() {
    // Bonus-making matches first: their cells are busy afterwards and no longer match, so a four
    // is not broken up by a three that shares a cell with it. Walked by position, as resolving may
    // add cells.
    for (int k = 0; k < checkMatchList.size(); ++k) {
        const MatchResult& found = _CheckMatch(field->ItrToIndex(checkMatchList[k]));
        if (found.numMatch() < kBonusMatchCells) continue;
        _matchScratch = found;
        OnMatchJewels(_matchScratch);
        if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayApplauseInGame();
    }
    for (int k = 0; k < checkMatchList.size(); ++k) CheckMatch(field->ItrToIndex(checkMatchList[k]), false);
    checkMatchList.Clear();
}

void Match3Logic::CheckMatchAll() {
    if (field && gf) {
        for (int itr = field->numCells() - 1; itr >= 0; --itr) {
            if (gf->GetJewel(itr)) CheckMatch(field->ItrToIndex(itr), false);
        }
    }
    jdLogic->CheckAll();
}

void Match3Logic::OnMatchJewels(const MatchResult& result) {
    _scoreFunnelItr = result.checkItr;
    const BonusType earned = result.bonusType();
    const std::vector<int>& cells = result.indexes();
    // The bonus piece is made in the first plain piece of the match that no Lock or Jelly holds.
    _gatherScratch.clear();
    if (earned != BonusType::None) {
        for (int itr : cells) {
            Jewel* piece = gf->GetJewel(itr);
            if ((!piece || !piece->isBonus()) && !field->HasAny(itr, CellFlag::Lock | CellFlag::Jelly)) {
                _gatherScratch.push_back(itr);
            }
        }
    }
    const MatchType kind = _gatherScratch.empty() ? MatchType::Normal : MatchType::Colect;
    for (int itr : cells) OnMatchJewel(itr, kind, false, false);
    if (kind == MatchType::Colect) {
        if (Applause::inst) Applause::inst->Matched();
        AddAction<TimeJewelAction>(kDestroyTime, -1);
        // The kind is set before queuing, so that whoever hears of the action sees it whole.
        auto gathering = std::make_shared<CollectBonusAction>(*gf, _gatherScratch, kDestroyTime);
        gathering->bonusType = earned;
        AddAction(std::move(gathering));
    } else if (!cells.empty()) {
        if (Applause::inst) Applause::inst->Matched();
    }
    GameSounds::MatchCombo(result.numMatch(), earned);
    _scoreFunnelItr = -1;
}

void Match3Logic::OnMatchJewel(int itr, MatchType matchType, bool useItem, bool destroyNeighboursAdditional) {
    if (!field || !gf) return;
    if (IsSkipCell(itr)) return;
    if (!field->IsValidItr(itr)) {
        tartlet::Log::Error("OnMatchJewel - itr = {}", itr);
        return;
    }
    // Flights of goal items start where the latest removal happened.
    Fx::FxManager::lastDestroyPos = gf->IndexToGlobalPoint(field->ItrToIndex(itr));
    gf->OnMatchJewel(itr, matchType, useItem, gf->GetJewel(itr) != nullptr, destroyNeighboursAdditional);
    if (field->IsState(itr, CellFlag::Jelly) || !IsValidMatchItr(itr)) return;
    CheckUnselect(field->ItrToIndex(itr));

    if (Jewel* piece = gf->GetJewel(itr)) {
        field->SetLock(itr, true);
        if (!piece->isBonus()) SendScore(matchType == MatchType::Bonus ? SCORE_JEWEL_BONUS : SCORE_JEWEL, itr);
        const BonusType kind = piece->bonusType;
        const int type = piece->type;
        const bool special = piece->isSpecial;
        if (kind == BonusType::FirstBomb) {
            // It fires now and leaves an armed double bomb, which the blast cannot hit; the next
            // rest after the delay fires that too.
            field->SetLock(itr, false);
            piece = gf->ReplaceType(itr, DOUBLE_BONUS_TYPE);
            if (piece) piece->bonusType = BonusType::DoubleBomb;
            Invoke("SetCanCheckDoubleBonus", kDoubleBonusDelay);
        } else if (matchType == MatchType::Colect && !piece->isBonus()) {
            piece->Release();  // it stays, busy, until the gathering takes it
        } else if (matchType != MatchType::Bonus) {
            PlayDestroyEffect(*piece);
            AddAction<DestroyJewelAction>(kDestroyTime, itr, &piece->object());
        } else if (type != SUPER_BONUS_TYPE) {
            // A Super hit by a bonus is removed by its own effect.
            if (!useItem) PlayDestroyEffect(*piece);
            AddAction<DestroyJewelAction>(kBonusDestroyTime, itr, &piece->object());
        }
        if (kind != BonusType::None) AddApplyBonus(itr, kind);
        if (special) {
            GameStatistic::SendVar(StatID::MatchSpecial, 1);
            SendScore(kSpecialScore, itr);
            if (piece) piece->isSpecial = false;
        }
        if (IsColor(type)) GameStatistic::SendMatchElem(type, 1);
    }
    object().SendMessage("OnReleaseCell", itr);
}

void Match3Logic::OnDestroyJewel(int itr) {
    Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
    if (!piece) {
        tartlet::Log::Error("Match3Logic.OnDestroyJewel({0}) - jewel == null   type: {1}", itr,
                            field ? field->GetType(itr) : -1);
        return;
    }
    field->SetLock(itr, false);
    gf->RemoveJewel(itr);
    jdLogic->OnDestroyJewel();
}

void Match3Logic::DestroyJewel(int itr, float timeFx) {
    if (!field || !gf) return;
    CheckUnselect(field->ItrToIndex(itr));
    if (Jewel* piece = gf->GetJewel(itr)) {
        field->SetLock(itr, true);
        PlayDestroyEffect(*piece);
        AddAction<DestroyJewelAction>(timeFx, itr, &piece->object());
    }
    object().SendMessage("OnReleaseCell", itr);
}

bool Match3Logic::IsValidMatchItr(int itr) const {
    if (field->GetType(itr) == DOUBLE_BONUS_TYPE) return false;
    if (gf && gf->IsJewelDown(itr)) return false;
    return !field->IsLock(itr);
}

bool Match3Logic::IsSkipCell(int itr) const {
    return field && field->HasAny(itr, CellFlag::Empty | CellFlag::Hidden);
}

bool Match3Logic::IsSkipCell(Index index) const {
    return field && field->HasAny(index, CellFlag::Empty | CellFlag::Hidden);
}

void Match3Logic::SendScore(int score, int itr) {
    GameStatistic::SendScore(static_cast<float>(score));
    const int shownAt = _scoreFunnelItr != -1 ? _scoreFunnelItr : itr;
    if (shownAt >= 0 && shownAt < static_cast<int>(_scoreFunnelArr.size())) _scoreFunnelArr[shownAt] += score;
}

void Match3Logic::ShowScoreFx() {
    // Each cell's waiting points show as one number in its piece's colour, yellow without a piece.
    constexpr glm::vec4 kNoPieceColour{1, 0.92f, 0.016f, 1};
    for (int itr = 0; gf && itr < static_cast<int>(_scoreFunnelArr.size()); ++itr) {
        if (_scoreFunnelArr[itr] <= 0 || !field->IsValidItr(itr)) continue;
        const Jewel* piece = gf->GetJewel(itr);
        Fx::FxManager::ShowScoreFx(_scoreFunnelArr[itr], gf->IndexToGlobalPoint(field->ItrToIndex(itr)),
                                   piece ? piece->color : kNoPieceColour);
    }
    std::fill(_scoreFunnelArr.begin(), _scoreFunnelArr.end(), 0);
}

std::vector<int> Match3Logic::GetAllBonusJewel() const {
    std::vector<int> cells;
    if (!gf) return cells;
    for (int itr = 0; itr < static_cast<int>(gf->jewels.size()); ++itr) {
        if (Jewel* piece = gf->GetJewel(itr); piece && piece->isBonus()) cells.push_back(itr);
    }
    return cells;
}

}  // namespace Match3
