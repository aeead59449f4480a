/*
 * Holds the random growth search, the filter for drawn covers and the goal that follows a
 * spreading layer. The search only picks a cell: the caller places the tile, extends its own list
 * and raises the goal. Caller-owned buffers are emptied and refilled on each call, so their
 * earlier contents do not matter. The goal keeps its own copy of the target and passes it to the
 * running level when there is one.
 */
#include "match3/spread/SpreadGrowth.h"

#include "board/GameField.h"
#include "board/screens/DisplayLogic.h"
#include "engine/core/Random.h"
#include "match3/level/Level.h"
#include "match3/level/Requirement.h"
#include "match3/levels/LevelManager.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"

#include <algorithm>

namespace Match3 {
namespace {

// Draws from 0 to 3 are cast straight to Direction, so its values must cover these four.
constexpr int kDirectionCount = 4;  // Up, Down, Left, Right

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

int FindGrowthCell(const Field& field, tartlet::Random& random, const std::vector<int>& cells,
                   const std::function<bool(int from, int to)>& accepts, GrowthScratch& scratch) {
    scratch.candidates.clear();
    const std::vector<int>& shown = field.shownScreenCells;
    for (int itr : cells) {
        // An empty shown list means that there is no screen limit, and every cell is a candidate.
        if (shown.empty() || Contains(shown, itr)) scratch.candidates.push_back(itr);
    }
    while (!scratch.candidates.empty()) {
        const int pick = random.Range(0, static_cast<int>(scratch.candidates.size()));
        const int from = scratch.candidates[pick];
        // Removing the drawn cell means it is not tried twice, so the outer loop ends after at
        // most one round per candidate.
        scratch.candidates.erase(scratch.candidates.begin() + pick);
        scratch.directions.clear();
        while (static_cast<int>(scratch.directions.size()) < kDirectionCount) {
            const int direction = random.Range(0, kDirectionCount);
            // Repeated draws are thrown away until four different directions were tried. Draws of
            // 2, 2, 0, 3, 1 test 2, 0, 3 and 1, and the second 2 costs only another draw.
            if (Contains(scratch.directions, direction)) continue;
            scratch.directions.push_back(direction);
            const Cell* neighbour =
                CellExstensions::GetNeightbour(field, field.GetCell(from), static_cast<Direction>(direction));
            if (!neighbour) continue;
            const int to = field.IndexToItr(neighbour->index);
            if (accepts(from, to)) return to;
        }
    }
    return -1;
}

void CollectShownCover(const GameField& gf, const std::vector<int>& cells, std::vector<int>& out) {
    out.clear();
    const std::vector<int>& shown = gf.field->shownScreenCells;
    // While the screens' intro runs every cell is drawn.
    const bool screensMoving = DisplayLogic::Animating;
    // Both conditions matter: on a level without a screen list, or during the animation, only the
    // scripted cells are left out.
    const bool filterScreen = !shown.empty() && !screensMoving;
    for (int itr : cells) {
        if (filterScreen && !Contains(shown, itr)) continue;
        if (Contains(gf.stepNewItr, itr)) continue;
        out.push_back(itr);
    }
}

// ---- the goal

bool SpreadGoal::Find() {
    if (!_looked) {
        // Set before the lookup so that a missing goal is remembered too. A second lookup would
        // also overwrite a target that growths have raised: a goal of 12 after two growths stands
        // at 14 and must not fall back to 12.
        _looked = true;
        const LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
        _target = level ? level->GetRequirementNeed(_statName) : 0;
        // A need of zero counts as no goal, which turns Raise and ResetTarget into no-ops.
        _exists = _target > 0;
    }
    return exists();
}

void SpreadGoal::Raise(int count) {
    if (!Find()) return;
    _target += count;
    Announce();
}

void SpreadGoal::ResetTarget(int count) {
    if (!Find()) return;
    _target = count;
    Announce();
}

void SpreadGoal::Announce() {
    // The running level's goal takes the new target and keeps its value; outside a level (the
    // editor, a test without one) the target is kept here only.
    Level* level = Level::current.get();
    Requirement* goal = level ? level->GetRequirement(_statName) : nullptr;
    if (!goal) return;
    goal->Reset(static_cast<float>(_target), false);
    goal->SendChange();
}

}  // namespace Match3
