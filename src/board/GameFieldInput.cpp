// The board's pointer input: a press selects a cell (the rules decide what that means), a drag
// of more than half a cell asks for a swap with the neighbour it points at, a second tap on an
// armed bonus piece fires it, and on levels with baskets a drag from a basket draws a diagonal
// path of one colour that the basket collects on release. The touch surface (TouchPanel) brings
// the pointer's world points; everything here works in board-local units.
#include "board/GameField.h"

#include "board/screens/DisplayLogic.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "match3/baskets/BasketData.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace {

using Match3::CellFlag;

// A drag asks for a swap once it has gone further than half a cell from the press.
constexpr float kDragThreshold = Match3::kCellSize / 2;
// The hint pulse of an armed bonus piece: up and back, seconds each way.
constexpr float kHintPulseTime = 0.15f;
constexpr float kHintPulseScale = 1.2f;

bool ListContains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Outside the shown screen of a multi-screen level (an empty list means every cell counts).
bool OffShownScreen(const Match3::Field& field, GameField::Index cell) {
    const std::vector<int>& shown = DisplayLogic::showCellInts;
    return !shown.empty() && (!field.IsValidIndex(cell) || !ListContains(shown, field.IndexToItr(cell)));
}

void PulseHint(Jewel& piece) {
    tartlet::Object* picture = piece.GetGraphics();
    if (!picture) return;
    auto* runner = picture->GetComponent<Fx::EffectProc>();
    if (!runner) runner = picture->AddComponent<Fx::EffectProc>();
    runner->DoneEffects();
    auto up = std::make_shared<Fx::FxScale>(picture, kHintPulseTime);
    up->from = glm::vec3(1);
    up->to = glm::vec3(kHintPulseScale);
    up->transitionFunction = Fx::Transitions::easeOut;
    auto down = std::make_shared<Fx::FxScale>(picture, kHintPulseTime);
    down->from = glm::vec3(kHintPulseScale);
    down->to = glm::vec3(1);
    down->transitionFunction = Fx::Transitions::easeIn;
    runner->AddEffect(up);
    runner->AddEffect(down);
}

}  // namespace

glm::vec2 GameField::GetMousePosition(glm::vec3 pointer) const {
    const glm::vec3 board = object().position();
    return {pointer.x - board.x, pointer.y - board.y};
}

void GameField::OnPointerPress(glm::vec3 pointer) {
    pointerWorld = pointer;
    if (!useInput || !isActiveAndEnabled() || !m3Logic) return;
    const glm::vec2 p = GetMousePosition(pointer);
    mouseDownPoint = p;
    const Index cell = WorldPointToIndex(p.x, p.y);
    if (OffShownScreen(*field, cell)) return;
    const bool onBoard = field->IsValidIndex(cell);
    if (onBoard && field->IsState(cell, CellFlag::Basket)) {
        if (!BasketData::Executing && !BasketData::IsSelected()) BasketData::Select(field->IndexToItr(cell));
        return;
    }
    if (!onBoard || !CanTouchCell(field->IndexToItr(cell))) return;
    m3Logic->SelectJewel(cell);
    // A tutorial step that allows two cells shows a swap: a tap there must not arm a bonus piece.
    if (canUseIters.size() <= 1) OnTapJewel(cell);
}

void GameField::OnPointerDrag(glm::vec3 pointer) {
    pointerWorld = pointer;
    if (!useInput) return;
    if (!BasketData::IsSelected() && !(m3Logic && m3Logic->indexSelect.IsValid())) return;
    const glm::vec2 delta = GetMousePosition(pointer) - mouseDownPoint;
    if (glm::length(delta) <= kDragThreshold) return;
    if (BasketData::IsSelected() && !BasketData::Executing) {
        BasketLogic(pointer);
        return;
    }
    if (!m3Logic) return;
    // One cell from the press in the drag's direction, at any angle: a diagonal drag aims at the
    // diagonal cell, which is no neighbour, and selects nothing.
    const glm::vec2 target = mouseDownPoint + glm::normalize(delta) * Match3::kCellSize;
    const Index t = WorldPointToIndex(target.x, target.y);
    if (OffShownScreen(*field, t) || !field->IsValidIndex(t)) return;
    if (field->IsState(t, CellFlag::Basket)) {
        if (!BasketData::IsSelected()) BasketData::Select(field->IndexToItr(t));
        return;
    }
    if (!field->IsNext(m3Logic->indexSelect, t)) return;
    if (!CanTouchCell(field->IndexToItr(t))) return;
    // One drag asks for one swap, however long it goes on.
    if (t == _lastTrySelectIndex) return;
    _lastTrySelectIndex = t;
    m3Logic->SelectJewel(t);
}

void GameField::OnPointerRelease(glm::vec3 pointer) {
    pointerWorld = pointer;
    if (!useInput) return;
    if (BasketData::IsSelected() && !BasketData::Executing) {
        if (BasketData::ItrWayPoints.empty()) {
            BasketData::Reset();
        } else {
            ExecuteBasket();
        }
    }
    _lastTrySelectIndex = Index::None();
}

void GameField::OnTapJewel(Index index) {
    if (!m3Logic || !field->CanUseCell(index)) return;
    const int itr = field->IndexToItr(index);
    Jewel* piece = GetJewel(itr);
    if (!piece || !piece->isBonusBomb() || m3Logic->HasSuperActionWithItr(itr)) return;
    if (!piece->isActiveBomb) {
        piece->ActiveBomb();
        PulseHint(*piece);
        return;
    }
    if (m3Logic->CheckBonus(index)) m3Logic->PlayerStep();
}

void GameField::BasketLogic(glm::vec3 pointer) {
    const glm::vec2 p = GetMousePosition(pointer);
    const Index c = WorldPointToIndex(p.x, p.y);
    std::vector<int>& path = BasketData::ItrWayPoints;
    const int basket = BasketData::SelectedBasket;
    if (!path.empty() && field->IsValidIndex(c) && field->IndexToItr(c) == basket) {
        // Back on the basket: the path goes, the basket stays selected.
        BasketData::Reset();
        BasketData::Select(basket);
        return;
    }
    if (!field->IsValidIndex(c) || !field->CanMatchCell(c)) return;
    const int itr = field->IndexToItr(c);
    const Jewel* piece = GetJewel(itr);
    if (!piece || piece->isBonus()) return;
    if (path.empty()) {
        if (!ListContains(field->GetDiagonals(basket), itr)) return;
        BasketData::JewelType = piece->type;
        path.push_back(itr);
        return;
    }
    if (piece->type != BasketData::JewelType) return;
    if (!field->IsDiagonal(field->ItrToIndex(path.back()), c)) return;
    // Onto the cell before the last: the path steps back.
    if (path.size() > 1 && path[path.size() - 2] == itr) path.pop_back();
    if (!ListContains(path, itr)) path.push_back(itr);
}

void GameField::ExecuteBasket() {
    if (!BasketData::IsSelected() || !m3Logic) return;
    const int basket = BasketData::SelectedBasket;
    // The basket's points are shown at the basket, where the path ends.
    m3Logic->StartScoreFunnel(basket);
    OnDestroyTile(basket, CellFlag::Basket, false, false);
    m3Logic->StopScoreFunnel();
}
