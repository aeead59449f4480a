// The board model's queries: layers, usable cells, the edges of the board, areas and walls.
#include "BoardText.h"

#include "match3/model/Field.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace match3test {
namespace {

using Match3::CellFlag;
using Match3::Field;
using Match3::Index;

Field FieldOf(std::string_view text) {
    Field field;
    LayBoard(ParseBoard(text), field);
    return field;
}

// The cells are numbered 0 to 80, so 81 in the tests below is the first number past the board.
Field Empty9x9() {
    Field field;
    field.Init(9, 9);
    return field;
}

// The list is taken by value, so sorting leaves the caller's order as it was.
std::vector<int> Sorted(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST(CellFlag, LayersAreNamedInBitOrder) {
    EXPECT_EQ(Match3::CellFlagName(CellFlag::Blank), "Blank");
    EXPECT_EQ(Match3::CellFlagName(CellFlag::WallUp), "WallUp");
    // The position is pinned as a number because a flag inserted before it would shift this bit
    // while the names could still agree with each other.
    EXPECT_EQ(static_cast<std::uint64_t>(CellFlag::WallUp), 1ull << 28);
    EXPECT_EQ(Match3::CellFlagName(CellFlag::Cats3), "Cats3");
    EXPECT_EQ(static_cast<std::uint64_t>(CellFlag::Cats3), 1ull << 41);
    // The round trip through the name would fail for a bit without a name, or for two bits sharing
    // one, since the second would come back as the first.
    for (int bit = 0; bit < Match3::kCellFlagCount; ++bit) {
        EXPECT_EQ(Match3::CellFlagFromName(Match3::CellFlagName(Match3::CellFlagOfBit(bit))),
                  Match3::CellFlagOfBit(bit));
    }
    // A name belongs to a single layer. A combination gives an empty string, not a joined or
    // partial name.
    EXPECT_EQ(Match3::CellFlagName(CellFlag::Lock | CellFlag::Brick), "");
    EXPECT_FALSE(Match3::CellFlagFromName("Lava"));
}

TEST(Field, LayersAreRemovedAllOrNothing) {
    Field field = FieldOf("r[Lock] r[Lock,Freeze]");
    const int lockOnly = field.IndexToItr({0, 0});
    const int both = field.IndexToItr({1, 0});
    // This cell has Lock but not Freeze, so the set isn't complete and Lock must stay. The next
    // call asks for the same set on the cell that has both, and clears it.
    field.RemoveState(lockOnly, CellFlag::Lock | CellFlag::Freeze);
    EXPECT_TRUE(field.IsState(lockOnly, CellFlag::Lock)) << "a missing layer of the set changes nothing";
    field.RemoveState(both, CellFlag::Lock | CellFlag::Freeze);
    EXPECT_FALSE(field.IsHaveState(both));

    // None works as "no condition": it matches a cell that still carries Lock, and fails just for
    // numbers off the board. That is why GetIndexesByFlag with None lists both cells below.
    EXPECT_TRUE(field.IsState(lockOnly, CellFlag::None));
    EXPECT_FALSE(field.IsState(-1, CellFlag::None));
    EXPECT_FALSE(field.IsState(field.numCells(), CellFlag::None));
    std::vector<int> cells;
    EXPECT_EQ(field.GetIndexesByFlag(CellFlag::None, cells), (std::vector<int>{0, 1}));
    EXPECT_TRUE(field.IsStateOnly(lockOnly, CellFlag::Lock));
}

// Off the board the queries give the answers that keep a caller away: blank, a portal, busy and
// not valid. The type is -1, the same as for an empty cell, so the type alone can't tell an empty
// cell from one outside.
TEST(Field, AnswersForCellsOutsideTheBoard) {
    Field field = Empty9x9();
    const Index outside(-1, 3);
    EXPECT_TRUE(field.IsBlankCell(-1));
    EXPECT_TRUE(field.IsBlankCell(outside));
    EXPECT_TRUE(field.IsPortalCell(81));
    EXPECT_TRUE(field.IsLock(outside));
    EXPECT_TRUE(field.IsLock(81));
    EXPECT_FALSE(field.IsValidCell(outside));
    EXPECT_FALSE(field.IsValidCell(81));
    EXPECT_EQ(field.GetType(outside), -1);
    field.SetType(81, 3);  // ignored
    EXPECT_EQ(field.GetCell(81), nullptr);
    // The result isn't Index::None() by name but (0, -1), whose negative j is what makes IsValid()
    // false.
    EXPECT_EQ(field.ItrToIndex(-1), Index(0, -1));
    EXPECT_FALSE(field.ItrToIndex(-1).IsValid());

    Field narrow;
    // This board is 9 wide and 3 high, so its rows are 0 to 2 and row 5 is outside. Code that is
    // about to use an index on a board needs IsValidIndex, not IsValid.
    narrow.Init(9, 3);
    EXPECT_TRUE(Index(0, 5).IsValid()) << "IsValid knows nothing of the board's size";
    EXPECT_FALSE(narrow.IsValidIndex(Index(0, 5)));
}

// Being busy stops matching and use but not flow. Lock and Bee leave a piece matchable but not
// usable, while Gift and Jelly rule out every use even with a piece beneath. A gap cell, "._",
// holds nothing and is not valid, yet pieces flow through it.
TEST(Field, UsableCellTests) {
    struct Case {
        const char* cell;
        bool busy;
        bool validCell, empty, canMatch, canUse, canFlow;
    };
    const Case cases[] = {
        {"r", false, true, false, true, true, true},
        {".", false, true, true, false, false, true},
        {"r", true, false, false, false, false, true},
        {"r[Lock]", false, true, false, true, false, true},
        {"r[Bee]", false, true, false, true, false, true},
        {"r[Gift]", false, false, false, false, false, false},
        {"r[Jelly]", false, false, false, false, false, false},
        {"._", false, false, false, false, false, true},
        {".#", false, false, false, false, false, false},
        {".[Portal]", false, false, false, false, false, false},
        {".[Brick]", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        Field field = FieldOf(c.cell);
        // SetLock sets the busy flag, which is separate from the Lock layer: the busy "r" can't be
        // matched, while "r[Lock]" can.
        field.SetLock(0, c.busy);
        SCOPED_TRACE(std::string(c.cell) + (c.busy ? " busy" : ""));
        EXPECT_EQ(field.IsValidCell(0), c.validCell);
        EXPECT_EQ(field.IsEmpty(0), c.empty);
        EXPECT_EQ(field.CanMatchCell(0), c.canMatch);
        EXPECT_EQ(field.CanUseCell(0), c.canUse);
        EXPECT_EQ(field.IsCanFlow(0), c.canFlow);
    }
}

TEST(Field, TypesCompareOnlyUncovered) {
    Field field = FieldOf(". . r r r[Jelly] .");
    EXPECT_TRUE(field.CheckType(0, 1)) << "two empty cells";
    EXPECT_TRUE(field.CheckType(2, 3));
    // Both cells hold red, so the types are equal, and it is the Jelly on cell 4 that makes the
    // comparison fail.
    EXPECT_FALSE(field.CheckType(3, 4)) << "a cell under Jelly";
    EXPECT_FALSE(field.CheckType(4, 5));

    // Cell 0 gets a busy flag and a wind that differ from those of cell 4, so the swap below would
    // show if either travelled with the piece and its layers.
    field.SetLock(0, true);
    field.GetCell(0)->windType = Match3::Wind::WindUp;
    field.SwapAll(0, 4);
    EXPECT_EQ(field.GetType(0), 0);
    EXPECT_TRUE(field.IsState(0, CellFlag::Jelly));
    EXPECT_TRUE(field.IsLock(0)) << "busy flag and wind stay with their cell";
    EXPECT_EQ(field.GetCell(0)->windType, Match3::Wind::WindUp);
    EXPECT_FALSE(field.IsHaveState(4));
}

TEST(Field, SquaresDiamondsAndLines) {
    Field field = Empty9x9();
    std::vector<int> cells;
    // A square of side 3 around the corner has 9 cells, of which the 2x2 part on the board
    // remains. The next line drops the four corners of a 5x5 square: 25 - 4 = 21.
    EXPECT_EQ(field.GetNextQuad(Index(0, 0), 3, cells).size(), 4u);
    EXPECT_EQ(field.GetNextQuadNotAngle(Index(4, 4), 5, cells).size(), 21u);
    EXPECT_EQ(field.GetNextCross(Index(4, 4), 3, cells).size(), 5u);
    // Size 9 is the full width of the diamond, so it reaches 4 steps from the centre: 1 + 4 + 8 +
    // 12 + 16 = 41 cells, just touching the edges of the 9x9 board.
    field.GetNextCross(Index(4, 4), 9, cells);
    EXPECT_EQ(cells.size(), 41u);
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [&](int itr) {
        Index index = field.ItrToIndex(itr);
        return std::abs(index.i - 4) + std::abs(index.j - 4) <= 4;
    }));

    // The order right, left, up, down is part of the check, and the centre itself is left out.
    EXPECT_EQ(field.GetNext(Index(4, 4), cells),
              (std::vector<int>{field.IndexToItr({5, 4}), field.IndexToItr({3, 4}), field.IndexToItr({4, 3}),
                                field.IndexToItr({4, 5})}));

    const int centre = field.IndexToItr({2, 3});
    field.GetHLine(Index(2, 3), cells);
    EXPECT_EQ(cells.front(), centre);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), centre), 1);
    EXPECT_EQ(cells.size(), 9u);
    field.GetCross(Index(2, 3), cells);
    // Each line through (2, 3) has 8 other cells, so 8 + 8 + 3 = 19 entries cover 17 different
    // cells. Code that acts once per entry would act on the centre three times.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), centre), 3) << "the centre stands in a cross three times";
    EXPECT_EQ(cells.size(), 19u);
}

