// The board view: cell points, the level build from the catalogue's lists, and the tiles of
// layers that keep none.
#include "BoardFixture.h"

#include "board/screens/DisplayLogic.h"
#include "match3/levels/LevelManager.h"
#include "match3/model/Jewel.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace boardtest {
namespace {

using Match3::CellFlag;
using Match3::Index;

constexpr float kNear = 1e-4f;

std::string PlainBoard(int rows, int cols) {
    // Colours in a pattern that holds no line of three.
    std::string text;
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) text += std::string(1, "rgbyp"[(i + 2 * j) % 5]) + (i + 1 < rows ? " " : "\n");
    }
    return text;
}

TEST_F(BoardTest, CellPointsRoundTrip) {
    StartBoard(LevelXml(PlainBoard(9, 9)));
    ASSERT_TRUE(view_);
    struct Case {
        Index cell;
        glm::vec2 local;
    };
    for (const Case& c : {Case{{0, 0}, {-2.6f, 2.6f}}, Case{{4, 4}, {0, 0}}, Case{{8, 8}, {2.6f, -2.6f}}}) {
        const glm::vec3 local = view().IndexToWorldPoint(c.cell);
        EXPECT_NEAR(local.x, c.local.x, kNear) << c.cell.ToString();
        EXPECT_NEAR(local.y, c.local.y, kNear) << c.cell.ToString();
        EXPECT_EQ(view().WorldPointToIndex(local.x, local.y), c.cell);
        // The board object stands at (0, -0.65): world points carry that, and map back.
        const glm::vec3 world = view().IndexToGlobalPoint(c.cell);
        EXPECT_NEAR(world.y, c.local.y - 0.65f, kNear);
        EXPECT_EQ(view().GlobalPointToIndex(world), c.cell);
    }
    // Up to a cell left of or above the board still reads as column or row 0 (truncation).
    EXPECT_EQ(view().WorldPointToIndex(-2.95f, 0).i, 0);
    EXPECT_EQ(view().WorldPointToIndex(0, 3.2f).j, 0);
}

TEST_F(BoardTest, EveryCellOfAnOblongBoardMapsBack) {
    StartBoard(LevelXml(PlainBoard(7, 4)));
    ASSERT_TRUE(view_);
    for (int itr = 0; itr < field().numCells(); ++itr) {
        const Index cell = field().ItrToIndex(itr);
        const glm::vec3 local = view().IndexToWorldPoint(cell);
        // A little off the centre still hits the cell.
        EXPECT_EQ(view().WorldPointToIndex(local.x + 0.3f, local.y - 0.3f), cell);
        EXPECT_EQ(view().GlobalPointToIndex(view().IndexToGlobalPoint(cell)), cell);
    }
    // The board's centre is the object's origin.
    const glm::vec3 first = view().IndexToWorldPoint({0, 0});
    const glm::vec3 last = view().IndexToWorldPoint({6, 3});
    EXPECT_NEAR(first.x + last.x, 0, kNear);
    EXPECT_NEAR(first.y + last.y, 0, kNear);
}

