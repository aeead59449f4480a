/*
 * Turns a booster used on a cell into a queued action and a coroutine that ends it. Each Start
 * adds the action to the engine before it starts the overlay or timer, so the wait is covered from
 * the beginning. Coroutines and the overlay callback share ownership of the action, and setting
 * isComplete ends it. Del and Line hit the board after a delay, while Swap changes it inside Start
 * and uses the delay only to bring the pieces back.
 */
#include "match3/boosters/BoosterActions.h"

#include "board/GameField.h"
#include "engine/core/Object.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <utility>

namespace Match3 {
namespace {

tartlet::Routine RunDel(tartlet::Ref<Match3Logic> logic, std::shared_ptr<ApplyBonusDelAction> action) {
    co_await tartlet::Seconds(ApplyBonusDelAction::kDelay);
    // The engine may be gone after the wait, so the reference is tested here; the action completes
    // either way.
    if (logic) logic->OnMatchJewel(action->itr, MatchType::Bonus, false, false);
    action->isComplete = true;
}

tartlet::Routine RunLine(tartlet::Ref<Match3Logic> logic, std::shared_ptr<ApplyBonusLineAction> action, Index row,
                         Index column) {
    co_await tartlet::Seconds(ApplyBonusLineAction::kSweepDelay);
    if (logic) {
        logic->StartRoutine(logic->DestroyHorizontalLineFlash(row));
        logic->StartRoutine(logic->DestroyVerticalLineFlash(column));
    }
    // The sweeps run as separate routines and are not awaited, so this fixed wait must outlast
    // them. At 0.09 s a cell, a nine-cell sweep takes 0.81 s of the 1.5 s.
    co_await tartlet::Seconds(ApplyBonusLineAction::kAfterSweep);
    action->isComplete = true;
}

tartlet::Routine CompleteLater(std::shared_ptr<ApplyBonusSwapAction> action) {
    co_await tartlet::Seconds(ApplyBonusSwapAction::kSwapWithoutOverlay);
    action->OnComplete();
}

/// The world point of a cell's board-local point, by the engine object's placement.
glm::vec3 EngineWorldPoint(Match3Logic& logic, Index index) {
    const glm::vec3 local = logic.gf->IndexToWorldPoint(index);
    // Scale comes before offset and rotation is not applied: local x 4 with scale 0.5 and position
    // 1 gives 3.
    return local * logic.object().localScale() + logic.object().position();
}

}  // namespace

void ApplyBonusDelAction::Start(Match3Logic& logic, int itr, bool isCell) {
    auto action = std::make_shared<ApplyBonusDelAction>(itr, isCell);
    logic.AddAction(action);
    if (BoosterOverlays::showDel && logic.gf) {
        Jewel* piece = isCell ? nullptr : logic.gf->GetJewel(itr);
        BoosterOverlays::showDel(logic.gf->IndexToGlobalPoint(logic.field->ItrToIndex(itr)), piece);
    }
    logic.StartRoutine(RunDel(&logic, action));
}

void ApplyBonusLineAction::Start(Match3Logic& logic, int itr) {
    auto action = std::make_shared<ApplyBonusLineAction>(itr);
    logic.AddAction(action);
    const Index tapped = logic.field->ItrToIndex(itr);
    // The sweeps start at the board's edge, or at the first shown cell of a multi-screen level.
    Index row(0, tapped.j);
    // For a tap on (4, 2) the row sweep starts at (0, 2) and raises i, and the column sweep starts
    // at (4, 0) and raises j.
    Index column(tapped.i, 0);
    if (!logic.field->shownScreenCells.empty()) {
        const Index first = logic.field->ItrToIndex(logic.field->shownScreenCells.front());
        row.i = first.i;
        column.j = first.j;
    }
    if (BoosterOverlays::showLine)
        BoosterOverlays::showLine(EngineWorldPoint(logic, row), EngineWorldPoint(logic, column));
    logic.StartRoutine(RunLine(&logic, action, row, column));
}

void ApplyBonusSwapAction::Start(Match3Logic& logic, int itr1, int itr2) {
    auto action = std::make_shared<ApplyBonusSwapAction>(itr1, itr2);
    GameField& gf = *logic.gf;
    Jewel* first = gf.GetJewel(itr1);
    Jewel* second = gf.GetJewel(itr2);
    action->jewel1 = first;
    action->jewel2 = second;
    logic.AddAction(action);
    // The overlay needs both pieces, because it reads their positions; with either one absent the
    // timer completes the action instead. The callback keeps the action alive by holding its
    // shared pointer.
    if (BoosterOverlays::showSwap && first && second) {
        BoosterOverlays::showSwap(first->object().position(), second->object().position(), first, second,
                                  [action] { action->OnComplete(); });
    } else {
        logic.StartRoutine(CompleteLater(action));
    }
    if (first) first->object().SetActive(false);
    if (second) second->object().SetActive(false);
    for (int itr : {itr1, itr2}) logic.CheckUnselect(logic.field->ItrToIndex(itr));
    // Exchanged at once, and never undone: the booster is no move.
    gf.SwapJawels(itr1, itr2);
    if (first && second) {
        // The cells were exchanged above, but the objects still stand at their old places. The
        // first position is copied because the next line overwrites it.
        const glm::vec3 at1 = first->object().position();
        first->object().position(second->object().position());
        second->object().position(at1);
    }
    logic.checkMatchList.Add(itr1);
    logic.checkMatchList.Add(itr2);
}

void ApplyBonusSwapAction::OnComplete() {
    isComplete = true;
    if (jewel1) jewel1->object().SetActive(true);
    if (jewel2) jewel2->object().SetActive(true);
}

}  // namespace Match3
