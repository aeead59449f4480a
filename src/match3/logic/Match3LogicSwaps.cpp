// Selection, swaps and swap combinations: the player's side of the rules engine.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/save/GameSave.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "match3/actions/JewelAction.h"
#include "match3/actions/SuperBonusActions.h"
#include "match3/level/Params.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "meta/lives/UnlimitedLifesController.h"
#include "meta/tutorial/TutorialMan.h"

#include <algorithm>

namespace Match3 {
namespace {

bool IsLine(BonusType kind) {
    return kind == BonusType::HLine || kind == BonusType::VLine;
}

/// The kinds that a tap or a swap fires by themselves, as bits over kind - 1: HLine, VLine,
/// Bomb .. Bomb4, Super, Airplane and FirstBomb.
constexpr unsigned kSelfFiringKinds = 0x50fb;

// A kind of value 0 gives bit -1 and is turned away before the shift, which would be undefined.
// Value 3 gives bit 2, which is clear in the mask, so it does not fire; value 4 gives bit 3, which
// is set.
bool FiresByItself(BonusType kind) {
    const int bit = static_cast<int>(kind) - 1;
    return bit >= 0 && ((kSelfFiringKinds >> bit) & 1u) != 0;
}

void PlayClose(tartlet::Object* tile) {
    if (!tile) return;
    if (auto* animator = tile->GetComponentInChildren<tartlet::Animator>(true)) animator->Play("close");
}

}  // namespace

// A tap passes through a fixed order: event, active test, booster, swappable test, then swap or
// selection. The event is sent even for a tap that is then refused, and a booster may take a cell
// that could not be swapped.
void Match3Logic::SelectJewel(Index index) {
    if (!field) return;
    const int itr = field->IndexToItr(index);
    OnSelectJewelEvent(itr);
    if (!isActiveField()) return;
    if (CheckUseBooster(index)) return;
    if (!CanSwapCell(index)) {
        _CheckLockAnim(index);
        GameSounds::ErrorSwap();
        return;
    }
    const bool haveSelection = indexSelect.IsValid();
    const int selectedItr = haveSelection ? field->IndexToItr(indexSelect) : -1;
    // selectedItr is -1 without a selection, so haveSelection is asked first; otherwise an action
    // whose itr is -1 would count as moving.
    const bool cellMoving = std::any_of(_actions.begin(), _actions.end(), [&](const auto& action) {
        return action->itr == itr || (haveSelection && action->itr == selectedItr);
    });
    if (cellMoving) return;
    if (haveSelection) {
        if (indexSelect == index) return;
        if (field->IsBlockedByWall(selectedItr, itr)) {
            CheckUnselect(indexSelect);
            GameSounds::ErrorSwap();
            return;
        }
        // The booster is offered the pair before IsNext is asked, so adjacency is no condition for
        // it here.
        if (TrySwapBooster(indexSelect, index)) {
            Unselect();
            return;
        }
        if (field->IsNext(indexSelect, index)) {
            if (gf) gf->OnUnselectJewel();
            // The tapped cell goes first, so that it holds the selected piece after the exchange:
            // with 10 selected and 11 tapped, index1 is 11, where the piece from 10 then lies.
            // That piece is the J1 of the combinations below.
            AddSwapAction(index, indexSelect, false);
            return;
        }
    }
    OnSelectIndex(index);
}

void Match3Logic::OnSelectIndex(Index index) {
    // CanSwapCell admits an empty cell as a target, but it cannot become the selection.
    if (!field || field->IsEmpty(index)) return;
    GameSounds::TapJewel();
    indexSelect = index;
    if (gf) gf->OnSelectJewel(index);
}

bool Match3Logic::CanSwapCell(Index index) const {
    return field && (field->CanUseCell(index) || field->IsEmpty(index));
}

void Match3Logic::Unselect() {
    indexSelect = Index::None();
    if (gf) gf->OnUnselectJewel();
}

// Clears the selection only if it is on this cell, so code that removes pieces may call it without
// disturbing a selection elsewhere.
void Match3Logic::CheckUnselect(Index srcIndex) {
    if (indexSelect.IsValid() && indexSelect == srcIndex) Unselect();
}

void Match3Logic::_CheckLockAnim(Index index) {
    if (!field || !gf || !field->IsState(index, CellFlag::Lock)) return;
    const int itr = field->IndexToItr(index);
    if (field->IsState(index, CellFlag::Lock2)) PlayClose(gf->GetTile(itr, CellFlag::Lock2));
    PlayClose(gf->GetTile(itr, CellFlag::Lock));
}

// Adjacency and walls are the caller's to test. One empty cell is fine, two are refused.
void Match3Logic::AddSwapAction(Index index1, Index index2, bool back) {
    if (!field || !gf) return;
    if (field->IsEmpty(index1) && field->IsEmpty(index2)) return;
    CheckUnselect(index1);
    CheckUnselect(index2);
    const int itr1 = field->IndexToItr(index1);
    const int itr2 = field->IndexToItr(index2);
    OnAddSwapActionEvent(itr1, itr2);
    // IsValidMatchItr turns down locked cells, so neither piece can be matched away while these
    // locks last.
    field->SetLock(itr1, true);
    field->SetLock(itr2, true);
    AddAction<SwapJewelsAction>(Params::swapTime(), back, *gf, itr1, itr2);
    // Every later test reads the exchanged board; the action only animates.
    gf->SwapJawels(itr1, itr2);
    GameSounds::SwapJewel(back);
}

// Returns true when the swap may go ahead, which includes a cell without a piece. A Super is
// refused against a bonusless piece whose type lies above the colours, whichever cell holds the
// Super.
bool Match3Logic::CheckSwapUnmatchableBonus(int itr1, int itr2) {
    Jewel* a = gf ? gf->GetJewel(itr1) : nullptr;
    Jewel* b = gf ? gf->GetJewel(itr2) : nullptr;
    if (!a || !b) return true;
    auto refuses = [](const Jewel& super, const Jewel& other) {
        return super.bonusType == BonusType::Super && other.type > LAST_COLOR_TYPE && !other.isBonus();
    };
    return !refuses(*a, *b) && !refuses(*b, *a);
}

// ---- the eight combinations. J1 is the piece in the first cell (the one the player moved), J2 the
// piece it was exchanged with. "Firing" a kind at a cell gives its piece that kind and hits it as a
// bonus hit, which removes the piece and queues the kind.

namespace {

struct Pair {
    Jewel* j1 = nullptr;
    Jewel* j2 = nullptr;
    explicit operator bool() const { return j1 && j2; }
};

// A missing board or a bad cell number gives two nulls, so the combinations need only test the
// pair before they use the field.
Pair PiecesOf(const GameField* gf, const Field* field, int itr1, int itr2) {
    if (!gf || !field || !field->IsValidItr(itr1) || !field->IsValidItr(itr2)) return {};
    return {gf->GetJewel(itr1), gf->GetJewel(itr2)};
}

bool IsColourOrGarbage(const Jewel& piece) {
    return Match3Constants::IsColor(piece.type) || piece.type == Match3Constants::GARBAJE_TYPE;
}

}  // namespace

bool Match3Logic::CheckSwapSuperBonus(int itr1, int itr2) {
    const Pair p = PiecesOf(gf.get(), field, itr1, itr2);
    if (!p) return false;
    const bool super1 = p.j1->bonusType == BonusType::Super;
    const bool super2 = p.j2->bonusType == BonusType::Super;
    if (!super1 && !super2) return false;
    const Index first = field->ItrToIndex(itr1);
    const Index second = field->ItrToIndex(itr2);
    // The type is asked before the kind, so a coloured piece that also carries a bonus takes this
    // branch, and its kind travels with the action.
    if (super1 && IsColourOrGarbage(*p.j2)) {
        AddAction<ApplySuperBonusAction>(*this, itr1, p.j2->type, p.j2->bonusType, second);
        return true;
    }
    if (super2 && IsColourOrGarbage(*p.j1)) {
        AddAction<ApplySuperBonusAction>(*this, itr2, p.j1->type, p.j1->bonusType, first);
        return true;
    }
    // A Super with a line, an airplane or a first bomb turns one colour into that kind.
    auto spreads = [](BonusType kind) {
        return kind == BonusType::Airplane || IsLine(kind) || kind == BonusType::FirstBomb;
    };
    if (super1 && spreads(p.j2->bonusType)) {
        AddAction<ApplySuperAirplaneBonusAction>(*this, itr1, itr2, p.j2->type, p.j2->bonusType);
        return true;
    }
    if (super2 && spreads(p.j1->bonusType)) {
        AddAction<ApplySuperAirplaneBonusAction>(*this, itr2, itr1, p.j1->type, p.j1->bonusType);
        return true;
    }
    if (!super1 || !super2) return false;
    for (int itr : {itr1, itr2}) {
        Jewel* piece = gf->GetJewel(itr);
        if (!piece) continue;
        Fx::FxManager::lastDestroyPos = piece->object().position();
        GameStatistic::SendVar(StatID::UseSuper, 1);
        // This is the board's OnMatchJewel, not the engine's own, which would queue each Super's
        // single effect besides the double one below.
        gf->OnMatchJewel(itr, MatchType::Bonus, false, false, false);
        field->SetLock(itr, true);
        PlayDestroyEffect(*piece);
        AddAction<DestroyJewelAction>(kDestroyTime, itr, &piece->object());
    }
    AddAction<ApplyDoubleSuperBonusAction>(*this, itr2);
    return true;
}

bool Match3Logic::CheckDoubleAirplane(int itr1, int itr2) {
    const Pair p = PiecesOf(gf.get(), field, itr1, itr2);
    if (!p || p.j1->bonusType != BonusType::Airplane || p.j2->bonusType != BonusType::Airplane) return false;
    // OnMatchJewel queues the kind it reads from the piece, so both kinds are set before the call.
    // Clearing the second keeps it from flying on its own if hit later. The first cell must be
    // unlocked by now, since OnMatchJewel returns before queuing on a locked one.
    p.j2->bonusType = BonusType::None;
    p.j1->bonusType = BonusType::DoubleAirplane;
    OnMatchJewel(itr1, MatchType::Bonus, false, false);
    return true;
}

bool Match3Logic::CheckSwapBombBombBonus(int itr1, int itr2) {
    const Pair p = PiecesOf(gf.get(), field, itr1, itr2);
    if (!p || p.j1->bonusType != BonusType::FirstBomb || p.j2->bonusType != BonusType::FirstBomb) return false;
    p.j2->bonusType = BonusType::None;
    // The kind has to change before the hit: OnMatchJewel turns a FirstBomb into an armed double
    // bomb instead of removing it, and DoubleBomb2 avoids that branch.
    p.j1->bonusType = BonusType::DoubleBomb2;
    OnMatchJewel(itr1, MatchType::Bonus, false, false);
    return true;
}

bool Match3Logic::CheckSwapVHBonus(int itr1, int itr2) {
    const Pair p = PiecesOf(gf.get(), field, itr1, itr2);
    if (!p || !IsLine(p.j1->bonusType) || !IsLine(p.j2->bonusType)) return false;
    // Neither piece is hit here; the cross is queued directly at the first cell. With their kinds
    // cleared, the pieces queue no line of their own if hit later. Two lines of the same direction
    // give a cross as well.
    p.j1->bonusType = BonusType::None;
    p.j2->bonusType = BonusType::None;
    AddApplyBonus(itr1, BonusType::Cross);
    return true;
}

namespace {

/// An airplane and a piece of `partner` kind, in either cell.
bool IsAirplaneWith(const Pair& p, BonusType partner) {
    return (p.j1->bonusType == BonusType::Airplane && p.j2->bonusType == partner) ||
           (p.j2->bonusType == BonusType::Airplane && p.j1->bonusType == partner);
}

/// The airplane carries the partner's kind; the first piece flies, the second keeps its type
/// without a bonus until the effect reaches it.
bool LaunchLoadedAirplane(Match3Logic& logic, GameField* gf, Field* field, int itr1, int itr2, BonusType payload) {
    const Pair p = PiecesOf(gf, field, itr1, itr2);
    if (!p || !IsAirplaneWith(p, payload)) return false;
    // Either cell may have held the airplane: with HLine in the first and Airplane in the second,
    // the second loses its kind and the first becomes the airplane.
    p.j2->bonusType = BonusType::None;
    // The payload is one static value for the class, so it is set before OnMatchJewel queues the
    // flight.
    ApplyAirplaneBonusAction::bonustype = payload;
    p.j1->bonusType = BonusType::Airplane;
    logic.OnMatchJewel(itr1, MatchType::Bonus, false, false);
    return true;
}

}  // namespace

// This and the next two change nothing and return false on another pairing, so they can be tried
// one after another.
bool Match3Logic::CheckSwapHLineAirplaneBonus(int itr1, int itr2) {
    return LaunchLoadedAirplane(*this, gf.get(), field, itr1, itr2, BonusType::HLine);
}

bool Match3Logic::CheckSwapVLineAirplaneBonus(int itr1, int itr2) {
    return LaunchLoadedAirplane(*this, gf.get(), field, itr1, itr2, BonusType::VLine);
}

bool Match3Logic::CheckSwapBombAirplaneBonus(int itr1, int itr2) {
    return LaunchLoadedAirplane(*this, gf.get(), field, itr1, itr2, BonusType::FirstBomb);
}

bool Match3Logic::CheckSwapTwistBombBonus(int itr1, int itr2) {
    const Pair p = PiecesOf(gf.get(), field, itr1, itr2);
    if (!p) return false;
    const bool bombAndLine = (p.j1->bonusType == BonusType::FirstBomb && IsLine(p.j2->bonusType)) ||
                             (p.j2->bonusType == BonusType::FirstBomb && IsLine(p.j1->bonusType));
    if (!bombAndLine) return false;
    // The line's direction has no influence on the result, as both kinds are dropped before the
    // one TwistBomb is queued.
    p.j1->bonusType = BonusType::None;
    p.j2->bonusType = BonusType::None;
    AddApplyBonus(itr1, BonusType::TwistBomb);
    return true;
}

bool Match3Logic::CheckBonus(Index index) {
    if (!field || !field->IsValidIndex(index)) return false;
    const int itr = field->IndexToItr(index);
    if (!FiresByItself(GetJewelBonusType(itr))) return false;
    OnMatchJewel(itr, MatchType::Bonus, false, false);
    return true;
}

BonusType Match3Logic::GetJewelBonusType(int itr) const {
    Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
    return piece ? piece->bonusType : BonusType::None;
}

void Match3Logic::PlayerStep() {
    if (_firstStep) {
        // The flag drops before the lives are looked at, so after a first move under unlimited
        // lives no later step takes the life, even if they have run out meanwhile.
        _firstStep = false;
        // The first move of a level takes a life, unless lives are unlimited.
        if (GameSave::inst && !UnlimitedLifesController::IsUnlimited()) GameSave::inst->RobLife();
    }
    GameStatistic::SendVar(StatID::Steps, 1);
    if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->Notify(tartlet::TutorialEvent::Match3Step);
    OnStepEvent();
}

}  // namespace Match3
