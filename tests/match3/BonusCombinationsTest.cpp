// Two bonus pieces swapped: the areas their combined effect hits on a 7 x 7 board, and two Supers
// that clear the board 0.9 s after the swap.
#include "BonusFixture.h"

#include <fmt/ranges.h>

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::Index;
using Cells = std::set<std::pair<int, int>>;

class BonusCombinationsTest : public BonusTest {};

Cells Rows(std::initializer_list<int> rows, std::initializer_list<int> columns) {
    Cells cells;
    for (int k = 0; k < 7; ++k) {
        for (int j : rows) cells.emplace(k, j);
        for (int i : columns) cells.emplace(i, k);
    }
    return cells;
}

Cells Square(int i0, int j0, int size) {
    Cells cells;
    for (int i = i0; i < i0 + size; ++i) {
        for (int j = j0; j < j0 + size; ++j) cells.emplace(i, j);
    }
    return cells;
}

TEST_F(BonusCombinationsTest, TheCombinedEffectHitsItsArea) {
    // The piece of (2, 3) is dragged onto (3, 3), where the combined bonus fires. A spare bomb in
    // a corner keeps a move on the board, so that it is not shuffled.
    struct Case {
        const char* first;
        const char* second;
        BonusType fired;
        Cells area;
    };
    const Case cases[] = {
        {"H", "V", BonusType::Cross, Rows({3}, {3})},
        {"V", "V", BonusType::Cross, Rows({3}, {3})},
        {"F", "H", BonusType::TwistBomb, Rows({2, 3, 4}, {2, 3, 4})},
        {"F", "F", BonusType::DoubleBomb2, Square(1, 1, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", c.first, c.second));
        LoadBoard(Quilt(7, 7, {{2, 3, c.first}, {3, 3, c.second}, {6, 6, "B"}}));
        bonuses_.clear();
        release_->released.clear();
        Drag(Index(2, 3), Index(3, 3));
        Settle();
        ASSERT_FALSE(bonuses_.empty());
        EXPECT_EQ(bonuses_.front(), std::make_pair(Itr(3, 3), c.fired));
        EXPECT_EQ(HitCells(), c.area);
        EXPECT_EQ(moves_, 1);
        moves_ = 0;
    }
}

TEST_F(BonusCombinationsTest, TheCombinationsCountTheirBonuses) {
    struct Case {
        const char* first;
        const char* second;
        float lines, firstBombs, score;
        int unpaid;  // hit cells that pay no 20: the piece still carrying the combined kind
    };
    // Cross 600; TwistBomb 600 with a line and a first bomb; two first bombs 600 and two.
    const Case cases[] = {{"H", "V", 2, 0, 600, 0}, {"F", "V", 1, 1, 600, 0}, {"F", "F", 0, 2, 600, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} + {}", c.first, c.second));
        LoadBoard(Quilt(7, 7, {{2, 3, c.first}, {3, 3, c.second}, {6, 6, "B"}}));
        const float lines = Stat("UseLine"), bombs = Stat("UseFirstBomb"), score = Stat("t_score");
        Drag(Index(2, 3), Index(3, 3));
        Settle();
        EXPECT_EQ(Stat("UseLine") - lines, c.lines);
        EXPECT_EQ(Stat("UseFirstBomb") - bombs, c.firstBombs);
        // 20 for every plain piece hit besides the fixed score; both pieces were made plain.
        const float pieces = static_cast<float>(HitCells().size()) - static_cast<float>(c.unpaid);
        EXPECT_EQ(Stat("t_score") - score, c.score + 20 * pieces);
        release_->released.clear();
    }
}

TEST_F(BonusCombinationsTest, TwoAirplanesFlyThreeTimes) {
    LoadBoard(Quilt(7, 7, {{2, 3, "A"}, {3, 3, "A"}, {6, 6, "B"}}));
    Drag(Index(2, 3), Index(3, 3));
    Settle();
    ASSERT_EQ(flights_.size(), 3u);
    for (const Flight& flight : flights_) EXPECT_EQ(flight.from, Itr(3, 3));
    // The 3 x 3 square is blasted before the flights.
    for (const auto& cell : Square(2, 2, 3)) EXPECT_TRUE(HitCells().contains(cell));
}

TEST_F(BonusCombinationsTest, TwoSupersClearTheBoardAfterTheirFlight) {
    LoadBoard(Quilt(7, 7, {{2, 3, "S"}, {3, 3, "S"}, {0, 0, "r^<"}}));
    const float score = Stat("t_score");
    Drag(Index(2, 3), Index(3, 3));
    Step(13);  // the swap ends and the two Supers combine
    Step(49);
    EXPECT_FALSE(field().IsLock(Itr(0, 0))) << "0.82 s: the markers still fly";
    Step(7);
    EXPECT_TRUE(field().IsLock(Itr(0, 0))) << "0.93 s: every cell is hit";
    EXPECT_FALSE(field().IsState(Itr(0, 0), Match3::CellFlag::WallUp)) << "and loses its walls";
    Settle();
    for (int itr = 0; itr < field().numCells(); ++itr) EXPECT_EQ(view_->GetJewel(itr), nullptr) << itr;
    EXPECT_EQ(Stat("t_score") - score, 500 + 47 * 20 + 2 * 60) << "500 once, 20 for each plain piece, 60 for each wall";
    EXPECT_EQ(Stat("UseSuper"), 2);
}

TEST_F(BonusCombinationsTest, ASuperSpreadsItsPartnersKindOverAColourNoGoalAsksFor) {
    // Five red, four green. The Super is dragged onto the partner; 1.2 s after the swap the
    // chosen colour's pieces carry the partner's kind, and 0.2 s later all of them fire.
    const char* board = "S {} b y p\nr g r g r\ng r g r b";
    struct Case {
        const char* partner;
        std::vector<std::string> goals;
        int colour;              // the colour turned
        std::set<int> madeInto;  // the piece types it became
    };
    const Case cases[] = {
        {"H", {}, 0, {17, 18}},
        {"H", {"t_matchElem0"}, 1, {17, 18}},  // red is a goal's colour: the largest other
        {"F", {}, 0, {10}},
        {"A", {}, 0, {16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("S + {}, goals {}", c.partner, fmt::join(c.goals, " ")));
        LoadBoard(fmt::format(fmt::runtime(board), c.partner));
        std::vector<int> coloured;
        field().GetIndexesByType(c.colour, coloured);
        airplanes_->incompleteGoals = [&c] { return c.goals; };
        Drag(Index(0, 0), Index(1, 0));
        Step(13 + 72 + 6);
        for (int itr : coloured) {
            ASSERT_NE(view_->GetJewel(itr), nullptr);
            EXPECT_TRUE(c.madeInto.contains(view_->GetJewel(itr)->type)) << itr;
        }
        Settle();
        for (int itr : coloured) EXPECT_NE(field().GetType(itr), c.colour) << "fired: " << itr;
        EXPECT_FALSE(logic_->HasSuperActionWithItr(Itr(1, 0)));
    }
}

TEST_F(BonusCombinationsTest, ASuperSwappedWithAColourLetsThePartnerMatchFirst) {
    // The red swapped in lands in a run of three: at 1.2 s the run is an ordinary match (60 a
    // piece), then the last red is hit by the Super (20) and the Super goes.
    LoadBoard("S r g\nr b p\nr g b\nb p r");
    const float score = Stat("t_score");
    Drag(Index(0, 0), Index(1, 0));
    Step(13 + 66);
    EXPECT_EQ(Board(), Canonical("r S g\nr b p\nr g b\nb p r")) << "1.1 s: nothing yet";
    Settle();
    EXPECT_EQ(Stat("t_score") - score, 500 + 3 * 60 + 20);
    EXPECT_EQ(Stat("MatchElem0"), 4);
    for (int itr : {Itr(0, 0), Itr(1, 0), Itr(2, 3)}) EXPECT_NE(field().GetType(itr), 0) << itr;
}

TEST_F(BonusCombinationsTest, ASuperSwappedWithARidingKindTurnsTheColourIntoIt) {
    // Every red becomes a Cross piece, and each of the four fires its two sweeps.
    LoadBoard("S r[Cross] g\ng r b\nr y r");
    Drag(Index(0, 0), Index(1, 0));
    Settle();
    const auto crosses = std::count_if(bonuses_.begin(), bonuses_.end(),
                                       [](const auto& bonus) { return bonus.second == BonusType::Cross; });
    EXPECT_EQ(crosses, 4);
    EXPECT_EQ(Stat("UseLine"), 8);
}

}  // namespace
}  // namespace match3test