TEST_F(BoardTest, TheBuildLaysPiecesAndTilesOnTheirCells) {
    StartBoard(
        LevelXml(".#      g  b  y\n"
                 "g[Lock] b  .[Brick] p\n"
                 "b       y  r_ g\n"
                 "w       o  w  w\n"));  // a move left in the last row, so the rules do not shuffle
    ASSERT_TRUE(view_);
    ASSERT_EQ(field().rows(), 4);
    ASSERT_EQ(field().cols(), 4);
    struct Expect {
        Index cell;
        int type;
    };
    for (const Expect& e : {Expect{{1, 0}, 1}, Expect{{0, 1}, 1}, Expect{{1, 1}, 2}, Expect{{3, 1}, 4},
                            Expect{{2, 2}, 0}, Expect{{3, 2}, 1}}) {
        const int itr = field().IndexToItr(e.cell);
        Jewel* piece = view().GetJewel(itr);
        ASSERT_TRUE(piece) << e.cell.ToString();
        EXPECT_EQ(piece->type, e.type) << e.cell.ToString();
        EXPECT_EQ(field().GetType(itr), e.type);
        EXPECT_LT(glm::distance(piece->object().localPosition(), view().IndexToWorldPoint(e.cell)), kNear);
    }
    EXPECT_FALSE(view().GetJewel(Itr(0, 0))) << "a Blank cell holds no piece";
    EXPECT_FALSE(view().GetJewel(Itr(2, 1))) << "a crate holds no piece";

    tartlet::Object* crate = view().GetTile(Itr(2, 1), CellFlag::Brick);
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->name().rfind("Brick", 0), 0u);
    EXPECT_LT(glm::distance(crate->localPosition(), view().IndexToWorldPoint({2, 1})), kNear);
    EXPECT_TRUE(view().GetTile(Itr(0, 1), CellFlag::Lock)) << "a lock over its piece";
    EXPECT_TRUE(view().GetTile(Itr(2, 2), CellFlag::Empty)) << "an Empty cell fed from above";
    EXPECT_FALSE(view().GetTile(Itr(0, 0), CellFlag::Blank)) << "Blank has no tile in play";
    EXPECT_EQ(view().GetTileCount(CellFlag::Brick), 1);
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

TEST_F(BoardTest, AnEmptyCellWithNothingUpstreamGetsNoTile) {
    StartBoard(
        LevelXml("r_ g_ b\n"
                 "g_ b  y\n"
                 "b  y  r\n"));
    ASSERT_TRUE(view_);
    EXPECT_FALSE(view().GetTile(Itr(0, 1), CellFlag::Empty)) << "below an Empty at the board's edge";
    EXPECT_TRUE(field().IsState(Itr(0, 1), CellFlag::Empty)) << "the model keeps the layer";
}

// Default entry cells go along i over the board's rows and down j over its cols: on a board wider
// than it is tall every column gets one (a mix-up of the two would leave columns 4 to 6 without).
TEST_F(BoardTest, EveryColumnOfAWideBoardGetsADefaultEntryCell) {
    StartBoard(
        LevelXml("r g b y p# r g\n"
                 "g b y p r  g b\n"
                 "b y p r g  b y\n"
                 "y p r g b  y p\n"));
    ASSERT_TRUE(view_);
    for (int i = 0; i < 7; ++i) {
        const int top = i == 4 ? 1 : 0;  // the Blank top cell passes it on
        EXPECT_TRUE(field().IsEnterPoint(Itr(i, top))) << "column " << i;
        EXPECT_TRUE(view().GetEnterPoint(Itr(i, top))) << "column " << i;
        for (int j = top + 1; j < 4; ++j) EXPECT_FALSE(field().IsEnterPoint(Itr(i, j))) << i << ", " << j;
    }
}

TEST_F(BoardTest, GivenEntryCellsReplaceTheDefaultOnes) {
    StartBoard(
        LevelXml("r g+ b\n"
                 "g b  y\n"));
    ASSERT_TRUE(view_);
    EXPECT_TRUE(field().IsEnterPoint(Itr(1, 0)));
    EXPECT_FALSE(field().IsEnterPoint(Itr(0, 0)));
    EXPECT_FALSE(view().GetEnterPoint(Itr(0, 0)));
}

