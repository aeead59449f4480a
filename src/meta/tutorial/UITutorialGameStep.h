#pragma once
// A tutorial panel for a step on the board: it highlights cells (the listed ones, the cells of a
// piece type with their neighbours, the cells of a layer) through the board mask, may show the
// move hint, and restricts touch to `canTouchDragIters` while it shows. The board takes the list
// over (GameField::canUseIters) and hiding empties it, so a repeatable step shows again without a
// restriction. While the level's end sequence runs the step is not shown at all and stays
// incomplete (the tutorial manager asks EndSequenceRunning before it shows one). A step that
// teaches a swap may also send the mask's hand (TutorHand) from `handFrom` to `handTo` over and over.

#include "core/types/ItemType.h"
#include "meta/tutorial/UITutorialStep.h"

#include <string>
#include <vector>

namespace tartlet {

class UITutorialGameStep : public UITutorialStep {
public:
    static void Describe(Schema<UITutorialGameStep>& schema);

    /// The board of the running level is in its end-of-level sequence.
    static bool EndSequenceRunning();
    /// The cells to keep bright, in order, duplicates kept.
    std::vector<int> HighlightCells() const;

    int typeJewel = -1;
    std::string flag = "None";
    std::vector<int> enIters;
    std::vector<int> hintIters;
    std::vector<int> canTouchDragIters;
    ItemType itemType = ItemType::None;
    bool freeMoves = false;
    bool showTutorField = true;
    int handFrom = -1, handTo = -1;  // cells; -1: no hand

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace tartlet
