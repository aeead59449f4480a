// Falls, refill and the shuffle. A gravity pass runs at the end of every busy frame: pieces move
// one cell along their cell's wind, entry cells bring in new pieces, and a piece whose way ahead is
// blocked slides diagonally into an empty cell that nothing else can fill. Each move is one
// FallJewelsAction; the cell it moves to stays busy until the engine has handled its arrival.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "match3/actions/FallJewelsAction.h"
#include "match3/actions/JewelAction.h"
#include "match3/level/Level.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/portals/TruePortalController.h"
#include "match3/portals/Winds.h"
#include "match3/spawns/FactoryController.h"
#include "match3/spawns/JewelDownLogic.h"

#include <algorithm>

namespace Match3 {
namespace {

namespace CE = CellExstensions;

// Seconds a shuffled piece takes to reach its new cell.
constexpr float kMixMoveTime = 0.5f;
// Seconds between a fall's end and its landing check.
constexpr float kLandingWait = 0.2f;
// Positions closer than this (squared) count as the same point.
constexpr float kSamePointSquared = 1e-10f;

/// Two shuffled pieces exchange places in 0.5 s; without the tween service (a bare engine) at once.
void MoveMixedPieces(tartlet::Tweens* tweens, tartlet::Object& a, tartlet::Object& b) {
    if (tweens) {
        tweens->KillOf(a, true);
        tweens->KillOf(b, true);
    }
    const glm::vec3 aAt = a.localPosition();
    const glm::vec3 bAt = b.localPosition();
    if (!tweens) {
        a.localPosition(bAt);
        b.localPosition(aAt);
        return;
    }
    tweens->Move(a, bAt, kMixMoveTime).Easing(tartlet::Ease::InOutQuad);
    tweens->Move(b, aAt, kMixMoveTime).Easing(tartlet::Ease::InOutQuad);
}

int ItrOf(const Field& field, const Cell* cell) {
    return cell ? field.IndexToItr(cell->index) : -1;
}

}  // namespace

bool Match3Logic::IsOnlyFallAction() const {
    if (_actions.empty()) return false;
    return std::all_of(_actions.begin(), _actions.end(),
                       [](const auto& action) { return dynamic_cast<FallJewelsAction*>(action.get()) != nullptr; });
}

bool Match3Logic::IsFallTarget(int itr) const {
    return std::any_of(_actions.begin(), _actions.end(), [itr](const auto& action) {
        return action->itr == itr && dynamic_cast<FallJewelsAction*>(action.get()) != nullptr;
    });
}

bool Match3Logic::CanFallJewel(Index index) const {
    return field->IsValidIndex(index) && !field->IsLock(index) && field->GetType(index) >= 0 &&
           !field->IsUpJewelTile(index) && !field->IsStateLock(index);
}

void Match3Logic::CheckFallAll() {
    if (!field || !gf) return;
    // A swap, a removal, a bonus or a shuffle holds every fall; running falls do not.
    if (!_actions.empty() && !IsOnlyFallAction()) return;
    const int count = field->numCells();

    // Descending cell order: with wind down or right a line behind a hole moves on together, the
    // foremost piece first; with wind up or left only the foremost piece of a line moves per pass.
    for (int itr = count - 1; itr >= 0; --itr) {
        const Index from = field->ItrToIndex(itr);
        if (!CanFallJewel(from)) continue;
        Index target = from;
        bool portal = false;
        if (field->IsState(itr, CellFlag::TruePortalEnter) && TruePortalController::inst) {
            const int exit = TruePortalController::inst->GetExitFor(itr);
            if (exit != -1) {
                portal = true;
                // A piece back at a portal it passed in this run of falls goes round a closed loop
                // (its column sealed above, refilled from the exit's side): it stays, so that the
                // exit's own entry refills it and the board comes to rest.
                const Jewel* piece = gf->GetJewel(itr);
                const bool goneRound = piece && piece->portalRun == _fallRun;
                if (!field->IsBrickTile(exit) && !field->IsLock(exit) && !goneRound) target = field->ItrToIndex(exit);
            }
        }
        if (!portal) target = GetUpNextJewel(from);
        if (target == from) continue;
        const int targetItr = field->IndexToItr(target);
        if (field->GetType(targetItr) != NO_JEWEL) continue;
        if (field->IsNext(itr, targetItr) && field->IsBlockedByWall(itr, targetItr)) continue;
        FallJewel(from, target, false, portal);
    }

    for (int itr = 0; itr < count; ++itr) {
        if (field->IsEnterPoint(itr) && !field->IsLock(itr)) CheckNewJewel(field->ItrToIndex(itr));
    }

    for (int itr = count - 1; itr >= 0; --itr) {
        CheckFallObliquely(field->ItrToIndex(itr));
        _itrLockedCache.Clear();
    }
}

Index Match3Logic::GetUpNextJewel(Index from) const {
    const Cell* forward = CE::GetForwardCellWithWind(*field, field->GetCell(from));
    if (!forward || forward->isEnterPoint || forward->Has(CellFlag::TruePortalExit)) return from;
    // Walk over the gap cells ahead. A painted ring of gaps would never end: the walk is bounded by
    // the number of cells.
    const Cell* walk = forward;
    for (int steps = 0; walk && walk->type == NO_JEWEL && walk->Has(CellFlag::Empty) && steps < field->numCells();
         ++steps) {
        walk = CE::GetForwardCellWithWind(*field, walk);
    }
    const int forwardItr = field->IndexToItr(forward->index);
    if (walk && field->IsBrickTile(walk->index)) return from;
    if (field->IsEmpty(forwardItr)) return forward->index;
    const bool walkEndsFree = walk && walk->type == NO_JEWEL && !walk->Has(CellFlag::Empty);
    if (walkEndsFree && forward->Has(CellFlag::Empty) && !forward->Has(CellFlag::Hidden) && forward->type == NO_JEWEL) {
        return forward->index;
    }
    return from;
}

void Match3Logic::SetEmpty(int itr, int emptyItr, Jewel* piece) {
    field->SetLock(itr, false);
    gf->SetJewel(itr, nullptr);
    field->SetType(itr, NO_JEWEL);
    field->SetType(emptyItr, piece->type);
    gf->SetJewel(emptyItr, piece);
}

void Match3Logic::FallJewel(Index src, Index target, bool diagonal, bool portal) {
    const int srcItr = field->IndexToItr(src);
    const int targetItr = field->IndexToItr(target);
    Jewel* piece = gf->GetJewel(srcItr);
    if (!piece) return;
    // The piece's running effects end where they are, so that the fall starts from its cell.
    if (tartlet::Tweens* tweens = tartlet::Tweens::Find(engine())) tweens->KillOf(piece->object(), true);
    field->SetLock(targetItr, true);
    field->SetLock(srcItr, true);
    const glm::vec3 end = gf->IndexToWorldPoint(target);
    auto fall = std::make_shared<FallJewelsAction>(*this, src, piece, &piece->object(), glm::vec2(end), 0.0f,
                                                   gf->GetVisiblePos(target), false, diagonal, portal, false);
    fall->itr = targetItr;
    if (portal) piece->portalRun = _fallRun;
    SetEmpty(srcItr, targetItr, piece);
    AddAction(std::move(fall));
    CheckUnselect(src);
}

void Match3Logic::CheckNewJewel(Index entry) {
    const int itr = field->IndexToItr(entry);
    if (!field->IsEmpty(itr)) return;
    int type = NO_JEWEL;
    if (jdLogic->CanSpawn()) {
        type = JEWEL_DOWN_TYPE;
        jdLogic->OnSpawn();
    } else {
        // A factory's piece, unless every goal is complete already.
        FactoryController* factory = FactoryController::inst.get();
        int made = NO_JEWEL;
        if (factory && factory->IsFactory(itr) && factory->IsSpawnItem(itr, made) &&
            !(Level::current && Level::current->isCompleteAllReq())) {
            type = made;
        } else {
            gf->SetSafeRandomType(itr, true);
            type = field->GetType(itr);
        }
    }
    Jewel* piece = gf->GetNewJewel(type);
    if (!piece) return;
    field->SetType(itr, piece->type);
    gf->SetJewel(itr, piece);
    field->SetLock(itr, true);
    const glm::vec3 end = gf->IndexToWorldPoint(entry);
    auto fall = std::make_shared<FallJewelsAction>(*this, entry, piece, &piece->object(), glm::vec2(end), 0.0f,
                                                   gf->GetVisiblePos(entry), true, false, true, true);
    fall->itr = itr;
    AddAction(std::move(fall));
}

void Match3Logic::CheckFallObliquely(Index src) {
    if (!CanFallJewel(src)) return;
    const int srcItr = field->IndexToItr(src);
    if (field->IsState(srcItr, CellFlag::TruePortalEnter)) return;
    const Cell* cell = field->GetCell(src);
    const Cell* forward = CE::GetForwardCellWithWind(*field, cell);
    // The piece is still arriving, or the space ahead is being filled.
    if (IsFallTarget(srcItr) || (forward && IsFallTarget(ItrOf(*field, forward)))) return;

    struct Side {
        bool wallSelfSide;  // S has a wall on this side's edge
        const Cell* target;
        bool targetBackAndOtherSide;
        bool targetOtherSide;
        const Cell* sideCell;  // S's neighbour on this side
    };
    auto trySide = [&](const Side& side) {
        const Cell* target = side.target;
        if (CE::HasWallByWind(*field, cell) && side.wallSelfSide) return false;
        if (!target || target->isLock) return false;
        const int targetItr = ItrOf(*field, target);
        if (IsFallTarget(targetItr)) return false;
        const bool targetBack = CE::HasWallBackByWindOverride(*field, target, cell);
        if ((targetBack && side.targetBackAndOtherSide) || (side.wallSelfSide && side.targetOtherSide) ||
            (targetBack && CE::HasWallByWind(*field, cell))) {
            return false;
        }
        if (!field->IsEmpty(targetItr)) return false;
        const Cell* feeder = CE::GetCellFlowingToThisCell(*field, target);
        if (!feeder) return false;
        const bool mixedWinds = feeder->windType == target->windType && feeder->windType != cell->windType;
        const Cell* expected = mixedWinds ? forward : side.sideCell;
        if (feeder != expected) return false;
        int budget = CE::kFlowDepthBudget;
        if (!CE::IsFlowLocked(*field, feeder, _itrLockedCache, budget)) return false;
        FallJewel(src, target->index, true, false);
        return true;
    };

    const Cell* leftTarget = CE::GetDiagonalLeftUpWithWind(*field, cell);
    const Cell* rightTarget = CE::GetDiagonalRightUpWithWind(*field, cell);
    const Side left{CE::HasWallLeftByWind(*field, cell), leftTarget,
                    CE::HasWallRightByWindOverride(*field, leftTarget, cell),
                    CE::HasWallRightByWindOverride(*field, leftTarget, cell), CE::GetLeftCellWithWind(*field, cell)};
    if (trySide(left)) return;
    const Side right{CE::HasWallRightByWind(*field, cell), rightTarget,
                     CE::HasWallLeftByWindOverride(*field, rightTarget, cell),
                     CE::HasWallLeftByWindOverride(*field, rightTarget, cell), CE::GetRightCellWithWind(*field, cell)};
    trySide(right);
}

bool Match3Logic::CanFallObliquely(int itr) const {
    const Index at = field->ItrToIndex(itr);
    return field->IsEmpty(Index(at.i + 1, at.j + 1)) || field->IsEmpty(Index(at.i - 1, at.j + 1));
}

Index Match3Logic::GetDownEmptyCell(Index index) const {
    const Index below(index.i, index.j + 1);
    return field->IsEmpty(below) ? below : index;
}

tartlet::Routine Match3Logic::WaitFall() {
    co_await tartlet::Seconds(kLandingWait);
    for (const FallJewelss& record : listFallJewel) {
        tartlet::Object* object = record.obj.get();
        Jewel* piece = record.jevel.get();
        if (!object || !piece) continue;
        const glm::vec3 offset = object->localPosition() - record.endPos;
        // A piece that has started another fall keeps its speed and lands later.
        if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z >= kSamePointSquared) continue;
        piece->force = 1;
        const Cell* cell = field ? field->GetCell(record.itr) : nullptr;
        Fx::FxManager::Jump(*object, cell ? cell->windType : Wind::WindDown);
    }
    listFallJewel.clear();
}

