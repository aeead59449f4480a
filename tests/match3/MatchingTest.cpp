// The match test and the bonus each shape earns, the match pass, and what a hit does to a cell:
// score, statistics, removal, gathering and the bonus it queues.
#include "MovesFixture.h"

#include <algorithm>

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::Index;
using Match3::MatchType;

class MatchingTest : public MovesTest {};

TEST_F(MatchingTest, EachShapeEarnsItsBonusFromTheCellItIsTestedAt) {
    struct Case {
        const char* name;
        const char* board;
        Index tested;
        int cells;  // 0: no match
        BonusType bonus;
    };
    const Case cases[] = {
        {"three", "r r r g", {0, 0}, 3, BonusType::None},
        {"horizontal four makes a VLine", "r r r r g", {1, 0}, 4, BonusType::VLine},
        {"vertical four makes an HLine", "r\nr\nr\nr\ng", {0, 2}, 4, BonusType::HLine},
        {"straight five", "r r r r r", {2, 0}, 5, BonusType::Super},
        {"square", "r r g\nr r g", {0, 0}, 4, BonusType::Airplane},
        {"square and one more in line", "r r r\nr r g", {0, 0}, 5, BonusType::Airplane},
        {"L of 3 + 3 at its crossing", "r r r\nr g g\nr g g", {0, 0}, 5, BonusType::FirstBomb},
        {"the same L from the end of an arm", "r r r\nr g g\nr g g", {2, 0}, 3, BonusType::None},
        {"T of 3 + 4 at its crossing", "r r r\ng r g\ng r g\ng r g", {1, 0}, 6, BonusType::FirstBomb},
        {"cross of 4 + 4", "g r g g\nr r r r\ng r g g\ng r g g", {1, 1}, 7, BonusType::Super},
        {"a busy cell extends a run", "r r r[Lock]", {0, 0}, 3, BonusType::None},
        {"a covered cell breaks a run", "r r r[Gift]", {0, 0}, 0, BonusType::None},
        {"a covered tested cell", "r[Jelly] r r", {0, 0}, 0, BonusType::None},
        {"pieces above the colours never match", "S S S", {0, 0}, 0, BonusType::None},
        {"two in a row", "r r g", {0, 0}, 0, BonusType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBoard(c.board);
        if (std::string_view(c.name) == "a busy cell extends a run") field().SetLock(Itr(2, 0), true);
        const Match3::MatchResult& found = logic_->_CheckMatch(c.tested);
        EXPECT_EQ(found.isMatch(), c.cells > 0);
        EXPECT_EQ(found.numMatch(), c.cells);
        EXPECT_EQ(found.bonusType(), c.bonus);
    }
}

TEST_F(MatchingTest, RunsListTheRightHandAndUpperCellsFirst) {
    LoadBoard("g r g\nr r r\ng r g");
    const Match3::MatchResult& found = logic_->_CheckMatch(Index(1, 1));
    EXPECT_EQ(found.horizontal, (std::vector<int>{Itr(2, 1), Itr(0, 1)}));
    EXPECT_EQ(found.vertical, (std::vector<int>{Itr(1, 0), Itr(1, 2)}));
    EXPECT_EQ(found.indexes().front(), Itr(1, 1));
    EXPECT_EQ(&logic_->_CheckMatch(Index(0, 0)), &Match3::MatchResult::Empty) << "a non-match is the shared Empty";
}

TEST_F(MatchingTest, AThreePaysSixtyAPieceAsOneNumberAtTheTestedCell) {
    LoadBoard("r r r g");
    EXPECT_TRUE(logic_->CheckMatch(Index(1, 0), false));
    EXPECT_EQ(logic_->_scoreFunnelArr[Itr(1, 0)], 180);
    EXPECT_EQ(logic_->_scoreFunnelArr[Itr(0, 0)] + logic_->_scoreFunnelArr[Itr(2, 0)], 0);
    EXPECT_EQ(Stat("t_score"), 180);
    EXPECT_EQ(Stat("MatchElem0"), 3);
    EXPECT_EQ(Stat("MatchElems"), 3);
    EXPECT_TRUE(gatherings_.empty());
    EXPECT_EQ(release_->released, (std::vector<int>{Itr(1, 0), Itr(2, 0), Itr(0, 0)}));
    EXPECT_TRUE(field().IsLock(Itr(0, 0))) << "busy while it goes";
    RunToRest();
    EXPECT_EQ(Board(), Canonical(". . . g"));
    EXPECT_EQ(logic_->_scoreFunnelArr[Itr(1, 0)], 0) << "shown at the end of the frame";
}

TEST_F(MatchingTest, ABonusIsMadeInTheFirstPlainPieceNoLockHolds) {
    struct Case {
        const char* board;
        std::vector<int> gathered;  // by i along row 0; empty: nothing gathered
    };
    // Tested at i = 1. A riding kind is a bonus piece and is not gathered; nor is a locked piece.
    const Case cases[] = {
        {"r r r r g", {1, 2, 3, 0}},
        {"r r[Lock] r r g", {2, 3, 0}},
        {"r r[Cross] r r g", {2, 3, 0}},
        {"r[Lock] r[Lock] r[Lock] r[Lock] g", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        gatherings_.clear();
        LoadBoard(c.board);
        EXPECT_TRUE(logic_->CheckMatch(Index(1, 0), false));
        if (c.gathered.empty()) {
            EXPECT_TRUE(gatherings_.empty()) << "hit as an ordinary match";
        } else {
            ASSERT_EQ(gatherings_.size(), 1u);
            EXPECT_EQ(gatherings_[0].bonus, BonusType::VLine);
            EXPECT_EQ(gatherings_[0].cells.front(), Itr(c.gathered.front(), 0));
            std::vector<int> expected;
            for (int i : c.gathered) expected.push_back(Itr(i, 0));
            EXPECT_EQ(gatherings_[0].cells, expected);
        }
        logic_->Reset();
    }
}

TEST_F(MatchingTest, TheMatchPassResolvesBonusMakingMatchesFirst) {
    // The column at i = 2 makes a three that shares (2, 0) with the four of row 0; the column is
    // queued first, yet the four takes the shared piece into its bonus.
    LoadBoard("r r r r\ng b r g\nb g r b");
    logic_->checkMatchList.Add(Itr(2, 2));
    logic_->checkMatchList.Add(Itr(0, 0));
    logic_->CheckMatchElems();
    ASSERT_EQ(gatherings_.size(), 1u);
    EXPECT_EQ(gatherings_[0].cells, (std::vector<int>{Itr(0, 0), Itr(1, 0), Itr(2, 0), Itr(3, 0)}));
    EXPECT_TRUE(logic_->checkMatchList.empty());
    RunToRest();
    // The emptied column has no entry above it, so the green beside it slides in diagonally.
    EXPECT_EQ(Board(), Canonical("V . . .\ng b . .\nb g g b"))
        << "the three still goes; the gathering piece became the bonus";
}

TEST_F(MatchingTest, HitsByBonusesScoreTwentyAndBonusPiecesPassTheirBonusOn) {
    LoadBoard("r V F S r[Empty]");
    for (int i = 0; i < 5; ++i) logic_->OnMatchJewel(Itr(i, 0), MatchType::Bonus, false, false);
    EXPECT_EQ(Stat("t_score"), 20) << "only the plain piece scores";
    EXPECT_EQ(bonuses_, (std::vector<std::pair<int, BonusType>>{
                            {Itr(1, 0), BonusType::VLine},
                            {Itr(2, 0), BonusType::FirstBomb},
                            {Itr(3, 0), BonusType::Super},
                        }));
    EXPECT_EQ(release_->released, (std::vector<int>{0, 1, 2, 3})) << "the Empty cell is not touched at all";
    // The first bomb leaves an armed double bomb in a free cell, which further hits do not reach.
    Jewel* armed = view_->GetJewel(Itr(2, 0));
    ASSERT_NE(armed, nullptr);
    EXPECT_EQ(armed->type, Match3::Match3Constants::DOUBLE_BONUS_TYPE);
    EXPECT_EQ(armed->bonusType, BonusType::DoubleBomb);
    EXPECT_FALSE(field().IsLock(Itr(2, 0)));
    logic_->OnMatchJewel(Itr(2, 0), MatchType::Bonus, false, false);
    EXPECT_EQ(view_->GetJewel(Itr(2, 0)), armed);
    EXPECT_EQ(bonuses_.size(), 3u);
    // A Super hit by a bonus is left to its own effect: busy, with no removal queued.
    EXPECT_TRUE(field().IsLock(Itr(3, 0)));
    const auto& queued = logic_->actions();
    EXPECT_TRUE(
        std::none_of(queued.begin(), queued.end(), [&](const auto& action) { return action->itr == Itr(3, 0); }));

    logic_->OnMatchJewel(99, MatchType::Bonus, false, false);
    EXPECT_TRUE(Logged("OnMatchJewel - itr = 99"));
}

TEST_F(MatchingTest, ASpecialPieceCountsAndPaysSixtyMore) {
    LoadBoard("r r r");
    view_->GetJewel(Itr(0, 0))->isSpecial = true;
    logic_->CheckMatch(Index(0, 0), false);
    EXPECT_EQ(Stat("MatchSpecial"), 1);
    EXPECT_EQ(Stat("t_score"), 240);
    EXPECT_FALSE(view_->GetJewel(Itr(0, 0))->isSpecial);
}

TEST_F(MatchingTest, TheWholeBoardIsTestedFromTheLastCell) {
    // Two threes; tested from the last cell, the lower row goes first.
    LoadBoard("r r r\ng g g");
    logic_->CheckMatchAll();
    ASSERT_EQ(release_->released.size(), 6u);
    EXPECT_EQ(release_->released.front(), Itr(2, 1));
    RunToRest();
    EXPECT_EQ(Board(), Canonical(". . .\n. . ."));
}

}  // namespace
}  // namespace match3test
