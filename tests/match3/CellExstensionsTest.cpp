// Neighbours and walls in the frame of a cell's wind; which cell feeds a cell; the flow lock.
#include "BoardText.h"

#include "../engine/EngineFixture.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/portals/TruePortalController.h"

#include <gtest/gtest.h>

namespace match3test {
namespace {

namespace CellExt = Match3::CellExstensions;
using Match3::Cell;
using Match3::Direction;
using Match3::Field;
using Match3::Index;
using Match3::Wind;

Field FieldOf(std::string_view text) {
    Field field;
    LayBoard(ParseBoard(text), field);
    return field;
}

// A null cell becomes Index::None(), so a lookup that finds no cell shows up as a failed
// comparison that names an index instead of a crash.
Index At(const Cell* cell) {
    return cell ? cell->index : Index::None();
}

// In the table, "up" in a diagonal name means forward along the wind, not up the screen. For
// WindRight, forward is (3, 2) and left, facing right, is (2, 1), so leftUp combines both steps
// and gives (3, 1), while leftDown goes backward and left to (1, 1).
TEST(CellExstensions, NeighboursInTheFrameOfEachWind) {
    struct Case {
        Wind wind;
        Index forward, backward, left, right, leftUp, rightUp, leftDown, rightDown;
    };
    // Around (2, 2); j grows down the screen, left is as seen facing forward.
    const Case cases[] = {
        {Wind::WindDown, {2, 3}, {2, 1}, {3, 2}, {1, 2}, {3, 3}, {1, 3}, {3, 1}, {1, 1}},
        {Wind::WindUp, {2, 1}, {2, 3}, {1, 2}, {3, 2}, {1, 1}, {3, 1}, {1, 3}, {3, 3}},
        {Wind::WindRight, {3, 2}, {1, 2}, {2, 1}, {2, 3}, {3, 1}, {3, 3}, {1, 1}, {1, 3}},
        {Wind::WindLeft, {1, 2}, {3, 2}, {2, 3}, {2, 1}, {1, 3}, {1, 1}, {3, 3}, {3, 1}},
    };
    for (const Case& c : cases) {
        // On a 5x5 board every neighbour of (2, 2) exists, so a null result here can't be mistaken
        // for the board's edge.
        Field field;
        field.Init(5, 5);
        Cell* cell = field.GetCell(Index(2, 2));
        // The wind is set on the asked cell alone. Its neighbours keep the default, so the answers
        // must come from that cell's own wind.
        cell->windType = c.wind;
        SCOPED_TRACE(static_cast<int>(c.wind));
        EXPECT_EQ(At(CellExt::GetForwardCellWithWind(field, cell)), c.forward);
        EXPECT_EQ(At(CellExt::GetBackwardCellWithWind(field, cell)), c.backward);
        EXPECT_EQ(At(CellExt::GetLeftCellWithWind(field, cell)), c.left);
        EXPECT_EQ(At(CellExt::GetRightCellWithWind(field, cell)), c.right);
        EXPECT_EQ(At(CellExt::GetDiagonalLeftUpWithWind(field, cell)), c.leftUp);
        EXPECT_EQ(At(CellExt::GetDiagonalRightUpWithWind(field, cell)), c.rightUp);
        EXPECT_EQ(At(CellExt::GetDiagonalLeftDownWithWind(field, cell)), c.leftDown);
        EXPECT_EQ(At(CellExt::GetDiagonalRightDownWithWind(field, cell)), c.rightDown);
    }
    Field field;
    field.Init(5, 5);
    // A new cell's wind is down, so the cell ahead of (2, 4) would be (2, 5), one past the last
    // row, which is 4.
    EXPECT_EQ(CellExt::GetForwardCellWithWind(field, field.GetCell(Index(2, 4))), nullptr) << "off the board";
    EXPECT_EQ(CellExt::GetForwardCellWithWind(field, nullptr), nullptr);
}

// A cell stores walls for its up and left edges; the wall on its right edge is the WallLeft of the
// cell to the right. For WindDown, the wall above is at the back and the one on the screen's right
// is at the left hand, hence false, true, true, false.
TEST(CellExstensions, WallsByWind) {
    // The middle cell carries WallUp, its right neighbour WallLeft: walls above and right of it.
    struct Case {
        Wind wind;
        bool front, back, left, right;
    };
    const Case cases[] = {
        {Wind::WindDown, false, true, true, false},
        {Wind::WindUp, true, false, false, true},
        {Wind::WindRight, true, false, true, false},
        {Wind::WindLeft, false, true, false, true},
    };
    for (const Case& c : cases) {
        Field field = FieldOf(R"(
            . .  .
            . .^ .<
            . .  .
        )");
        Cell* cell = field.GetCell(Index(1, 1));
        cell->windType = c.wind;
        SCOPED_TRACE(static_cast<int>(c.wind));
        EXPECT_EQ(CellExt::HasWallByWind(field, cell), c.front);
        EXPECT_EQ(CellExt::HasWallBackByWind(field, cell), c.back);
        EXPECT_EQ(CellExt::HasWallLeftByWind(field, cell), c.left);
        EXPECT_EQ(CellExt::HasWallRightByWind(field, cell), c.right);
    }
}

TEST(CellExstensions, WallsAtTheEdgesOfTheBoard) {
    Field field = FieldOf(R"(
        .^[WindUp] .
        .          .
    )");
    // The cell above (0, 0) doesn't exist, and WindUp makes that outer edge the front, so both the
    // direction and the wind query must answer from the cell's own WallUp.
    const Cell* top = field.GetCell(Index(0, 0));
    EXPECT_TRUE(CellExt::HasWall(field, top, Direction::Up)) << "a wall stored on the cell itself answers at the edge";
    EXPECT_TRUE(CellExt::HasWallByWind(field, top));
    // Walls below or to the right of (1, 1) would be stored on (1, 2) or (2, 1). Neither is on
    // this 2x2 board, so the answer is no wall, even though the edge of the board is there.
    const Cell* bottom = field.GetCell(Index(1, 1));
    EXPECT_FALSE(CellExt::HasWallByWind(field, bottom)) << "no Down neighbour carries its wall";
    EXPECT_FALSE(CellExt::HasWall(field, bottom, Direction::Right));
    EXPECT_FALSE(CellExt::HasWall(field, nullptr, Direction::Up));
}

TEST(CellExstensions, TheFeedingCell) {
    // (1, 1) has an Up neighbour falling down and a Left neighbour blowing right: the Up one feeds.
    Field field = FieldOf(R"(
        .            .
        .[WindRight] .
    )");
    const Cell* cell = field.GetCell(Index(1, 1));
    EXPECT_EQ(At(CellExt::GetCellFlowingToThisCell(field, cell)), Index(1, 0));
    EXPECT_EQ(CellExt::GetCellFlowingToThisCell(field, nullptr), nullptr);
}

// The pairing lives in a component that has to be started by a frame, so this test needs the
// engine fixture, unlike the plain TEST cases around it.
class PortalFeeding : public tartlet::testing::EngineTest {};

TEST_F(PortalFeeding, APairedExitIsFedByItsEntrance) {
    Field field = FieldOf(R"(
        .[TruePortalEnter] .
        .                  .
        .                  .[TruePortalExit]
    )");
    Cell* exit = field.GetCell(Index(1, 2));
    // The TruePortalExit layer alone changes nothing: until a controller pairs the exit, the
    // ordinary neighbour (1, 1) feeds it.
    EXPECT_EQ(At(CellExt::GetCellFlowingToThisCell(field, exit)), Index(1, 1)) << "without a pair, the cell above";

    tartlet::Object* object = engine_->scene().CreateObject("Portals");
    auto* portals = object->AddComponent<TruePortalController>();
    Frames(1);  // it publishes itself when started
    // The shared id 4 is what joins the entrance at (0, 0) to the exit at (1, 2). After that the
    // entrance replaces the cell above as feeder, although it is in another column.
    portals->SetEnterId(field.IndexToItr({0, 0}), 4);
    portals->SetExitId(field.IndexToItr({1, 2}), 4);
    EXPECT_EQ(At(CellExt::GetCellFlowingToThisCell(field, exit)), Index(0, 0));
}

TEST(CellExstensions, AWalkOverARingOfGapCellsEnds) {
    // Four gap cells whose winds feed each other in a circle.
    Field field = FieldOf(R"(
        ._[WindRight] ._[WindDown]
        ._[WindUp]    ._[WindLeft]
    )");
    // Going back along the winds from (0, 0) leads to (0, 1), (1, 1), (1, 0) and back to (0, 0),
    // with no ordinary cell to stop at. The bound of numCells() + 1 is 5 steps here.
    int steps = 0;
    EXPECT_EQ(CellExt::GetCellFlowingToThisCellRecursive(field, field.GetCell(Index(0, 0)), steps), nullptr);
    EXPECT_LE(steps, field.numCells() + 1);
    Match3::FlowLockMemo memo;
    memo.Resize(field.numCells());
    int depth = CellExt::kFlowDepthBudget;
    // A ring that no piece can enter counts as locked, and the question has to end here too.
    EXPECT_TRUE(CellExt::IsFlowLocked(field, field.GetCell(Index(0, 0)), memo, depth));
}

// Every call starts with a new memo, sized to the board, and the full depth budget, so no answer
// or spent depth carries over from one question to the next.
bool Locked(const Field& field, Index index) {
    Match3::FlowLockMemo memo;
    memo.Resize(field.numCells());
    int depth = CellExt::kFlowDepthBudget;
    return CellExt::IsFlowLocked(field, field.GetCell(index), memo, depth);
}

// The asked cells have the default down wind, so pieces come from above or slide in from the
// sides. In the walled board, WallUp and WallLeft on (1, 1) and WallLeft on (2, 1) close all of
// these ways, and the reds in the row above can't help.
TEST(CellExstensions, FlowLock) {
    EXPECT_TRUE(Locked(FieldOf(".[Brick]"), Index(0, 0)));
    EXPECT_FALSE(Locked(FieldOf(".+"), Index(0, 0))) << "an entry cell gets pieces";
    EXPECT_FALSE(Locked(FieldOf("r\n."), Index(0, 1))) << "its feeder holds a movable piece";
    EXPECT_TRUE(Locked(FieldOf("r[Lock]\n."), Index(0, 1))) << "the piece above is held";
    // Walls on the back, left and right edges of the bottom middle cell.
    EXPECT_TRUE(Locked(FieldOf(R"(
        r r   r
        r .^< .<
    )"),
                       Index(1, 1)));
    // The same cell holding a piece, or busy, is not locked.
    EXPECT_FALSE(Locked(FieldOf(R"(
        r r   r
        r g^< .<
    )"),
                        Index(1, 1)));
    Field busy = FieldOf(R"(
        r r   r
        r .^< .<
    )");
    // These are the same walls that locked the empty cell above, so the busy mark alone turns the
    // answer to not locked.
    busy.SetLock(Index(1, 1), true);
    EXPECT_FALSE(Locked(busy, Index(1, 1)));
    // A piece beside the blocked feeder may slide in.
    EXPECT_FALSE(Locked(FieldOf(R"(
        r[Lock] r
        .       r
    )"),
                        Index(0, 1)));
}

// Take a budget of 20. In a column of 20 the bottom is row 19, and the entry at row 0 is the
// twentieth cell examined, so it is found. In a column of 21 the question starts at row 20 and the
// budget runs out one cell short of the entry. Running out is answered as locked.
TEST(CellExstensions, AFlowQuestionExaminesAtMostTwentyCells) {
    // A one-cell-wide column of empty cells below an entry: the answer needs one cell a row.
    auto column = [](int height) {
        Field field;
        field.Init(1, height);
        field.GetCell(Index(0, 0))->isEnterPoint = true;
        return field;
    };
    EXPECT_FALSE(Locked(column(CellExt::kFlowDepthBudget), Index(0, CellExt::kFlowDepthBudget - 1)));
    EXPECT_TRUE(Locked(column(CellExt::kFlowDepthBudget + 1), Index(0, CellExt::kFlowDepthBudget)));
}

}  // namespace
}  // namespace match3test