bool Match3Logic::CanMixItr(int itr) const {
    const Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
    if (!piece || gf->IsJewelDown(itr) || piece->bonusType != BonusType::None) return false;
    const int type = field->GetType(itr);
    return type != FIRST_JEWEL_COOKIE && type != NEXT_JEWEL_COOKIE;
}

bool Match3Logic::MixField() {
    if (haveActions()) return false;
    object().SendMessage("OnMixField");
    field->GetCanUseIndexes(_mixCells);
    tartlet::Tweens* tweens = tartlet::Tweens::Find(engine());
    while (_mixCells.size() > 1) {
        const int first = _mixCells.front();
        if (!CanMixItr(first)) {
            _mixCells.erase(_mixCells.begin());
            continue;
        }
        const int pick = engine().random().Range(1, static_cast<int>(_mixCells.size()));
        const int second = _mixCells[pick];
        if (!CanMixItr(second)) {
            _mixCells.erase(_mixCells.begin() + pick);
            continue;
        }
        Jewel* a = gf->GetJewel(first);
        Jewel* b = gf->GetJewel(second);
        field->Swap(first, second);
        gf->SetJewel(first, b);
        gf->SetJewel(second, a);
        MoveMixedPieces(tweens, a->object(), b->object());
        _mixCells.erase(_mixCells.begin() + pick);
        _mixCells.erase(_mixCells.begin());
    }
    AddAction<MixFieldAction>(kMixTime);
    return true;
}

void Match3Logic::HideWinds() {
    for (const tartlet::Ref<Winds>& wind : winds) {
        if (wind) wind->EndGame();
    }
}

}  // namespace Match3
