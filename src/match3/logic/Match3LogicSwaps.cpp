// Selection, swaps and swap combinations: the player's side of the rules engine.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

namespace Match3 {

void Match3Logic::SelectJewel(Index index) {
    // TODO(swaps): raise OnSelectJewelEvent, refuse locked cells, swap with a selected neighbour or
    // select the cell.
}

bool Match3Logic::CanSwapCell(Index index) const {
    return field && (field->CanUseCell(index) || field->IsEmpty(index));
}

void Match3Logic::Unselect() {
    indexSelect = Index::None();
    if (gf) gf->OnUnselectJewel();
}

void Match3Logic::CheckUnselect(Index srcIndex) {
    if (indexSelect.IsValid() && indexSelect == srcIndex) Unselect();
}

void Match3Logic::AddSwapAction(Index index1, Index index2, bool back) {
    // TODO(swaps): busy both cells, queue the SwapJewelsAction of Params::swapTimeFX, exchange the
    // cells in the model and the view (GameField::SwapJawels), raise OnAddSwapActionEvent, sound.
}

bool Match3Logic::CheckSwapUnmatchableBonus(int itr1, int itr2) {
    Jewel* a = gf ? gf->GetJewel(itr1) : nullptr;
    Jewel* b = gf ? gf->GetJewel(itr2) : nullptr;
    if (!a || !b) return true;
    auto refuses = [](const Jewel& super, const Jewel& other) {
        return super.bonusType == BonusType::Super && other.type > LAST_COLOR_TYPE && !other.isBonus();
    };
    return !refuses(*a, *b) && !refuses(*b, *a);
}

// TODO(swaps): the eight swap combinations; until then no pair combines.
bool Match3Logic::CheckSwapSuperBonus(int, int) {
    return false;
}
bool Match3Logic::CheckDoubleAirplane(int, int) {
    return false;
}
bool Match3Logic::CheckSwapBombBombBonus(int, int) {
    return false;
}
bool Match3Logic::CheckSwapVHBonus(int, int) {
    return false;
}
bool Match3Logic::CheckSwapHLineAirplaneBonus(int, int) {
    return false;
}
bool Match3Logic::CheckSwapVLineAirplaneBonus(int, int) {
    return false;
}
bool Match3Logic::CheckSwapBombAirplaneBonus(int, int) {
    return false;
}
bool Match3Logic::CheckSwapTwistBombBonus(int, int) {
    return false;
}

bool Match3Logic::CheckBonus(Index index) {
    // TODO(swaps): fire a piece whose kind fires by itself (HLine, VLine, Bomb..Bomb4, Super,
    // Airplane, FirstBomb); until then nothing fires.
    return false;
}

void Match3Logic::PlayerStep() {
    // TODO(swaps): the first move takes a life, statistic Steps + 1, the tutorial hears of it.
    _firstStep = false;
    OnStepEvent();
}

}  // namespace Match3
