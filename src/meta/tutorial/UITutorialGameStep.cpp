/*
 * Runs a tutorial step on the board: showing it collects the cells to keep bright, hands the touch
 * list to the board and puts up the mask, and hiding it undoes the last two. The board is reached
 * through the running Match3Logic and the mask through UITutorField::inst, both looked up anew at
 * each use, so a step also copes with either being absent.
 */
#include "meta/tutorial/UITutorialGameStep.h"

#include "board/GameField.h"
#include "match3/boosters/ItemManager.h"
#include "match3/hint/Match3Hint.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "meta/tutorial/TutorHand.h"
#include "meta/tutorial/UITutorField.h"

namespace tartlet {

void UITutorialGameStep::Describe(Schema<UITutorialGameStep>& schema) {
    DescribeStep(schema);
    schema.Field("typeJewel", &UITutorialGameStep::typeJewel);
    schema.Field("flag", &UITutorialGameStep::flag);
    schema.Field("enIters", &UITutorialGameStep::enIters);
    schema.Field("hintIters", &UITutorialGameStep::hintIters);
    schema.Field("canTouchDragIters", &UITutorialGameStep::canTouchDragIters);
    schema.Field("itemType", &UITutorialGameStep::itemType);
    schema.Field("freeMoves", &UITutorialGameStep::freeMoves);
    schema.Field("showTutorField", &UITutorialGameStep::showTutorField);
    schema.Field("handFrom", &UITutorialGameStep::handFrom);
    schema.Field("handTo", &UITutorialGameStep::handTo);
}

bool UITutorialGameStep::EndSequenceRunning() {
    return Match3::Match3Logic::inst && Match3::Match3Logic::inst->isEndPending();
}

static GameField* Board() {
    return Match3::Match3Logic::inst ? Match3::Match3Logic::inst->gf.get() : nullptr;
}

// Starts from the listed cells and appends those of the type, then those of the layer; without a
// board the listed cells are the whole answer. With enIters {3}, cells 10 and 11 of the type and
// freeMoves set, the result is 3, 10, 11, then what GetNext gives for 10 and for 11. Duplicates do
// no harm, as the mask only switches the same tile off again.
std::vector<int> UITutorialGameStep::HighlightCells() const {
    std::vector<int> cells = enIters;
    GameField* board = Board();
    if (!board || !board->field) return cells;
    const Match3::Field& field = *board->field;
    if (typeJewel >= 0) {
        std::vector<int> typed;
        field.GetIndexesByType(typeJewel, typed);
        cells.insert(cells.end(), typed.begin(), typed.end());
        if (freeMoves) {
            std::vector<int> next;
            for (int itr : typed) {
                field.GetNext(itr, next);
                cells.insert(cells.end(), next.begin(), next.end());
            }
        }
    }
    // "None" and a name that CellFlagFromName does not recognise both add no cells.
    if (flag != "None") {
        if (auto layer = Match3::CellFlagFromName(flag)) {
            std::vector<int> layered;
            field.GetIndexesByFlag(*layer, layered);
            cells.insert(cells.end(), layered.begin(), layered.end());
        }
    }
    return cells;
}

void UITutorialGameStep::OnShow() {
    if (EndSequenceRunning()) return;
    UITutorialStep::OnShow();
    // Only a count of zero is topped up, so a player who already owns the item gets no extra one.
    if (itemType != ItemType::None && ItemManager::GetCount(itemType) == 0) ItemManager::AddItem(itemType, 1);
    std::vector<int> highlight = HighlightCells();
    GameField* board = Board();
    if (board && !hintIters.empty()) {
        if (auto* hint = board->object().GetComponent<Match3::Match3Hint>()) hint->ShowHint(canTouchDragIters);
    }
    // The list is moved out here, so this has to come after ShowHint, which still reads it. The
    // clear leaves it empty also when there is no board to take it.
    if (board) board->canUseIters = std::move(canTouchDragIters);
    canTouchDragIters.clear();
    if (showTutorField && UITutorField::inst) UITutorField::inst->Show(highlight);
    if (UITutorField::inst && UITutorField::inst->hand && handFrom >= 0 && handTo >= 0) {
        UITutorField::inst->hand->Point(handFrom, handTo);
    }
}

void UITutorialGameStep::OnHide() {
    UITutorialStep::OnHide();
    // Left filled, the list would go on restricting touch after the step is gone.
    if (GameField* board = Board()) board->canUseIters.clear();
    if (UITutorField::inst) UITutorField::inst->Hide();
    if (UITutorField::inst && UITutorField::inst->hand) UITutorField::inst->hand->object().SetActive(false);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UITutorialGameStep, "UITutorialGameStep")
