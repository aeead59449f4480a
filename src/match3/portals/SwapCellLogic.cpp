/*
 * Runs a level's scripted exchanges and reveals. The engine's step event only raises _isStep; the
 * board-rest receiver lowers it, runs the entries whose step equals count and then advances count.
 * A negative itrNew marks an exchange of two cells, any other value a cell to reveal. Both kinds
 * put their cells on the engine's match check list and add a timed action, unless the cells are
 * off the board.
 */
#include "match3/portals/SwapCellLogic.h"

#include "board/GameField.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "core/fx/Transitions.h"
#include "core/sound/GameSounds.h"
#include "engine/Log.h"
#include "engine/data/Readers.h"
#include "match3/actions/JewelAction.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/spawns/JewelDownLogic.h"
#include "match3/spread/ChocolateSyrupController.h"
#include "match3/spread/HoneyController.h"
#include "match3/spread/JellyController.h"

#include <algorithm>
#include <memory>

namespace Match3 {

tartlet::Ref<SwapCellLogic> SwapCellLogic::inst;

void SwapCellLogic::Describe(tartlet::Schema<SwapCellLogic>& schema) {
    schema.Field("count", &SwapCellLogic::count);
    schema.Operation("Clear", &SwapCellLogic::Clear);
}

void SwapCellLogic::OnCreated() {
    inst = this;
    gf = object().GetComponent<GameField>();
    Match3Logic* logic = Match3Logic::inst.get();
    // Without an engine at creation nothing is registered, so _isStep stays false and the script
    // never advances.
    if (!logic) return;
    logic->AddCompleteAllActionReceiver(Match3Logic::RestRank::SwapCells, *this, [this] { OnCompleteAllAction(); });
    logic->OnStepEvent.Add([this] { _isStep = true; }, this);
}

// Leaves count as it is: a second Init goes on from the current move unless Clear is called as
// well.
void SwapCellLogic::Init(const std::vector<LevelManager::StepData>& steps) {
    _listSteps = steps;
    HiddenItrs.clear();
    for (const LevelManager::StepData& step : _listSteps) {
        if (step.itrNew >= 0) HiddenItrs.push_back(step.itrNew);
    }
}

void SwapCellLogic::MoveToObjects(const std::vector<tartlet::Object*>& objects, glm::vec3 point, float seconds) {
    for (tartlet::Object* obj : objects) {
        if (!obj) continue;
        auto* proc = obj->GetComponent<Fx::EffectProc>();
        if (!proc) proc = obj->AddComponent<Fx::EffectProc>();
        proc->DoneEffects();
        auto move = std::make_shared<Fx::FxMoveTo>(obj, seconds);
        move->isLocal = true;
        // The z of the point is dropped, so each object ends at local z 0.
        move->to = {point.x, point.y, 0};
        move->transitionFunction = Fx::Transitions::easeInOut;
        proc->AddEffect(move);
    }
}

void SwapCellLogic::OnCompleteAllAction() {
    Match3Logic* logic = Match3Logic::inst.get();
    // A rest with no move since the last one stops here, so cascades that settle again do not
    // advance the script.
    if (!_isStep || !gf || !logic) return;
    _isStep = false;
    std::vector<int> revealed;
    for (const LevelManager::StepData& step : _listSteps) {
        if (step.step != count) continue;
        if (step.itrNew < 0) {
            Exchange(step);
        } else {
            Reveal(step.itrNew, revealed);
        }
        // The list grows over the whole loop: with two reveals the first call gets one cell and
        // the second gets both.
        gf->RemoveStepItr(revealed);
        logic->jdLogic->AddDownArrows();
    }
    if (logic->haveActions()) GameSounds::SwapCell();
    // Advances even when no entry matched. With entries for moves 1 and 3, the second rest runs
    // nothing but brings count to 3.
    ++count;
}

// Relies on the caller having checked gf and the engine, as Reveal does too.
void SwapCellLogic::Exchange(const LevelManager::StepData& step) {
    const Field& field = *gf->field;
    // A level from the editor or a download may name cells off the board.
    if (!field.IsValidItr(step.itrStart) || !field.IsValidItr(step.itrEnd) || step.itrStart == step.itrEnd) {
        tartlet::Log::Warning("SwapCellLogic - step {} exchanges cells {} and {}, not two cells of the board; skipped",
                              step.step, step.itrStart, step.itrEnd);
        return;
    }
    Match3Logic& logic = *Match3Logic::inst;
    logic.AddAction<TimeJewelAction>(kExchangeTime);
    const Index start = field.ItrToIndex(step.itrStart);
    const Index end = field.ItrToIndex(step.itrEnd);
    // Objects and points of both cells are read before SwapAllObjects; looked up afterwards, a
    // cell could already give the other one's objects and the glides would go the wrong way.
    const std::vector<tartlet::Object*> startObjects = gf->GetCellObjects(start);
    const std::vector<tartlet::Object*> endObjects = gf->GetCellObjects(end);
    const glm::vec3 startPoint = gf->IndexToWorldPoint(start);
    const glm::vec3 endPoint = gf->IndexToWorldPoint(end);
    gf->SwapAllObjects(step.itrStart, step.itrEnd, kExchangeTime);
    MoveToObjects(startObjects, endPoint, kExchangeTime);
    MoveToObjects(endObjects, startPoint, kExchangeTime);
    logic.checkMatchList.Add(step.itrStart);
    logic.checkMatchList.Add(step.itrEnd);
    FollowCovers(step.itrStart, step.itrEnd);
}

// Must run after the swap: FetchCells is given no cell numbers and can only go by the board as it
// stands, while the syrup controller is told the pair.
void SwapCellLogic::FollowCovers(int itr1, int itr2) {
    // The layers moved with the cells; the spreading layers' lists follow them, or a moved honey
    // cell could never be cleared and the empty one would go on spreading.
    if (HoneyController::inst) {
        HoneyController::inst->FetchCells();
        HoneyController::inst->NeedUpdate();
    }
    if (JellyController::inst) JellyController::inst->FetchCells();
    if (ChocolateSyrupController::inst) ChocolateSyrupController::inst->ExchangeCells(itr1, itr2);
}

void SwapCellLogic::Reveal(int itr, std::vector<int>& revealed) {
    const Field& field = *gf->field;
    if (!field.IsValidItr(itr)) {
        tartlet::Log::Warning("SwapCellLogic - cell {} to reveal is off the board; skipped", itr);
        return;
    }
    // Drops every copy, so a cell named by two steps stops counting as hidden at its first reveal.
    std::erase(HiddenItrs, itr);
    revealed.push_back(itr);
    gf->ShowCellObjects(field.ItrToIndex(itr));
    Match3Logic& logic = *Match3Logic::inst;
    logic.checkMatchList.Add(itr);
    // Zero seconds, since a revealed cell has no glide to wait for.
    logic.AddAction<TimeJewelAction>(0.0f);
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::SwapCellLogic, "SwapCellLogic")
