// Syrup swallows the plain piece of one neighbour after a move that took no syrup; what it may not
// take; the pieces syrup held at the start; and the syrup that comes below a Portal cell.
#include "BetweenMovesFixture.h"

#include "match3/portals/PortalController.h"
#include "match3/spread/ChocolateSyrupController.h"

namespace match3test {
namespace {

using Match3::CellFlag;

class SyrupTest : public BetweenMovesTest {
protected:
    /// A new syrup controller in place of the last one, for the next case of a table.
    Match3::ChocolateSyrupController* AddSyrup() {
        if (syrup_) {
            engine_->Destroy(syrup_);
            Frames(1);
        }
        syrup_ = board_->AddComponent<Match3::ChocolateSyrupController>();
        return syrup_;
    }
    bool HasSyrup(int i, int j) { return field().IsState(Itr(i, j), CellFlag::Syrup); }

    Match3::ChocolateSyrupController* syrup_ = nullptr;
};

TEST_F(SyrupTest, SyrupSwallowsAPlainPieceWhateverItCarries) {
    Goal("t_matchSyrup", 1);
    // The only neighbour is (1, 0); the lower row keeps the syrup away from everything else.
    for (const char* neighbour : {"g", "g[Cross]", "V"}) {
        SCOPED_TRACE(neighbour);
        auto* syrup = AddSyrup();
        LoadBoard(std::string(".[Syrup] ") + neighbour + " .[Brick]\n.# .# .#");
        Move();
        const bool plain = std::string_view(neighbour) != "V";
        EXPECT_EQ(HasSyrup(1, 0), plain);
        EXPECT_EQ(view_->GetJewel(Itr(1, 0)) == nullptr, plain) << "the swallowed piece is gone";
        EXPECT_EQ(syrup->goal().target(), plain ? 2 : 1);
    }
}

TEST_F(SyrupTest, SyrupStaysOutOfCellsItMayNotTake) {
    // Across a wall, an empty cell, a down item, a lock, a gift, jelly, and a hidden cell (a
    // screen left behind, where a growth could never be cleared).
    for (const char* neighbour : {"g<", ".", "D", "g[Lock]", "g[Gift]", "g[Jelly]", "g[Hidden]"}) {
        SCOPED_TRACE(neighbour);
        auto* syrup = AddSyrup();
        LoadBoard(std::string(".[Syrup] ") + neighbour + " .[Brick]\n.# .# .#");
        for (int move = 0; move < 3; ++move) Move();
        EXPECT_FALSE(HasSyrup(1, 0));
        EXPECT_EQ(syrup->chocolateItrs().size(), 1u);
    }
}

TEST_F(SyrupTest, NoSyrupGrowsForTheMoveThatRemovedSome) {
    auto* syrup = AddSyrup();
    LoadBoard(".[Syrup] .[Syrup] g r\n.# .# .# .#");
    logic_->PlayerStep();
    syrup->RemoveChocolate(Itr(0, 0), Match3::MatchType::Normal);
    view_->RemoveTile(Itr(0, 0), CellFlag::Syrup);
    Settle();
    EXPECT_FALSE(HasSyrup(2, 0));
    Move();
    EXPECT_TRUE(HasSyrup(2, 0));
    EXPECT_EQ(syrup->chocolateItrs(), (std::vector<int>{Itr(1, 0), Itr(2, 0)}));
}

TEST_F(SyrupTest, SyrupCellsLoseTheirStartPiecesAtTheFirstRest) {
    auto* syrup = AddSyrup();
    LoadBoard("r[Syrup] g b[Syrup]\n.# .# .#");
    Frames(2);
    EXPECT_EQ(view_->GetJewel(Itr(0, 0)), nullptr);
    EXPECT_EQ(view_->GetJewel(Itr(2, 0)), nullptr);
    EXPECT_NE(view_->GetJewel(Itr(1, 0)), nullptr);
    EXPECT_EQ(syrup->chocolateItrs(), (std::vector<int>{Itr(0, 0), Itr(2, 0)}));
}

TEST_F(SyrupTest, ACellEmptiedRightBelowAPortalBecomesSyrup) {
    board_->AddComponent<Match3::PortalController>();
    LoadBoard(R"(
        g         r .[Portal]
        b         y p
        .[Portal] o w
    )");
    view_->RemoveJewel(Itr(2, 1));
    EXPECT_TRUE(HasSyrup(2, 1)) << "the cell below the portal";
    view_->RemoveJewel(Itr(1, 1));
    EXPECT_FALSE(HasSyrup(1, 1)) << "not below a portal";
    // The next cell number of the bottom-row portal is the top of the next column: not below it.
    view_->RemoveJewel(Itr(1, 0));
    EXPECT_FALSE(HasSyrup(1, 0));
}

}  // namespace
}  // namespace match3test
