// The board's reveal and disappearance. When a level has been built every object of every cell,
// the cover pieces, the border and the down-item arrows start at scale zero and grow in column
// by column with an overshoot; a level of several screens reveals its screens one after another.
// When the level's summary opens, the board shrinks away cell by cell. The scale effects run on
// unscaled time, so they also play while the game is paused; the stepping waits use game time.
#include "board/GameField.h"

#include "board/covers/AbstractFieldRenderer.h"
#include "board/screens/DisplayLogic.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxTransform.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/spawns/JewelDownLogic.h"

#include <algorithm>
#include <memory>

namespace {

using Match3::Index;

constexpr float kScaleTime = 0.3f;
constexpr float kColumnStep = 0.04f;
// The pause between two screens of the reveal, after every screen but screen 0.
constexpr float kScreenPause = 1.64f;
constexpr float kCellHideStep = 0.01f;

Fx::EffectProc& Runner(tartlet::Object& obj) {
    auto* runner = obj.GetComponent<Fx::EffectProc>();
    return runner ? *runner : *obj.AddComponent<Fx::EffectProc>();
}

std::vector<tartlet::Object*> Arrows(const GameField& board) {
    std::vector<tartlet::Object*> arrows;
    if (!board.m3Logic || !board.m3Logic->jdLogic) return arrows;
    for (const tartlet::Ref<tartlet::Object>& arrow : board.m3Logic->jdLogic->downOutlineList) {
        if (arrow) arrows.push_back(arrow.get());
    }
    return arrows;
}

bool AtZero(const tartlet::Object& obj) {
    return obj.localScale() == glm::vec3(0);
}

}  // namespace

void GameField::ShowObject(tartlet::Object* obj, bool overshoot) {
    if (!obj) return;
    Fx::EffectProc& runner = Runner(*obj);
    // A shrink still running first jumps to its end.
    runner.DoneEffects();
    runner.unscaled = true;
    auto grow = std::make_shared<Fx::FxScale>(obj, kScaleTime);
    grow->from = glm::vec3(0);
    grow->to = glm::vec3(1);
    grow->isLocal = true;
    if (overshoot) grow->transitionFunction = Fx::Transitions::easeOutBack;
    runner.AddEffect(grow);
    runner.UpdateEffects(0);
}

void GameField::HideObject(tartlet::Object* obj) {
    if (!obj) return;
    Fx::EffectProc& runner = Runner(*obj);
    runner.unscaled = true;
    auto shrink = std::make_shared<Fx::FxScale>(obj, kScaleTime);
    shrink->from = obj->localScale();
    shrink->to = glm::vec3(0);
    shrink->isLocal = true;
    shrink->isNext = true;
    runner.AddEffect(shrink);
    runner.UpdateEffects(0);
}

void GameField::ShowCoverAndCell(int itr) {
    for (tartlet::Object* piece : AbstractFieldRenderer::AllCoverPieces(itr)) ShowObject(piece, true);
    for (tartlet::Object* obj : GetCellObjects(field->ItrToIndex(itr))) ShowObject(obj, true);
}

void GameField::HideCoverAndCell(int itr) {
    for (tartlet::Object* piece : AbstractFieldRenderer::AllCoverPieces(itr)) HideObject(piece);
    for (tartlet::Object* obj : GetCellObjects(field->ItrToIndex(itr))) HideObject(obj);
}

void GameField::HideCellObjects(int itr) {
    if (!field->IsValidItr(itr)) return;
    field->AddState(itr, Match3::CellFlag::Hidden);
    for (tartlet::Object* obj : GetCellObjects(field->ItrToIndex(itr))) obj->SetActive(false);
}

void GameField::ShowStartFx() {
    Animating = true;
    StartRoutine(AnimateShow());
}

void GameField::SetOutlineScale(glm::vec3 scale) {
    if (!fieldOutline) return;
    if (DisplayLogic::AllDisplays.size() < 2) {
        for (const auto& child : fieldOutline->children()) child->localScale(scale);
        return;
    }
    for (const auto& [display, cells] : DisplayLogic::AllDisplays) {
        if (tartlet::Object* holder = OutlineHolder(display)) {
            for (const auto& child : holder->children()) child->localScale(scale);
        }
    }
}