TEST(Field, TwistAtACornerTakesNothingFromBeyondTheEdge) {
    Field field = Empty9x9();
    std::vector<int> cells;
    field.GetTwist(Index(0, 0), cells);
    // Two full columns and two full rows, less the 2x2 block they share, make 18 + 18 - 4 = 32
    // cells.
    EXPECT_EQ(cells.size(), 32u);
    EXPECT_EQ(cells.front(), 0);
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [&](int itr) {
        Index index = field.ItrToIndex(itr);
        return index.i <= 1 || index.j <= 1;
    }));
    // std::unique finds just adjacent repeats, so it needs a sorted list. A copy is sorted because
    // the order in cells matters: the centre must come first.
    std::vector<int> unique = Sorted(cells);
    EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << "every cell once";
}

TEST(Field, DiagonalsAreKeptForTheLastCell) {
    Field field = Empty9x9();
    // The call returns a reference to a list the field keeps, and asking about another cell
    // refills it. The contents are therefore copied into firstCells before (0, 0) is asked for.
    const std::vector<int>& first = field.GetDiagonals(Index(4, 4));
    const std::vector<int>* firstAddress = &first;
    const std::vector<int> firstCells = first;
    EXPECT_EQ(&field.GetDiagonals(Index(4, 4)), firstAddress);
    EXPECT_EQ(field.GetDiagonals(Index(0, 0)), (std::vector<int>{field.IndexToItr({1, 1})}));
    EXPECT_EQ(firstCells.size(), 4u);

    // After a new Init the same (i, j) has other cell numbers.
    field.GetDiagonals(Index(1, 1));
    // The width stays 9 and the height drops from 9 to 5, so a list kept under (1, 1) would hold
    // numbers of the old board. Init has to make the field forget it.
    field.Init(9, 5);
    EXPECT_EQ(Sorted(field.GetDiagonals(Index(1, 1))), Sorted({field.IndexToItr({2, 2}), field.IndexToItr({0, 2}),
                                                               field.IndexToItr({0, 0}), field.IndexToItr({2, 0})}));
}

