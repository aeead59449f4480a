// Bees come after moves and sit on cells of possible moves, which blocks those moves; they leave
// when their piece goes, on a shuffle and at the end of the level.
#include "../spread/BetweenMovesFixture.h"

#include "match3/bees/Bee.h"
#include "match3/bees/BeeController.h"

#include <algorithm>

namespace match3test {
namespace {

using Match3::CellFlag;

// Several moves that share no cell, and no match yet.
constexpr const char* kManyMoves = R"(
    r r g r r g
    g g b g g b
    b b y b b y
)";

/// Hears the bees ask the hint to start its idle count again.
class HintProbe : public tartlet::Component {
public:
    // Registers the method by name, which lets the bees reach it without knowing this test's type.
    static void Describe(tartlet::Schema<HintProbe>& schema) { schema.Operation("StopHint", &HintProbe::StopHint); }
    void StopHint() { ++stops; }
    int stops = 0;
};

TARTLET_COMPONENT(HintProbe)

class BeesTest : public BetweenMovesTest {
protected:
    // Puts a bee controller on the board, then loads the pieces and runs one frame. Init takes the
    // maximum first, the reverse of this method's arguments.
    void Start(std::string_view board, int min, int max) {
        bees_ = board_->AddComponent<Match3::BeeController>();
        bees_->Init({max, min});
        LoadBoard(board);
        Frames(1);
    }
    // Cells in the order of beeList, so front() belongs to the first bee.
    std::vector<int> BeeCells() const {
        std::vector<int> cells;
        for (const auto& bee : bees_->beeList) cells.push_back(bee->itr);
        return cells;
    }
    // Counts the flags in the field, apart from beeList. Comparing both catches a bee that left
    // its flag behind or never set one.
    int CellsWithBees() { return static_cast<int>(field().GetIndexesByFlag(CellFlag::Bee, scratch_).size()); }

