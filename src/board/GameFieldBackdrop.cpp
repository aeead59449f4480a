// Under the pieces and tiles: a background square on every playable cell, two shades by the
// parity of the cell number and a third for cells that the level's script moves or brings in
// later; around the playable area a border of twelve pieces chosen by each cell's neighbours; and,
// on levels with sideways or upward falls, the wind paths from the entry cells. Backgrounds and
// border pieces come from the object pool by name and go back to it on the next build.
#include "board/GameField.h"

#include "board/screens/DisplayLogic.h"
#include "core/pool/Spawner.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/portals/Winds.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using Match3::CellFlag;
using Match3::Index;
using Match3::Wind;

constexpr const char* kCellEven = "fieldCell1";
constexpr const char* kCellOdd = "fieldCell2";
constexpr const char* kCellMove = "fieldCellMove";
constexpr const char* kWindView = "wind";
constexpr const char* kHolderName = "Display";
// A wind path of this many steps, or one that runs into itself, is a broken level.
constexpr int kWindStepLimit = 99;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void GameField::GenerateBG() {
    for (auto& background : _fieldBgObjects) {
        GiveBack(background.get());
        background = nullptr;
    }
    for (auto& view : _windViews) GiveBack(view.get());
    _windViews.clear();
    if (m3Logic) m3Logic->winds.clear();
    if (static_cast<int>(_fieldBgObjects.size()) < field->numCells()) _fieldBgObjects.resize(field->numCells());

    bool hasWind = false;
    for (int itr = 0; itr < field->numCells(); ++itr)
        hasWind = hasWind || field->GetCell(itr)->windType != Wind::WindDown;

    // The moving cells of the level's script, and the cells it brings in later.
    std::set<int> moving;
    stepNewItr.clear();
    const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (level) {
        for (const LevelManager::StepData& step : level->steps) {
            if (field->IsValidItr(step.itrStart)) moving.insert(step.itrStart);
            if (field->IsValidItr(step.itrEnd)) moving.insert(step.itrEnd);
            if (field->IsValidItr(step.itrNew) && !Contains(stepNewItr, step.itrNew)) {
                stepNewItr.push_back(step.itrNew);
                field->RemoveState(step.itrNew, CellFlag::Empty);
                field->RemoveState(step.itrNew, CellFlag::Blank);
                field->RemoveState(step.itrNew, CellFlag::Portal);
            }
        }
    }
    GenerateOutline(stepNewItr);

    tartlet::Object* parent = fieldBG ? fieldBG.get() : &object();
    for (int j = 0; j < field->cols(); ++j) {
        for (int i = 0; i < field->rows(); ++i) {
            const Index index(i, j);
            const int itr = field->IndexToItr(index);
            if (IsCellBlank(itr) || field->IsState(itr, CellFlag::Portal)) continue;
            if (!field->IsState(itr, CellFlag::Stone) && Spawner::inst()) {
                const char* name = moving.contains(itr) || Contains(stepNewItr, itr) ? kCellMove
                                   : itr % 2 == 1                                    ? kCellOdd
                                                                                     : kCellEven;
                if (tartlet::Object* background = Spawner::Instantiate(name, parent)) {
                    background->localPosition(IndexToWorldPoint(index));
                    _fieldBgObjects[itr] = background;
                }
            }
            if (hasWind && (field->IsEnterPoint(itr) || field->IsState(itr, CellFlag::TruePortalExit))) {
                MakeWindPath(itr);
            }
        }
    }
}

