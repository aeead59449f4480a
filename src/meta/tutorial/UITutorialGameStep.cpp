#include "meta/tutorial/UITutorialGameStep.h"

#include "board/GameField.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "meta/tutorial/BoosterGift.h"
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
}

bool UITutorialGameStep::EndSequenceRunning() {
    return Match3::Match3Logic::inst && Match3::Match3Logic::inst->isEndPending();
}

static GameField* Board() {
    return Match3::Match3Logic::inst ? Match3::Match3Logic::inst->gf.get() : nullptr;
}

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
    if (itemType != ItemType::None && BoosterGift::Count(itemType) == 0) BoosterGift::Add(itemType, 1);
    std::vector<int> cells = HighlightCells();
    // TODO: show the move hint on canTouchDragIters (Match3Hint::ShowHint) once the hint exists.
    if (GameField* board = Board()) board->canUseIters = std::move(canTouchDragIters);
    canTouchDragIters.clear();
    if (showTutorField && UITutorField::inst) UITutorField::inst->Show(cells);
}

void UITutorialGameStep::OnHide() {
    UITutorialStep::OnHide();
    if (GameField* board = Board()) board->canUseIters.clear();
    if (UITutorField::inst) UITutorField::inst->Hide();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UITutorialGameStep, "UITutorialGameStep")
