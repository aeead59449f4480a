// The step script after given moves: two cells exchange everything, a hidden cell comes in and
// plays at once; and the pairing of true portals.
#include "../spread/BetweenMovesFixture.h"

#include "match3/portals/SwapCellLogic.h"
#include "match3/portals/TruePortalController.h"
#include "match3/spread/ChocolateSyrupController.h"
#include "match3/spread/HoneyController.h"

namespace match3test {
namespace {

using Match3::CellFlag;
using Match3::Index;
using Step = LevelManager::StepData;

// Rows that keep a move on the board, so that it is never shuffled.
const std::string kSpare = "\no o p o\nw w o w";

class StepScriptTest : public BetweenMovesTest {};

TEST_F(StepScriptTest, EntriesRunOnceAfterTheirMoveInListOrder) {
    auto* script = board_->AddComponent<Match3::SwapCellLogic>();
    LoadBoard(std::string("g g g[Hidden] b[Backing]\nr y b r") + kSpare);
    script->Init({
        {3, -1, -1, Itr(2, 0)},         // reveal
        {2, Itr(3, 0), Itr(0, 1), -1},  // two exchanges after the second move
        {2, Itr(1, 1), Itr(2, 1), -1},
        {9, Itr(0, 0), Itr(1, 0), -1},  // a move that never comes
    });
    EXPECT_EQ(script->HiddenItrs, (std::vector<int>{Itr(2, 0)}));

    Move();
    EXPECT_EQ(Board(), Canonical("g g g[Hidden] b[Backing]\nr y b r" + kSpare));
    Move();
    EXPECT_EQ(Board(), Canonical("g g g[Hidden] r\nb[Backing] b y r" + kSpare)) << "everything of the cells moved";
    for (int itr : {Itr(3, 0), Itr(0, 1), Itr(1, 1), Itr(2, 1)}) {
        EXPECT_EQ(view_->GetJewel(itr)->object().localPosition(), view_->IndexToWorldPoint(field().ItrToIndex(itr)))
            << "the piece of cell " << itr << " glided to its new cell";
    }

    Move();
    EXPECT_TRUE(script->HiddenItrs.empty());
    EXPECT_EQ(Board(), Canonical(". . . r\nb[Backing] b y r" + kSpare)) << "the revealed cell matched in the next pass";
    for (int move = 0; move < 8; ++move) Move();
    EXPECT_EQ(Board(), Canonical(". . . r\nb[Backing] b y r" + kSpare)) << "each entry ran once";
    EXPECT_EQ(script->count, 12);
}

TEST_F(StepScriptTest, TwoMovesBeforeOneRestAdvanceTheScriptOnce) {
    auto* script = board_->AddComponent<Match3::SwapCellLogic>();
    LoadBoard(std::string("r g w p\nb y p w") + kSpare);
    script->Init({{2, Itr(0, 0), Itr(1, 1), -1}});
    logic_->PlayerStep();
    logic_->PlayerStep();
    Settle();
    EXPECT_EQ(script->count, 2);
    EXPECT_EQ(Board(), Canonical(std::string("r g w p\nb y p w") + kSpare));
}

TEST_F(StepScriptTest, TheSpreadingLayersListsFollowAnExchange) {
    auto* honey = board_->AddComponent<HoneyController>();
    auto* syrup = board_->AddComponent<Match3::ChocolateSyrupController>();
    auto* script = board_->AddComponent<Match3::SwapCellLogic>();
    LoadBoard(std::string("r[Honey] .[Syrup] w p\nb y p w") + kSpare);
    Frames(3);
    script->Init({{1, Itr(0, 0), Itr(1, 1), -1}, {1, Itr(1, 0), Itr(2, 1), -1}});
    Move();
    // At the next rest each grows once, from where it went.
    ASSERT_EQ(honey->honeyItrs().size(), 2u);
    EXPECT_EQ(honey->honeyItrs().front(), Itr(1, 1));
    EXPECT_TRUE(field().IsNext(honey->honeyItrs().back(), Itr(1, 1)));
    ASSERT_EQ(syrup->chocolateItrs().size(), 2u);
    EXPECT_EQ(syrup->chocolateItrs().front(), Itr(2, 1));
    EXPECT_TRUE(field().IsNext(syrup->chocolateItrs().back(), Itr(2, 1)));
}

TEST_F(StepScriptTest, AnExchangeWaitsForTheMatchesOfItsRest) {
    // The move's last fall left a three to be matched: the exchange comes after its removal, so
    // it carries no piece that is being taken away.
    auto* script = board_->AddComponent<Match3::SwapCellLogic>();
    LoadBoard(std::string("r r r b") + kSpare);
    script->Init({{1, Itr(2, 0), Itr(3, 0), -1}});
    logic_->PlayerStep();
    logic_->checkMatchList.Add(Itr(0, 0));
    Settle();
    EXPECT_EQ(Board(), Canonical(std::string(". . b .") + kSpare)) << "the matched piece went, the other one moved";
    for (int itr = 0; itr < field().numCells(); ++itr) EXPECT_FALSE(field().IsLock(itr)) << "cell " << itr;
}

TEST_F(StepScriptTest, TruePortalIdsAreUniqueWithinEachMapAndPairEntrancesWithExits) {
    TruePortalController& portals = *board_->AddComponent<TruePortalController>();
    for (int cell : {10, 11, 12}) portals.SetEnterId(cell, 0);
    EXPECT_EQ(portals.GetEnterId(10), 0);
    EXPECT_EQ(portals.GetEnterId(11), 1);
    EXPECT_EQ(portals.GetEnterId(12), 2);
    portals.SetEnterId(11, 1);
    EXPECT_EQ(portals.GetEnterId(11), 3) << "its own entry counts as taken";
    portals.SetExitId(20, 2);
    EXPECT_EQ(portals.GetExitFor(12), 20);
    EXPECT_EQ(portals.GetEnterFor(20), 12);
    EXPECT_EQ(portals.GetExitFor(10), -1) << "no exit has id 0";
    EXPECT_EQ(portals.GetExitFor(20), -1) << "no entrance";
}

}  // namespace
}  // namespace match3test
