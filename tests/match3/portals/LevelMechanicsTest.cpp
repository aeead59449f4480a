// The level build sets up the between-move rules a level needs: portal pairs that the falls follow,
// bees, the step script with its cells hidden until their move, syrup and its sources.
#include "../spread/BetweenMovesFixture.h"

#include "match3/bees/BeeController.h"
#include "match3/portals/PortalController.h"
#include "match3/portals/SwapCellLogic.h"
#include "match3/portals/TruePortalController.h"
#include "match3/spread/ChocolateSyrupController.h"

#include <fmt/format.h>

namespace match3test {
namespace {

using Match3::CellFlag;
using Match3::Index;

constexpr auto Bits(CellFlag layer) {
    return static_cast<std::uint64_t>(layer);
}

class LevelMechanicsTest : public BetweenMovesTest {};

TEST_F(LevelMechanicsTest, TheBuildPairsPortalsAndAddsTheRulesTheLevelNeeds) {
    board_->AddComponent<TruePortalController>();
    Frames(1);  // it publishes itself when started
    // Three columns of three cells. Column 0: a blank entry cell, a red piece, a portal entrance at
    // the bottom; column 1: the paired exit at the top; column 2: syrup, a syrup source and a cell
    // that comes in after the first move. The empty cells stay empty at the first fill.
    LevelManager::FieldData& data = level().field;
    data.rows = 3;
    data.cols = 3;
    data.types = "0 1 0 0 0 0 0 0 0";
    const auto empty = Bits(CellFlag::NotFill);
    data.flags = fmt::format("{} 0 {} {} {} {} {} {} {}", Bits(CellFlag::Blank),
                             Bits(CellFlag::TruePortalEnter) | empty, Bits(CellFlag::TruePortalExit) | empty, empty,
                             empty, Bits(CellFlag::Syrup), Bits(CellFlag::Portal), empty);
    data.enterPoints = "True False False False False False False False False";
    level().enters = {{2, 7}};
    level().exits = {{3, 7}};
    level().bee = {2, 1};
    level().steps = {{1, -1, -1, 8}};
    view_->LoadLevel();

    EXPECT_EQ(TruePortalController::inst->GetExitFor(2), 3);
    auto* bees = board_->GetComponent<Match3::BeeController>();
    ASSERT_NE(bees, nullptr);
    EXPECT_EQ(bees->maxCount, 2);
    EXPECT_EQ(bees->minCount, 1);
    EXPECT_NE(board_->GetComponent<Match3::ChocolateSyrupController>(), nullptr);
    EXPECT_NE(board_->GetComponent<Match3::PortalController>(), nullptr);
    auto* script = board_->GetComponent<Match3::SwapCellLogic>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->HiddenItrs, (std::vector<int>{8}));
    EXPECT_TRUE(field().IsHidden(8));
    EXPECT_EQ(view_->stepNewItr, (std::vector<int>{8}));

    Settle();
    ASSERT_NE(view_->GetJewel(Itr(1, 2)), nullptr) << "the red piece fell through the portal pair";
    EXPECT_EQ(field().GetType(Itr(1, 2)), 0);
    EXPECT_EQ(field().GetType(Itr(0, 1)), -1);

    Move();
    EXPECT_FALSE(field().IsHidden(8)) << "the cell came in after the first move";
    EXPECT_TRUE(view_->stepNewItr.empty());
}

}  // namespace
}  // namespace match3test