// Bee and Hidden (which the editor paints) keep no tiles: adding one only sets the model's layer,
// and removing it changes the layer without a word.
TEST_F(BoardTest, LayersWithoutTilesOnlyChangeTheModel) {
    StartBoard(LevelXml(PlainBoard(3, 3)));
    ASSERT_TRUE(view_);
    logged_.clear();  // a 3 x 3 board without a move warns of it
    int raised = 0;
    view().OnChangeFieldByTileEvent.Add([&](CellFlag) { ++raised; });
    for (CellFlag layer : {CellFlag::Bee, CellFlag::Hidden}) {
        EXPECT_FALSE(view().AddTile(Itr(1, 1), layer));
        EXPECT_TRUE(field().IsState(Itr(1, 1), layer));
        EXPECT_FALSE(view().GetTile(Itr(1, 1), layer));
    }
    view().RemoveTile(Itr(1, 1), CellFlag::Bee);
    EXPECT_FALSE(field().IsState(Itr(1, 1), CellFlag::Bee));
    EXPECT_TRUE(logged_.empty());
    EXPECT_EQ(raised, 0);

    // A tile layer: one tile, one event; adding again only restores the model's layer.
    tartlet::Object* lock = view().AddTile(Itr(1, 1), CellFlag::Lock);
    ASSERT_TRUE(lock);
    field().RemoveState(Itr(1, 1), CellFlag::Lock);
    EXPECT_EQ(view().AddTile(Itr(1, 1), CellFlag::Lock), lock);
    EXPECT_TRUE(field().IsState(Itr(1, 1), CellFlag::Lock));
    EXPECT_EQ(raised, 1);
    view().RemoveTile(Itr(1, 1), CellFlag::Lock);
    EXPECT_FALSE(view().GetTile(Itr(1, 1), CellFlag::Lock));
    EXPECT_FALSE(lock->activeSelf()) << "back in the pool";
    EXPECT_EQ(raised, 2);
}

// A level from the editor or a download reaches the build unchecked: a bad entry is logged and
// only its cell is skipped; lists of the wrong length fall back to the defaults.
TEST_F(BoardTest, BadLevelEntriesAreLoggedAndSkipped) {
    StartBoard(LevelXml(PlainBoard(3, 2)));
    ASSERT_TRUE(view_);
    // Past the catalogue's own checks, as the editor's board is.
    LevelManager::FieldData& lists = LevelManager::inst->selectLevelData()->field;
    lists = {3, 2, "1 x 99 2 3 4", "0 0 0 abc 0 0", "0 0 0 0 7x", "0 9 0 0 0 0", "True"};
    view().Reset();
    EXPECT_TRUE(Logged("'types' entry 'x' of cell 1"));
    EXPECT_TRUE(Logged("'types' entry '99' of cell 2"));
    EXPECT_TRUE(Logged("'flags' entry 'abc' of cell 3"));
    EXPECT_TRUE(Logged("'bonuses' entry '7x' of cell 4"));
    EXPECT_TRUE(Logged("'wind' entry '9' of cell 1"));
    EXPECT_TRUE(Logged("'enterPoints' has 1 entries for 6 cells"));
    // Cells whose piece was unreadable are left to the first fill: a colour of the table.
    for (int itr : {1, 2}) {
        ASSERT_TRUE(view().GetJewel(itr));
        EXPECT_LT(view().GetJewel(itr)->type, 5);
    }
    ASSERT_TRUE(view().GetJewel(3));
    EXPECT_EQ(view().GetJewel(3)->type, 1);
    EXPECT_EQ(field().GetCell(1)->windType, Match3::Wind::WindDown);
    // The entry list was unusable, so every column has its default entry cell.
    EXPECT_TRUE(field().IsEnterPoint(Itr(0, 0)));
    EXPECT_TRUE(field().IsEnterPoint(Itr(1, 0)));
    EXPECT_TRUE(field().IsEnterPoint(Itr(2, 0)));
    // A screen whose pivot lies off the board is skipped: the level plays as one screen.
    LevelManager::inst->selectLevelData()->displays = {{99}};
    view().Reset();
    EXPECT_TRUE(Logged("the screen pivot 99 lies off the board"));
    EXPECT_TRUE(DisplayLogic::AllDisplays.empty());
}

}  // namespace
}  // namespace boardtest