TEST(Field, WallsLieOnTheEdgeTheyAreStoredOn) {
    // (1, 1) has walls towards (1, 0) and (0, 1).
    Field field = FieldOf(R"(
        . .  .
        . .^< .
        . .  .
    )");
    auto itr = [&](int i, int j) { return field.IndexToItr({i, j}); };
    EXPECT_TRUE(field.IsBlockedByWall(itr(1, 1), itr(1, 0)));
    // The wall is stored on (1, 1), yet the answer must be the same from either side, so the order
    // of the two cells doesn't matter.
    EXPECT_TRUE(field.IsBlockedByWall(itr(1, 0), itr(1, 1)));
    EXPECT_TRUE(field.IsBlockedByWall(itr(0, 1), itr(1, 1)));
    // The right and lower edges of (1, 1) belong to (2, 1) and (1, 2), which carry no walls.
    EXPECT_FALSE(field.IsBlockedByWall(itr(1, 1), itr(2, 1)));
    EXPECT_FALSE(field.IsBlockedByWall(itr(1, 1), itr(1, 2)));
    EXPECT_FALSE(field.IsBlockedByWall(itr(1, 1), itr(0, 0))) << "diagonal cells are never blocked";
}

TEST(Field, ListsFollowTheShownScreen) {
    Field field = FieldOf("r g . b");
    std::vector<int> cells;
    // With no shown screen set, the list covers the whole board. Cell 2 is skipped because it is
    // empty.
    EXPECT_EQ(field.GetValidMatchIndexes(cells), (std::vector<int>{0, 1, 3}));
    // The lists below keep the order given here, not the order of the cell numbers, and leave out
    // cell 0, which isn't on the screen.
    field.shownScreenCells = {3, 2, 1};
    EXPECT_EQ(field.GetValidIndexes(cells), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(field.GetValidMatchIndexes(cells), (std::vector<int>{3, 1}));
    EXPECT_EQ(field.GetCanUseIndexes(cells), (std::vector<int>{0, 1, 3})) << "the whole board, whatever the screen";
    EXPECT_EQ(field.GetFillArray(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(BoardText, ReadsAndWritesItsOwnNotation) {
    const BoardDesc board = ParseBoard(R"(
        r+  .#  S
        g^< ._  b[Lock,Jelly2,WindLeft,Cross]
    )");
    // The names run against the text: rows counts the cells across, 3, and cols counts the lines,
    // 2. at(i, j) likewise takes the position across first.
    ASSERT_EQ(board.rows, 3);
    ASSERT_EQ(board.cols, 2);
    EXPECT_TRUE(board.at(0, 0).isEnterPoint);
    EXPECT_EQ(board.at(1, 0).type, -1);
    EXPECT_EQ(board.at(1, 0).flag, CellFlag::Blank);
    EXPECT_EQ(board.at(2, 0).type, Match3::Match3Constants::SUPER_BONUS_TYPE);
    EXPECT_EQ(board.at(0, 1).flag, CellFlag::WallUp | CellFlag::WallLeft);
    EXPECT_EQ(board.at(1, 1).flag, CellFlag::Empty);
    // One bracket may mix kinds of names: Lock and Jelly2 become layers, WindLeft sets the wind
    // and Cross the bonus, and the last two leave no trace in flag.
    const BoardCell& last = board.at(2, 1);
    EXPECT_EQ(last.type, 2);
    EXPECT_EQ(last.flag, CellFlag::Lock | CellFlag::Jelly2);
    EXPECT_EQ(last.wind, Match3::Wind::WindLeft);
    EXPECT_EQ(last.bonus, Match3::BonusType::Cross);
    // Text written by FormatBoard must pass through Canonical unchanged, so that boards can be
    // compared as strings whatever spacing the test used.
    EXPECT_EQ(Canonical(FormatBoard(board)), FormatBoard(board));
    // Both an unknown letter and lines of unequal length throw, so a typing slip in a test's board
    // fails loudly instead of laying a different board.
    EXPECT_THROW(ParseBoard("r q"), std::invalid_argument);
    EXPECT_THROW(ParseBoard("r g\nr"), std::invalid_argument);
}

}  // namespace
}  // namespace match3test
