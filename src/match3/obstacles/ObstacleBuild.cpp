/*
 * Prepares obstacles and spawn sources for a new level from a small set of numbers. The catalogue
 * overload only copies its values into an ObstacleLevel and calls the other one, which does the
 * work. Controllers that are absent are skipped, so a level needs only those it uses.
 */
#include "match3/obstacles/ObstacleBuild.h"

#include "board/GameField.h"
#include "match3/baskets/BasketData.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/obstacles/AppleController.h"
#include "match3/obstacles/TosterController.h"
#include "match3/spawns/FactoryController.h"
#include "match3/spawns/JewelDownLogic.h"
#include "match3/spawns/SpecialController.h"

namespace Match3 {
namespace {

/// Each box lists its anchor and the three cells right, below and diagonal of it.
void ListAppleBoxCells(GameField& gf) {
    const Field& field = *gf.field;
    for (int itr = 0; itr < field.numCells(); ++itr) {
        tartlet::Object* tile = gf.GetTile(itr, CellFlag::AppleBox);
        AppleController* box = tile ? tile->GetComponent<AppleController>() : nullptr;
        if (!box) continue;
        // Emptied first, so that a second build over the same tile does not list its cells twice.
        box->itrApples.clear();
        const Index anchor = field.ItrToIndex(itr);
        for (Index cell : {anchor, Index(anchor.i, anchor.j + 1), Index(anchor.i + 1, anchor.j),
                           Index(anchor.i + 1, anchor.j + 1)}) {
            // A box at the far edge of the board lists fewer than four cells. This list must
            // mirror the search in GameField::GetAppleBox.
            if (field.IsValidIndex(cell)) box->AddTileApple(field.IndexToItr(cell));
        }
    }
}

}  // namespace

void BuildObstacles(GameField& gf, const ObstacleLevel& level) {
    // A run cut short by leaving or restarting the level would keep every basket dead.
    BasketData::Executing = false;
    BasketData::Reset();
    if (FactoryController::inst) FactoryController::inst->GetAllFactories();
    if (TosterController* tosters = TosterController::inst.get()) {
        // The toasters get their board before they are generated.
        tosters->gf(&gf);
        tosters->GenerateTosters();
    }
    ListAppleBoxCells(gf);
    if (gf.m3Logic) {
        gf.m3Logic->jdLogic->Init(gf, {level.downNeed, level.jdMin, level.jdMax, level.jdNum});
    }
    if (SpecialController* special = SpecialController::Find(gf)) {
        special->Init(gf, level.specialNeed, level.specialChance, level.specialIndexes);
    }
}

void BuildObstacles(GameField& gf, const LevelManager::LevelData& level) {
    ObstacleLevel values;
    values.downNeed = level.GetRequirementNeed(JewelDownLogic::kGoal);
    values.jdMin = level.jd.min;
    values.jdMax = level.jd.max;
    values.jdNum = level.jd.num;
    values.specialNeed = level.GetRequirementNeed(SpecialController::kGoal);
    values.specialChance = level.special.chance;
    // Only a view of the level's text, which is enough because level outlives the call below.
    values.specialIndexes = level.special.indexes;
    BuildObstacles(gf, values);
}

}  // namespace Match3