tartlet::Routine GameField::RevealWindow(int i0, int j0) {
    // At least the 9 x 11 window of one screen; a single-screen board larger than that is swept
    // whole, so that no cell stays at scale zero.
    const bool oneScreen = DisplayLogic::AllDisplays.size() < 2;
    const int columns =
        oneScreen ? std::max(DisplayLogic::kWindowColumns, field->rows()) : DisplayLogic::kWindowColumns;
    const int rows = oneScreen ? std::max(DisplayLogic::kWindowRows, field->cols()) : DisplayLogic::kWindowRows;
    for (int i = i0; i < i0 + columns; ++i) {
        for (int j = j0; j < j0 + rows; ++j) {
            if (field->IsValidIndex(Index(i, j))) ShowCoverAndCell(field->IndexToItr(Index(i, j)));
        }
        co_await tartlet::Seconds(kColumnStep);
    }
}

tartlet::Routine GameField::AnimateShow() {
    for (int itr = 0; itr < field->numCells(); ++itr) {
        for (tartlet::Object* obj : GetCellObjects(field->ItrToIndex(itr))) obj->localScale(glm::vec3(0));
    }
    for (tartlet::Object* arrow : Arrows(*this)) {
        Runner(*arrow).DoneEffects();
        arrow->localScale(glm::vec3(0));
    }
    SetOutlineScale(glm::vec3(0));
    co_await tartlet::NextFrame();
    co_await tartlet::NextFrame();

    if (DisplayLogic::AllDisplays.size() >= 2) {
        for (auto screen = DisplayLogic::AllDisplays.rbegin(); screen != DisplayLogic::AllDisplays.rend(); ++screen) {
            const int key = screen->first;
            if (screen->second.empty()) continue;
            const Index first = field->ItrToIndex(screen->second.front());
            co_await RevealWindow(first.i, first.j);
            if (tartlet::Object* holder = OutlineHolder(key)) {
                for (const auto& child : holder->children()) ShowObject(child.get(), true);
            }
            if (key != 0) co_await tartlet::Seconds(kScreenPause);
        }
    } else {
        co_await RevealWindow(0, 0);
        if (fieldOutline) {
            for (const auto& child : fieldOutline->children()) ShowObject(child.get(), true);
        }
    }
    // Cover pieces drawn after their column had passed are still at scale zero: they grow now.
    const bool oneScreen = DisplayLogic::AllDisplays.size() < 2;
    for (int itr = 0; itr < field->numCells(); ++itr) {
        if (!oneScreen && std::find(DisplayLogic::showCellInts.begin(), DisplayLogic::showCellInts.end(), itr) ==
                              DisplayLogic::showCellInts.end()) {
            continue;
        }
        for (tartlet::Object* piece : AbstractFieldRenderer::AllCoverPieces(itr)) {
            const auto* runner = piece->GetComponent<Fx::EffectProc>();
            if (AtZero(*piece) && (!runner || !runner->haveFx())) ShowObject(piece, true);
        }
    }
    for (tartlet::Object* arrow : Arrows(*this)) ShowObject(arrow, true);
    Animating = false;
}

void GameField::HideFx() {
    StartRoutine(AnimateHide());
}

tartlet::Routine GameField::AnimateHide() {
    for (tartlet::Object* arrow : Arrows(*this)) HideObject(arrow);
    if (DisplayLogic::AllDisplays.size() < 2) {
        if (fieldOutline) {
            for (const auto& child : fieldOutline->children()) HideObject(child.get());
        }
        for (int itr = 0; itr < field->numCells(); ++itr) {
            co_await tartlet::Seconds(kCellHideStep);
            HideCoverAndCell(itr);
        }
        co_return;
    }
    if (tartlet::Object* holder = OutlineHolder(DisplayLogic::DisplayId)) {
        for (const auto& child : holder->children()) HideObject(child.get());
    }
    const std::vector<int> cells = DisplayLogic::showCellInts;
    for (int itr : cells) {
        co_await tartlet::Seconds(kCellHideStep);
        HideCoverAndCell(itr);
    }
}
