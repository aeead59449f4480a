// The board boosters: what a tap does while one is picked (ItemManager::selectItem).
#include "board/GameField.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "match3/actions/SuperBonusActions.h"
#include "match3/boosters/BoosterActions.h"
#include "match3/boosters/ItemManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "meta/tutorial/TutorialMan.h"

#include <cstdlib>

namespace Match3 {
namespace {

void Tell(tartlet::TutorialEvent event) {
    if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->Notify(event);
}

/// Piece types the Del booster takes besides the colours: Super, garbage, airplane, the two lines,
/// the first bomb, cookie and nut stages.
bool DelTakes(int type) {
    // The range test relies on the order of the constants: a new type numbered between
    // GARBAJE_TYPE and NUT3 is accepted by Del without further change.
    return type == Match3Constants::SUPER_BONUS_TYPE ||
           (type >= Match3Constants::GARBAJE_TYPE && type <= Match3Constants::NUT3);
}

ItemType Picked() {
    return ItemManager::inst ? ItemManager::inst->selectItem : ItemType::None;
}

// Clears the pick as well as lowering the count, so Picked() returns None afterwards; call it only
// once the booster has been accepted.
void SpendPicked() {
    if (ItemManager::inst) ItemManager::inst->IncSelectBonus();
}

}  // namespace

// True means the tap is used up, even if the booster was refused with the error sound; false lets
// it go on as a selection. Swap needs two cells, so it falls to the default here and is handled by
// TrySwapBooster.
bool Match3Logic::CheckUseBooster(Index index) {
    if (!field || !gf || !field->IsValidIndex(index)) return false;
    const int itr = field->IndexToItr(index);
    switch (Picked()) {
    case ItemType::Del: return UseDel(index, itr);
    case ItemType::Cross: return UseCross(index, itr);
    case ItemType::Broom:
        if (!CanUseLineBonus(index)) return false;  // the tap goes on as a selection
        ApplyBonusLineAction::Start(*this, itr);
        Tell(tartlet::TutorialEvent::UseDoubleBonus);
        SpendPicked();
        return true;
    default: return false;
    }
}

bool Match3Logic::UseDel(Index index, int itr) {
    // A destructible layer takes the hit before the piece does, and then the piece's type is not
    // checked at all.
    bool isCell = field->IsDestructibleTile(index);
    if (!isCell) {
        const int type = field->GetType(itr);
        // A colour counts only if the cell is neither empty nor hidden; the types in DelTakes pass
        // without these two tests.
        const bool colour = IsColor(type) && !field->IsState(itr, CellFlag::Empty) && !field->IsHidden(itr);
        if (!colour && !DelTakes(type)) {
            GameSounds::ErrorSwap();
            return true;  // refused: the booster stays picked
        }
    }
    Tell(tartlet::TutorialEvent::UseDelBonus);
    ApplyBonusDelAction::Start(*this, itr, isCell);
    SpendPicked();
    return true;
}

bool Match3Logic::UseCross(Index index, int itr) {
    Jewel* piece = gf->GetJewel(itr);
    const bool held = field->IsState(itr, CellFlag::Lock) || field->IsState(itr, CellFlag::Gift);
    if (!piece || held) {
        GameSounds::ErrorSwap();
        return true;
    }
    const BonusType kind = piece->bonusType;
    // The piece's bonus kind chooses the effect: a plain colour in a matchable cell, one of four
    // direct bonuses, or a Super. Whatever fits none of them is refused and the booster stays
    // picked.
    if (field->CanMatchCell(index) && IsColor(piece->type) && kind == BonusType::None) {
        AddAction<ApplySuperBonusAction>(*this, itr, piece->type, kind, Index::None());
    } else if (kind == BonusType::Airplane || kind == BonusType::FirstBomb || kind == BonusType::HLine ||
               kind == BonusType::VLine) {
        AddAction<ApplySuperAirplaneBonusAction>(*this, itr, itr, piece->type, kind);
    } else if (kind == BonusType::Super) {
        // The two-Supers treatment on the one cell.
        GameStatistic::SendVar(StatID::UseSuper, 1);
        gf->OnMatchJewel(itr, MatchType::Bonus, false, false, false);
        field->SetLock(itr, true);
        PlayDestroyEffect(*piece);
        // The effect and this action still need the piece's object, so both come before the
        // engine's own OnMatchJewel at the end of the branch.
        AddAction<DestroyJewelAction>(kDestroyTime, itr, &piece->object());
        AddAction<ApplyDoubleSuperBonusAction>(*this, itr);
        Tell(tartlet::TutorialEvent::UseQuenburyBonus);
        // This branch returns on its own, so it must notify the tutorial and spend the booster
        // itself; the shared lines at the end serve the two branches above.
        SpendPicked();
        OnMatchJewel(itr, MatchType::Bonus, false, false);
        return true;
    } else {
        GameSounds::ErrorSwap();
        return true;
    }
    Tell(tartlet::TutorialEvent::UseQuenburyBonus);
    SpendPicked();
    return true;
}

// Walks i with j fixed, the line that DestroyHorizontalLineFlash sweeps. One cell that is not
// empty, or is a brick, is enough: for a tap on (4, 2) it looks at (0, 2), (1, 2) and so on.
bool Match3Logic::CanUseLineBonus(Index srcIndex) const {
    if (!field) return false;
    for (int i = 0; i < field->rows(); ++i) {
        const Index cell(i, srcIndex.j);
        if (!field->IsEmpty(cell) || field->IsBrickTile(cell)) return true;
    }
    return false;
}

// Both cells must be valid, as no bounds are checked here. From (3, 3) a tap on (4, 4) passes and
// one on (5, 3) does not. False leaves the booster picked.
bool Match3Logic::TrySwapBooster(Index selected, Index tapped) {
    if (Picked() != ItemType::Swap || !field || !gf) return false;
    // Within the 3 x 3 square around the selection, diagonals included.
    if (std::abs(selected.i - tapped.i) > 1 || std::abs(selected.j - tapped.j) > 1 || selected == tapped) return false;
    const int itr1 = field->IndexToItr(selected);
    const int itr2 = field->IndexToItr(tapped);
    if (!IsColor(field->GetType(itr1)) || !IsColor(field->GetType(itr2))) return false;
    ApplyBonusSwapAction::Start(*this, itr1, itr2);
    SpendPicked();
    return true;
}

}  // namespace Match3