void GameField::MakeWindPath(int start) {
    // Each straight stretch of one direction is one list of points; the point where the wind
    // turns closes the stretch before it.
    std::vector<std::vector<glm::vec3>> segments;
    std::vector<glm::vec3> current{IndexToWorldPoint(field->ItrToIndex(start))};
    int steps = 0;
    const Match3::Cell* cell = field->GetCell(start);
    auto loopError = [] {
        // The level's winds are set wrong: the path loops or runs on without end.
        tartlet::Log::Error(
            "GameField.GenerateBG() - произошел Аварийный выход из зацикливания. НЕВЕРНО РАССТАВЛЕНЫ ВЕТРА НА УРОВНЕ");
    };
    while (true) {
        const Match3::Cell* next = Match3::CellExstensions::GetForwardCellWithWind(*field, cell);
        if (!next || Match3::HasAny(next->flag, CellFlag::Blank)) {
            segments.push_back(current);
            if (steps >= kWindStepLimit) {
                loopError();
                return;
            }
            break;
        }
        const glm::vec3 q = IndexToWorldPoint(next->index);
        ++steps;
        for (const auto& segment : segments) {
            if (std::find(segment.begin(), segment.end(), q) != segment.end()) steps = kWindStepLimit + 1;
        }
        current.push_back(q);
        if (!Match3::CellExstensions::IsSameDirection(cell, next)) {
            segments.push_back(current);
            current.clear();
        }
        if (steps > kWindStepLimit) {
            loopError();
            return;
        }
        cell = next;
    }
    if (!Spawner::inst()) return;
    tartlet::Object* parent = fieldBG ? fieldBG.get() : &object();
    if (tartlet::Object* view = Spawner::Instantiate(kWindView, parent)) {
        _windViews.push_back(view);
        if (auto* wind = view->GetComponent<Winds>()) {
            // Read before the move: the order in which arguments are evaluated is not fixed.
            const glm::vec3 first = segments.front().front();
            wind->Init(first, std::move(segments), start);
            if (m3Logic) m3Logic->winds.push_back(wind);
        }
    }
}

tartlet::Object* GameField::OutlineHolder(int display) const {
    if (!fieldOutline) return nullptr;
    const std::string name = kHolderName + std::to_string(display);
    for (const auto& child : fieldOutline->children()) {
        if (child->name() == name && !child->isDestroying()) return child.get();
    }
    return nullptr;
}

void GameField::GenerateOutline(const std::vector<int>& outsideCells) {
    if (!fieldOutline) return;
    for (auto& piece : cellOutlineList) GiveBack(piece.get());
    cellOutlineList.clear();

    auto outside = [&](int i, int j) {
        const Index index(i, j);
        if (!field->IsValidIndex(index)) return true;
        const int itr = field->IndexToItr(index);
        return field->IsAnyEmpty(itr) || Contains(outsideCells, itr);
    };
    auto placePieces = [&](int itr, tartlet::Object* parent) {
        const Index c = field->ItrToIndex(itr);
        const int i = c.i;
        const int j = c.j;
        if (outside(i, j)) return;
        auto place = [&](const char* name) {
            if (!Spawner::inst()) return;
            tartlet::Object* piece = Spawner::Instantiate(name, parent);
            if (!piece) return;
            piece->localPosition(IndexToWorldPoint(c));
            cellOutlineList.push_back(piece);
        };
        // Each open side, by the diagonal after it clockwise and then the next side clockwise.
        if (outside(i, j - 1)) {
            place(!outside(i + 1, j - 1) ? "cell_interior_down_right"
                  : outside(i + 1, j)    ? "cell_up_right"
                                         : "cell_up");
        }
        if (outside(i + 1, j)) {
            place(!outside(i + 1, j + 1) ? "cell_interior_down_left"
                  : outside(i, j + 1)    ? "cell_down_right"
                                         : "cell_right");
        }
        if (outside(i, j + 1)) {
            place(!outside(i - 1, j + 1) ? "cell_interior_up_left"
                  : outside(i - 1, j)    ? "cell_down_left"
                                         : "cell_down");
        }
        if (outside(i - 1, j)) {
            place(!outside(i - 1, j - 1) ? "cell_interior_up_right" : outside(i, j - 1) ? "cell_up_left" : "cell_left");
        }
    };

    if (DisplayLogic::AllDisplays.empty()) {
        for (int j = 0; j < field->cols(); ++j) {
            for (int i = 0; i < field->rows(); ++i) placePieces(field->IndexToItr(Index(i, j)), fieldOutline.get());
        }
        return;
    }
    for (const auto& [display, cells] : DisplayLogic::AllDisplays) {
        // A rebuild reuses the screen's holder: the show and hide sequences find holders by name,
        // and a second one of the same name would hide the live border behind a stale one.
        tartlet::Object* holder = OutlineHolder(display);
        if (!holder) {
            holder = object().scene().CreateObject(kHolderName + std::to_string(display), fieldOutline.get());
            holder->localPosition(glm::vec3(0));
        }
        for (int itr : cells) placePieces(itr, holder);
    }
}
