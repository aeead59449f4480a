// The move search: swap moves and their cells, bonus pieces that count and those that do not,
// walls, and the recolouring that gives a dead board a move.
#include "Match3Fixture.h"

#include <algorithm>

namespace match3test {
namespace {

class MoveSearchTest : public Match3Test {};

TEST_F(MoveSearchTest, FindsTheSwapMoveWithTheCellsAsTheyLieBeforeTheSwap) {
    // The board is one row, so Itr(i, 0) is the cell in column i. Swapping green at 2 with red at
    // 3 lines up reds on 0, 1 and 2. The result names the reds where they lie before that swap,
    // hence 0, 1 and 3 and no 2.
    LoadBoard("r r g r");
    const Match3::MatchResult* move = logic_->SearchMatch();
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->isMatch());
    EXPECT_EQ(move->checkItr, Itr(2, 0)) << "the match forms where the green piece stands";
    EXPECT_EQ(move->pairItr, Itr(3, 0));
    std::vector<int> cells = move->indexes();
    // The order is checked before the sort below loses it; past the front cell the test leaves the
    // order open.
    EXPECT_EQ(cells.front(), Itr(3, 0)) << "the moving piece lies on the partner cell";
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<int>{Itr(0, 0), Itr(1, 0), Itr(3, 0)}));
    EXPECT_EQ(Board(), Canonical("r r g r")) << "the search leaves the board as it was";
}

TEST_F(MoveSearchTest, AWallBetweenTwoCellsIsNoSwap) {
    // The pieces are those of the test above, where this swap is the move, so the null here comes
    // from the "<" wall alone.
    LoadBoard("r r g r<");
    EXPECT_EQ(logic_->SearchMatch(), nullptr);
}

TEST_F(MoveSearchTest, OnlyAFirableUsableBonusPieceIsAMoveByItself) {
    struct Case {
        const char* board;
        bool isMove;
    };
    // Red, green and blue differ in the first three cells, so a move can come from the fourth cell
    // alone.
    const Case cases[] = {
        {"r g b B", true},         {"r g b X", true},          {"r g b S", true},        {"r g b B[Lock]", false},
        {"r g b B[Jelly]", false}, {"r g b B[Freeze]", false}, {"r g b B[Gift]", false}, {"r g b B[Hidden]", false},
        {"r g b B[Bee]", false},   {"r g b r[Cross]", false},  {"r g b G", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        LoadBoard(c.board);
        const Match3::MatchResult* move = logic_->SearchMatch();
        ASSERT_EQ(move != nullptr, c.isMove);
        if (move) {
            EXPECT_EQ(move->checkItr, Itr(3, 0));
            EXPECT_FALSE(move->isMatch()) << "a tap, not a swap";
        }
    }
}

TEST_F(MoveSearchTest, ASuperAloneIsNoMoveOnAShownScreen) {
    // SearchMatch takes this very board as a move in the test above, while the search over listed
    // cells refuses it. The bomb board after it shows that a listed search does accept other bonus
    // pieces.
    LoadBoard("r g b S");
    EXPECT_EQ(logic_->SearchMatchInList({0, 1, 2, 3}), nullptr);
    LoadBoard("r g b B");
    EXPECT_NE(logic_->SearchMatchInList({0, 1, 2, 3}), nullptr);
}

TEST_F(MoveSearchTest, MovesWithoutSharedCellsAndEveryMoveForTheBot) {
    // Each row holds one swap, between its columns 2 and 3. The two moves share no cell, so both
    // searches return two.
    LoadBoard("r r g r\nb b y b");
    EXPECT_EQ(logic_->SearchMatchAll().size(), 2u);
    const std::vector<Match3::MatchResult> every = logic_->SearchMatchList();
    ASSERT_EQ(every.size(), 2u);
    EXPECT_EQ(every[0].pairItr, Itr(3, 0));
    EXPECT_EQ(every[0].itrMatch.size(), 3u);
}

TEST_F(MoveSearchTest, ACheckOfOneCellAndARecolouredDeadBoard) {
    // No colour lies here three times, so no swap can match. One new colour is enough: with the
    // blue piece turned red, the first four cells read "r r g r", the board of the first test.
    LoadBoard("r r g b y");
    ASSERT_EQ(logic_->SearchMatch(), nullptr);
    EXPECT_EQ(logic_->CheckSwapMatch(Itr(2, 0)), nullptr);
    ASSERT_TRUE(logic_->GenerateRandomCombo());
    EXPECT_NE(logic_->SearchMatch(), nullptr) << "one recoloured piece gives the board a move";
    // Which piece gets the new colour is left open, so the loop compares view and model on all
    // cells.
    for (int itr = 0; itr < field().numCells(); ++itr) {
        ASSERT_NE(view_->GetJewel(itr), nullptr);
        EXPECT_EQ(view_->GetJewel(itr)->type, field().GetType(itr)) << "the piece object follows its new colour";
    }

    LoadBoard("r[Lock] r g r");
    EXPECT_EQ(logic_->CheckSwapMatch(Itr(0, 0)), nullptr) << "a locked cell has no swap of its own";
}

}  // namespace
}  // namespace match3test