    Match3::BeeController* bees_ = nullptr;
    std::vector<int> scratch_;
};

// The first move found is kept free of bees, so with a single move there is no cell left for one,
// even though the minimum asks for one.
TEST_F(BeesTest, WithOneMoveLeftNoBeeComes) {
    Start("r r g r\ny b y b", 1, 4);
    ASSERT_EQ(logic_->SearchMatchAll().size(), 1u);
    for (int move = 0; move < 3; ++move) Move();
    EXPECT_TRUE(bees_->beeList.empty());
    EXPECT_EQ(CellsWithBees(), 0);
}

TEST_F(BeesTest, ABeeSitsOnAMoveButNeverTheFirstAndBlocksIt) {
    // Added before the first bee can come, so that no call is missed.
    auto* hint = board_->AddComponent<HintProbe>();
    Start(kManyMoves, 2, 4);
    // Listed before Move() and compared with the bees afterwards, which relies on Move() leaving
    // the pieces where they are.
    const std::vector<Match3::MatchResult> moves = logic_->SearchMatchAll();
    ASSERT_GE(moves.size(), 3u);
    Move();
    EXPECT_FALSE(bees_->beeList.empty()) << "below the minimum one bee comes for sure";
    EXPECT_EQ(hint->stops, static_cast<int>(bees_->beeList.size())) << "the hint starts again as each bee settles";
    EXPECT_LE(bees_->beeList.size(), 4u);
    const std::vector<int> cells = BeeCells();
    EXPECT_EQ(CellsWithBees(), static_cast<int>(cells.size()));
    for (int itr : cells) {
        EXPECT_TRUE(field().IsState(itr, CellFlag::Bee));
        EXPECT_NE(itr, moves[0].checkItr) << "the first move found stays free";
        EXPECT_NE(itr, moves[0].pairItr);
    }

    // The player tries the move the first bee sits on: the cell takes no tap, nothing swaps.
    const int blocked = cells.front();
    // A bee may sit on either cell of a move, so both ends are searched.
    const auto move = std::find_if(moves.begin(), moves.end(),
                                   [&](const auto& m) { return m.checkItr == blocked || m.pairItr == blocked; });
    ASSERT_NE(move, moves.end());
    Drag(field().ItrToIndex(move->pairItr), field().ItrToIndex(move->checkItr));
    Frames(1);
    EXPECT_TRUE(swaps_.empty());
    // The one move is the Move() above; the blocked drag adds none.
    EXPECT_EQ(moves_, 1);
}

TEST_F(BeesTest, ABeeLeavesWhenItsPieceGoesAndAllLeaveOnAShuffle) {
    Start(kManyMoves, 3, 4);
    Move();
    ASSERT_GE(bees_->beeList.size(), 1u);
    const int cell = BeeCells().front();
    const std::size_t before = bees_->beeList.size();
    logic_->DestroyJewel(cell, Match3::Match3Logic::kDestroyTime);
    // No frame has run since the piece was destroyed: the list and the flag change within that
    // call.
    EXPECT_EQ(bees_->beeList.size(), before - 1);
    EXPECT_FALSE(field().IsState(cell, CellFlag::Bee)) << "the cell is usable again at once";
    Settle();

    // The only bee may have just left with its piece; another move brings one, so that the shuffle
    // has something to clear.
    if (bees_->beeList.empty()) Move();
    ASSERT_FALSE(bees_->beeList.empty());
    ASSERT_TRUE(logic_->MixField());
    EXPECT_TRUE(bees_->beeList.empty()) << "every bee leaves before the pieces move";
    EXPECT_EQ(CellsWithBees(), 0);
    // The list empties at once, but the bee objects live on until they have flown off, hence the
    // wait before counting them.
    Frames(120);
    EXPECT_EQ(board_->GetComponentsInChildren<Bee>(true).size(), 0u) << "the flights end and the bees go";
}

TEST_F(BeesTest, ASwapQueuedOnABeesCellSendsTheBeeOn) {
    // A booster's swap takes no notice of the bee; the bee moves to another move.
    Start(kManyMoves, 1, 1);
    Move();
    ASSERT_EQ(bees_->beeList.size(), 1u);
    const int cell = BeeCells().front();
    const Match3::Index index = field().ItrToIndex(cell);
    // A neighbour in the same column that is surely on the board: row 1 for a bee in row 0,
    // otherwise the row before the bee's.
    const Match3::Index below(index.i, index.j == 0 ? 1 : index.j - 1);
    logic_->AddSwapAction(index, below, false);
    // Checked without running a frame, so the bee has to move on as the swap is queued. It is the
    // same count of one, on another cell with its own flag.
    ASSERT_EQ(bees_->beeList.size(), 1u);
    EXPECT_NE(BeeCells().front(), cell);
    EXPECT_FALSE(field().IsState(cell, CellFlag::Bee));
    EXPECT_EQ(CellsWithBees(), 1);
}

TEST_F(BeesTest, AtTheMostBeesOnlyMoveAndAtTheEndAllLeave) {
    // With minimum and maximum both 1, the first move brings the bee and the later ones may only
    // move it.
    Start(kManyMoves, 1, 1);
    for (int move = 0; move < 6; ++move) {
        Move();
        EXPECT_EQ(bees_->beeList.size(), 1u);
        EXPECT_EQ(CellsWithBees(), 1);
    }
    board_->SendMessage("EndGame");
    EXPECT_TRUE(bees_->beeList.empty());
    // Ending a pause must not count as resuming the game: only ResumeGame lets bees come again.
    board_->SendMessage("Pause", true);
    board_->SendMessage("Pause", false);
    Move();
    EXPECT_TRUE(bees_->beeList.empty()) << "the end stays the end through a pause";
    board_->SendMessage("ResumeGame");
    Move();
    EXPECT_EQ(bees_->beeList.size(), 1u) << "bought moves bring the bees back";
}

}  // namespace
}  // namespace match3test
