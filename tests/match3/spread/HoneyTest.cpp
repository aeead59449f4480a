// Honey grows one cell after a move that took none, and its goal rises with it; jelly only keeps
// the list of its cells; both covers reach their renderers once a frame, without the cells that
// are not in play.
#include "BetweenMovesFixture.h"

#include "match3/spread/HoneyController.h"
#include "match3/spread/JellyController.h"

namespace match3test {
namespace {

using Match3::CellFlag;
using Match3::Index;

class HoneyTest : public BetweenMovesTest {
protected:
    HoneyTest() {
        honey_ = board_->AddComponent<HoneyController>();
        honey_->OnHoneyChanged.Add([this](const std::vector<int>& cells) { drawn_.push_back(cells); });
    }
    /// Lays the board and lets the controller start and draw its first cover.
    void Start(std::string_view board) {
        LoadBoard(board);
        Frames(3);
        drawn_.clear();
    }
    bool HasHoney(int i, int j) { return field().IsState(Itr(i, j), CellFlag::Honey); }

    HoneyController* honey_ = nullptr;
    std::vector<std::vector<int>> drawn_;
};

TEST_F(HoneyTest, AMoveThatTookNoHoneyGrowsOneCellAndRaisesTheGoal) {
    Goal("t_matchHoney", 2);
    // The only neighbour that honey may take lies behind a wall and under a lock: neither stops it.
    Start(R"(
        r[Honey] g<[Lock] b y o
        .#        p        y b y
    )");
    EXPECT_EQ(honey_->honeyItrs(), (std::vector<int>{Itr(0, 0)}));
    Drag(Index(3, 0), Index(3, 1));  // three yellows in the lower row
    Settle();
    EXPECT_EQ(moves_, 1);
    EXPECT_TRUE(HasHoney(1, 0));
    EXPECT_EQ(honey_->honeyItrs(), (std::vector<int>{Itr(0, 0), Itr(1, 0)}));
    EXPECT_EQ(honey_->goal().target(), 3) << "what grew must be cleared too";
    ASSERT_FALSE(drawn_.empty());
    EXPECT_EQ(drawn_.back(), honey_->honeyItrs()) << "the renderer draws the new cover";
}

TEST_F(HoneyTest, NoHoneyGrowsForTheMoveThatRemovedSome) {
    Goal("t_matchHoney", 3);
    Start(R"(
        .[Honey] .[Honey] . .
        .        .        . .
    )");
    // The cell-damage rules take the honey of (1, 0) while the move's cascade runs.
    logic_->PlayerStep();
    logic_->AddAction<Match3::TimeJewelAction>(1.0f);
    Frames(10);
    honey_->RemoveHoney(Itr(1, 0), Match3::MatchType::Normal);
    view_->RemoveTile(Itr(1, 0), CellFlag::Honey);
    Settle();
    EXPECT_EQ(view_->GetTileCount(CellFlag::Honey), 1) << "no growth, however late the cascade ends";
    EXPECT_EQ(honey_->goal().target(), 3);

    Move();
    EXPECT_EQ(view_->GetTileCount(CellFlag::Honey), 2) << "the next clean move grows one";
    EXPECT_EQ(honey_->goal().target(), 4);
    Settle();
    EXPECT_EQ(view_->GetTileCount(CellFlag::Honey), 2) << "one growth a move, not one a rest";
}

TEST_F(HoneyTest, HoneyWithNoUsableNeighbourNeverGrows) {
    Start(R"(
        .[Honey] ._       .[Brick]
        .#        .[Honey] .[Hidden]
        .        .[Brick] .
    )");
    for (int move = 0; move < 5; ++move) Move();
    EXPECT_EQ(view_->GetTileCount(CellFlag::Honey), 2);
    EXPECT_EQ(honey_->state, HoneyController::HoneyState::None) << "each move's attempt was made";
}

TEST_F(HoneyTest, ALevelWithoutAHoneyGoalGrowsAllTheSame) {
    Start(". .[Honey] .");
    Move();
    EXPECT_EQ(view_->GetTileCount(CellFlag::Honey), 2);
    EXPECT_FALSE(honey_->goal().exists());
}

TEST_F(HoneyTest, OnAScreenOnlyItsHoneyGrowsAndAReplayResetsTheGoal) {
    Goal("t_matchHoney", 2);
    Start(".[Honey] . . . .[Honey]");
    field().shownScreenCells = {Itr(3, 0), Itr(4, 0)};
    for (int move = 0; move < 3; ++move) Move();
    EXPECT_EQ(honey_->honeyItrs(), (std::vector<int>{Itr(0, 0), Itr(4, 0), Itr(3, 0), Itr(2, 0)}))
        << "the honey of the screen left behind stays as it is";
    EXPECT_EQ(honey_->goal().target(), 4);
    view_->RemoveTile(Itr(2, 0), CellFlag::Honey);
    honey_->ResetHoney();
    EXPECT_EQ(honey_->honeyItrs().size(), 3u);
    EXPECT_EQ(honey_->goal().target(), 3) << "the replay's goal is the honey on the board";
}

TEST_F(HoneyTest, TheCoverLeavesOutCellsNotInPlay) {
    Start(". .[Honey] .[Honey] .[Honey]");
    // The step script brings (3, 0) in later, and only (1, 0) and (2, 0) are on the shown screen.
    view_->stepNewItr = {Itr(3, 0)};
    field().shownScreenCells = {Itr(0, 0), Itr(1, 0), Itr(3, 0)};
    honey_->NeedUpdate();
    honey_->NeedUpdate();
    Frames(1);
    ASSERT_EQ(drawn_.size(), 1u) << "once a frame";
    EXPECT_EQ(drawn_[0], (std::vector<int>{Itr(1, 0)}));
    Frames(1);
    EXPECT_EQ(drawn_.size(), 1u) << "only after a change";
}

TEST_F(HoneyTest, JellyKeepsItsCellsForTheRenderer) {
    auto* jelly = board_->AddComponent<JellyController>();
    std::vector<std::vector<int>> drawn;
    jelly->OnChanged.Add([&](const std::vector<int>& cells) { drawn.push_back(cells); });
    LoadBoard("r[Jelly] g[Jelly,Jelly2] b[Cherry,Jelly] y");
    jelly->FetchCells();
    Frames(1);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0], (std::vector<int>{Itr(0, 0), Itr(1, 0), Itr(2, 0)}));
    // The cell-damage rules take the last grade of (2, 0).
    jelly->Remove(Itr(2, 0));
    view_->RemoveTile(Itr(2, 0), CellFlag::Jelly);
    jelly->Remove(Itr(3, 0));  // no jelly there: nothing changes
    Frames(1);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], (std::vector<int>{Itr(0, 0), Itr(1, 0)}));
    for (int move = 0; move < 3; ++move) Move();
    EXPECT_EQ(view_->GetTileCount(CellFlag::Jelly), 2) << "jelly does not grow";
}

}  // namespace
}  // namespace match3test
