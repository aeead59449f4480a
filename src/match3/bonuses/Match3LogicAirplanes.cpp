// Airplanes: where one flies and what it does on landing; and the hits of the super effects.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "board/effects/FxManager.h"
#include "core/sound/GameSounds.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "match3/actions/SuperBonusActions.h"
#include "match3/bonuses/AirplaneController.h"
#include "match3/model/Field.h"

#include <algorithm>

namespace Match3 {

// Tries a goal cell first and falls back to a random plain piece when there is no controller, no
// open goal or no cell left. With candidates 4, 9 and 12 and a record for 9, the pick is between 4
// and 12.
void Match3Logic::DestroyReqElement(int startItr) {
    AirplaneController* airplanes = AirplaneController::inst.get();
    const std::string goal = airplanes ? airplanes->GetRandomNotCompleteReqNutPriority(engine().random()) : "";
    if (!goal.empty()) {
        if (auto all = airplanes->GetAllElem(goal)) {
            const std::vector<int> left = airplanes->Filters(goal, *all);
            if (!left.empty()) {
                const int target = left[engine().random().Range(0, static_cast<int>(left.size()))];
                // Recorded at take-off, not on landing, so an airplane launched while this one
                // flies already finds the cell taken.
                airplanes->AddAirplaneItr(goal, target);
                AddAction<ApplyAirplaneBonusAction>(*this, startItr, target);
                return;
            }
        }
    }
    DestroyRandomJewel(startItr);
}

// Every plain piece has the same chance, since all colours go into one list before the draw. The
// pick is not recorded, as it serves no goal.
void Match3Logic::DestroyRandomJewel(int startItr) {
    if (!field) return;
    std::vector<int> candidates;
    std::vector<int> cells;
    for (int colour = 0; colour <= LAST_COLOR_TYPE; ++colour) {
        field->GetValidIndexesByType(colour, cells);
        candidates.insert(candidates.end(), cells.begin(), cells.end());
    }
    if (candidates.empty()) {
        // No airplane flies, so none would land to drop a payload it was given; one already in
        // flight keeps it.
        const bool inFlight = std::any_of(_actions.begin(), _actions.end(), [](const auto& action) {
            return dynamic_cast<ApplyAirplaneBonusAction*>(action.get()) != nullptr;
        });
        // The payload is shared by all airplane actions, so it may be cleared only when none of
        // them is pending.
        if (!inFlight) ApplyAirplaneBonusAction::bonustype = BonusType::None;
        return;
    }
    const int target = candidates[engine().random().Range(0, static_cast<int>(candidates.size()))];
    AddAction<ApplyAirplaneBonusAction>(*this, startItr, target);
}

// Carries out the landing by payload; a kind without its own case, None included, just hits the
// one cell.
void Match3Logic::ApplyAirplane(int itr, BonusType bonusType) {
    if (!field || !gf || !field->IsValidItr(itr)) return;
    const Index index = field->ItrToIndex(itr);
    switch (bonusType) {
    case BonusType::FirstBomb:
        Fx::FxManager::lastDestroyPos = gf->IndexToGlobalPoint(index);
        GameStatistic::SendVar(StatID::UseFirstBomb, 1);
        GameSounds::PlayDoubleBomb();
        // The payload blasts the area of Bomb2, which GetCellsByBomb takes from
        // GetNextQuadNotAngle with 5, not the 3 x 3 square of FirstBomb itself.
        DestroyBomb(index, BonusType::Bomb2);
        break;
    case BonusType::VLine:
    case BonusType::HLine:
        Fx::FxManager::lastDestroyPos = gf->IndexToGlobalPoint(index);
        GameStatistic::SendVar(StatID::UseLine, 1);
        GameSounds::PlayVline();
        // The sweep runs as a routine over about 1.6 seconds, so the effect below does not wait
        // for its end.
        StartRoutine(bonusType == BonusType::VLine ? DestroyVerticalLine(index) : DestroyHorizontalLine(index));
        break;
    default:
        OnMatchJewel(itr, MatchType::Bonus, false, true);
        GameSounds::PlayMatch();
        break;
    }
    Fx::FxManager::ShowBonusFx(*gf, bonusType, index);
}

void Match3Logic::ApplySuperBonus(int type) {
    if (!field) return;
    std::vector<int> cells;
    // The cells are gathered before the first hit, so pieces changed by the hits neither join nor
    // leave the set.
    field->GetIndexesByType(type, cells);
    for (int itr : cells) OnMatchJewel(itr, MatchType::Bonus, false, true);
}

void Match3Logic::ApplySuperAirplaneBonus(const std::vector<int>& itrs) {
    for (int itr : itrs) OnMatchJewel(itr, MatchType::Bonus, false, true);
}

// Each cell loses the walls on all four edges before its hit, including those on the outline of
// the area, which RemoveWalls would leave standing.
void Match3Logic::ApplyDoubleSuperBonus(const std::vector<int>& itrs) {
    for (int itr : itrs) {
        DestroyHorizontalWallsForCell(itr);
        DestroyVerticalWallsForCell(itr);
        OnMatchJewel(itr, MatchType::Bonus, false, false);
    }
}

// Covers every cell index from 0 to numCells() - 1, without the candidate mask the line sweeps
// use.
void Match3Logic::ApplyDoubleSuperBonus() {
    if (!field) return;
    std::vector<int> cells(field->numCells());
    for (int itr = 0; itr < field->numCells(); ++itr) cells[itr] = itr;
    ApplyDoubleSuperBonus(cells);
}

}  // namespace Match3
