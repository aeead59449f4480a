/*
 * Prepares a freshly laid level for its special rules by reading the level data and the board's
 * tile counts. AddControllers runs the steps in order: portal ids, jelly list, then the
 * controllers that this level calls for. Scripted cells are taken out of play before the step
 * script is initialised with the same steps.
 */
#include "match3/spread/LevelMechanics.h"

#include "board/GameField.h"
#include "engine/Log.h"
#include "match3/bees/BeeController.h"
#include "match3/model/Field.h"
#include "match3/portals/PortalController.h"
#include "match3/portals/SwapCellLogic.h"
#include "match3/portals/TruePortalController.h"
#include "match3/spread/ChocolateSyrupController.h"
#include "match3/spread/JellyController.h"

#include <algorithm>

namespace Match3 {
namespace {

// Reuses the component when the board object has one, so building another level on the same board
// does not stack a second copy.
template <typename T>
T& Ensure(GameField& gf) {
    if (T* present = gf.object().GetComponent<T>()) return *present;
    return *gf.object().AddComponent<T>();
}

}  // namespace

void LevelMechanics::AddControllers(GameField& gf, const LevelManager::LevelData& level) {
    PairPortals(level);
    // Cells hidden further down may still enter the jelly list; CollectShownCover leaves them out
    // of the drawing through `stepNewItr`.
    if (JellyController::inst) JellyController::inst->FetchCells();
    if (level.bee.IsValid()) Ensure<BeeController>(gf).Init(level.bee);
    if (!level.steps.empty()) {
        // This strips the Portal layer from the scripted cells ahead of the Portal count below.
        HideStepCells(gf, level);
        Ensure<SwapCellLogic>(gf).Init(level.steps);
    }
    if (gf.GetTileCount(CellFlag::Syrup) > 0) Ensure<ChocolateSyrupController>(gf);
    if (gf.GetTileCount(CellFlag::Portal) > 0) Ensure<PortalController>(gf);
}

void LevelMechanics::PairPortals(const LevelManager::LevelData& level) {
    TruePortalController* portals = TruePortalController::inst.get();
    if (!portals) {
        if (!level.enters.empty() || !level.exits.empty()) {
            tartlet::Log::Warning(
                "LevelMechanics - the level has paired portals but the scene has no TruePortalController");
        }
        return;
    }
    // Ids of an earlier level must go first, or its cells would keep their pairing.
    portals->Clear();
    for (const LevelManager::PortalEnter& enter : level.enters) portals->SetEnterId(enter.itr, enter.id);
    for (const LevelManager::PortalExit& exit : level.exits) portals->SetExitId(exit.itr, exit.id);
}

void LevelMechanics::HideStepCells(GameField& gf, const LevelManager::LevelData& level) {
    Field& field = *gf.field;
    gf.stepNewItr.clear();
    for (const LevelManager::StepData& step : level.steps) {
        const int itr = step.itrNew;
        // A negative cell means that the step reveals nothing, so it is passed over without a
        // warning.
        if (itr < 0) continue;
        if (!field.IsValidItr(itr)) {
            tartlet::Log::Warning("LevelMechanics - step {} reveals cell {}, which is off the board; skipped",
                                  step.step, itr);
            continue;
        }
        // Two steps may name the same cell; it is listed once, and repeating the flag changes
        // below has no further effect.
        if (std::find(gf.stepNewItr.begin(), gf.stepNewItr.end(), itr) == gf.stepNewItr.end()) {
            gf.stepNewItr.push_back(itr);
        }
        // A cell that comes in later is a playable cell then, whatever the editor painted under it.
        field.GetCell(itr)->flag &= ~(CellFlag::Empty | CellFlag::Blank | CellFlag::Portal);
        // Hidden also keeps honey out, since HoneyController::CanUseCell refuses such cells.
        field.AddState(itr, CellFlag::Hidden);
        for (tartlet::Object* obj : gf.GetCellObjects(field.ItrToIndex(itr))) obj->SetActive(false);
    }
}

}  // namespace Match3
