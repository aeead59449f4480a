// The rules engine's frame and what happens when an action finishes.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "core/sound/GameSounds.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "match3/actions/FallJewelsAction.h"
#include "match3/actions/JewelAction.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/spawns/JewelDownLogic.h"
#include "pet/anim/AnimationController.h"

#include <algorithm>
#include <array>

namespace Match3 {

void Match3Logic::OnFrame() {
    // Until the board view has built a level there is no board to search or shuffle.
    if (!_built || !field || field->numCells() == 0) return;
    const float dt = engine().time().deltaTime;

    if (_actions.empty()) {
        ++_fallRun;
        _currentEndingTime += dt;
    } else {
        _currentEndingTime = 0;
    }
    const bool beganBusy = !_actions.empty();
    if (beganBusy) {
        RunActionPass(dt);
        if (isActiveField()) HandleHeldActions();
    }
    const bool stillBusy = !_actions.empty();
    if (beganBusy) {
        if (_actions.empty()) jdLogic->CheckAll();
        if (isActiveField()) {
            CheckFallAll();
            ShowScoreFx();
            return;
        }
    }
    // Only a frame that began with an empty queue, or with a bonus pending, gets here; matches are
    // searched only in the first case.
    if (isActiveField()) CheckMatchElems();
    ApplyPendingBonuses();
    FireDoubleBonuses();
    // The board rests only when this frame's match and bonus passes queued nothing either: the
    // step script's exchange would otherwise carry a piece that is being removed to another cell,
    // whose own piece the removal then takes, leaving the first one there busy for good.
    if (!beganBusy && !stillBusy && _actions.empty()) OnCompleteAllActionEvent();
    if (_actions.empty()) SearchMoveOrShuffle();
    ShowScoreFx();
}

void Match3Logic::RunActionPass(float dt) {
    // The count is read again at every step: actions queued during the pass run in it too.
    for (std::size_t k = 0; k < _actions.size();) {
        std::shared_ptr<JewelAction> action = _actions[k];
        action->Update(dt);
        if (!action->IsComplete()) {
            ++k;
            continue;
        }
        // The action's own update may have changed the queue (a reset empties it).
        if (k >= _actions.size() || _actions[k] != action) {
            auto at = std::find(_actions.begin(), _actions.end(), action);
            if (at == _actions.end()) continue;
            k = static_cast<std::size_t>(at - _actions.begin());
        }
        _actions.erase(_actions.begin() + static_cast<std::ptrdiff_t>(k));
        if (dynamic_cast<FallJewelsAction*>(action.get())) {
            OnCompleteAction(*action);
        } else {
            _completeActions.push_back(std::move(action));
        }
    }
}

void Match3Logic::HandleHeldActions() {
    for (std::size_t k = 0; k < _completeActions.size(); ++k) {
        std::shared_ptr<JewelAction> action = _completeActions[k];
        OnCompleteAction(*action);
    }
    _completeActions.clear();
}

void Match3Logic::OnCompleteAction(JewelAction& action) {
    if (auto* swap = dynamic_cast<SwapJewelsAction*>(&action)) {
        field->SetLock(swap->itr, false);
        field->SetLock(swap->itr2, false);
        if (!swap->isBack) {
            OnSwapComplete(swap->itr, swap->itr2);
        } else {
            if (tartlet::AnimationController::inst) tartlet::AnimationController::inst->PlayRefuseInGame();
            checkMatchList.Add(swap->itr);
            checkMatchList.Add(swap->itr2);
        }
        return;
    }
    if (dynamic_cast<DestroyJewelAction*>(&action)) {
        OnDestroyJewel(action.itr);
        return;
    }
    if (auto* fall = dynamic_cast<FallJewelsAction*>(&action)) {
        GameSounds::DropJewel();
        field->SetLock(fall->itr, false);
        if (!jdLogic->CheckDown(field->ItrToIndex(fall->itr))) checkMatchList.Add(fall->itr);
        return;
    }
    if (auto* collect = dynamic_cast<CollectBonusAction*>(&action)) {
        const std::vector<int>& cells = collect->indexes;
        if (cells.empty()) return;
        for (std::size_t k = 1; k < cells.size(); ++k) OnDestroyJewel(cells[k]);
        Jewel* gatherer = gf ? gf->GetJewel(cells.front()) : nullptr;
        if (!gatherer) {
            tartlet::Log::Error("!!!!!!!!! Match3Logic.OnCompleteAction - CollectBonusAction - jewel == null");
            return;
        }
        gatherer->isDestroy = false;
        AddBonus(cells.front(), collect->bonusType);
        checkMatchList.Add(cells.front());
        return;
    }
    if (dynamic_cast<MixFieldAction*>(&action)) CheckMatchAll();
}

void Match3Logic::OnSwapComplete(int itr1, int itr2) {
    const Index first = field->ItrToIndex(itr1);
    const Index second = field->ItrToIndex(itr2);
    if (!CheckSwapUnmatchableBonus(itr1, itr2)) {
        for (int itr : {itr1, itr2}) {
            Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
            if (piece && piece->isBonusBomb()) piece->isActiveBomb = false;
        }
        AddSwapAction(first, second, true);
        Unselect();
        return;
    }
    using Combination = bool (Match3Logic::*)(int, int);
    static constexpr std::array<Combination, 8> kCombinations = {
        &Match3Logic::CheckSwapSuperBonus,         &Match3Logic::CheckDoubleAirplane,
        &Match3Logic::CheckSwapBombBombBonus,      &Match3Logic::CheckSwapVHBonus,
        &Match3Logic::CheckSwapHLineAirplaneBonus, &Match3Logic::CheckSwapVLineAirplaneBonus,
        &Match3Logic::CheckSwapBombAirplaneBonus,  &Match3Logic::CheckSwapTwistBombBonus,
    };
    for (Combination combination : kCombinations) {
        if ((this->*combination)(itr1, itr2)) {
            PlayerStep();
            return;
        }
    }
    // Both cells are tested, the first first; a cell that made no match fires its bonus piece.
    const bool matched1 = CheckMatch(first, false);
    const bool matched2 = CheckMatch(second, false);
    const bool fired1 = !matched1 && CheckBonus(first);
    const bool fired2 = !matched2 && CheckBonus(second);
    if (!matched1 && !matched2 && !fired1 && !fired2) {
        AddSwapAction(first, second, true);
    } else {
        PlayerStep();
    }
}

void Match3Logic::ApplyPendingBonuses() {
    if (_applyBonusList.empty()) return;
    // The count is read again at every step, so that chains of blasts resolve in this frame.
    for (std::size_t k = 0; k < _applyBonusList.size(); ++k) {
        const ApplyBonusData pending = _applyBonusList[k];
        ApplyBonus(field->ItrToIndex(pending.itr), pending.bonusType);
    }
    _applyBonusList.clear();
}

void Match3Logic::FireDoubleBonuses() {
    if (!isActiveBomb() || !_canCheckDoubleBonus) return;
    _canCheckDoubleBonus = false;
    field->GetIndexesByType(DOUBLE_BONUS_TYPE, _scratchCells);
    for (std::size_t k = 0; k < _scratchCells.size(); ++k) {
        const int itr = _scratchCells[k];
        Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
        if (!piece) continue;
        AddApplyBonus(itr, piece->bonusType);
        PlayDestroyEffect(*piece);
        AddAction<DestroyJewelAction>(kDestroyTime, itr, &piece->object());
    }
}

void Match3Logic::SearchMoveOrShuffle() {
    // While the end of the level is pending a board without a move stays as it is: a shuffle would
    // keep the queue busy, and the end waits for an idle queue.
    if (_endPending) return;
    const MatchResult* move =
        field->shownScreenCells.empty() ? SearchMatch() : SearchMatchInList(field->shownScreenCells);
    if (!move) MixField();
}

}  // namespace Match3
