// Gravity: straight falls along each cell's wind, walls and gaps, diagonal slides, refill at entry
// cells, the fall's motion and landing, a cascade that comes to rest, and the shuffle.
#include "Match3Fixture.h"

#include "match3/actions/FallJewelsAction.h"
#include "match3/portals/TruePortalController.h"

#include <algorithm>
#include <set>

namespace match3test {
namespace {

using Match3::FallJewelsAction;
using Match3::Index;

class FallsTest : public Match3Test {
protected:
    /// Starts the gravity as the level build does, then runs frames until the queue is empty;
    /// false when it never empties within the bound. It stops before the resting frame, at which a
    /// board without a move would be shuffled.
    bool RunToRest(int maxFrames = 1200) {
        if (!logic_->haveActions()) logic_->CheckFallAll();
        for (int frame = 0; frame < maxFrames; ++frame) {
            Frames(1);
            if (!logic_->haveActions()) return true;
        }
        return false;
    }
    int FallsQueued() const {
        return static_cast<int>(std::count_if(logic_->actions().begin(), logic_->actions().end(), [](const auto& a) {
            return dynamic_cast<FallJewelsAction*>(a.get()) != nullptr;
        }));
    }
    /// Model and view agree: every piece stands on its cell, with the cell's type, at full scale; no
    /// piece is in two cells; no cell is busy.
    void ExpectBoardConsistent() {
        std::set<const Jewel*> seen;
        for (int itr = 0; itr < field().numCells(); ++itr) {
            EXPECT_FALSE(field().IsLock(itr)) << "cell " << itr << " stays busy";
            const Jewel* piece = view_->GetJewel(itr);
            if (!piece) {
                EXPECT_EQ(field().GetType(itr), -1) << "cell " << itr;
                continue;
            }
            EXPECT_TRUE(seen.insert(piece).second) << "a piece in two cells";
            EXPECT_EQ(piece->type, field().GetType(itr)) << "cell " << itr;
            const glm::vec3 at = piece->object().localPosition();
            const glm::vec3 point = view_->IndexToWorldPoint(field().ItrToIndex(itr));
            EXPECT_NEAR(at.x, point.x, 1e-4f) << "cell " << itr;
            EXPECT_NEAR(at.y, point.y, 1e-4f) << "cell " << itr;
            EXPECT_FLOAT_EQ(piece->object().localScale().x, 1) << "cell " << itr;
        }
    }
};

struct WindCase {
    const char* name;
    const char* board;
    const char* rested;
    int fallsInFirstPass;  // up and left winds move only the foremost piece of a line per pass
};

TEST_F(FallsTest, PiecesFallAlongEachWindUntilTheyRest) {
    const WindCase cases[] = {
        {"down", "r\ng\n.\n.", ".\n.\nr\ng", 2},
        {"up", ".[WindUp]\n.[WindUp]\nr[WindUp]\ng[WindUp]", "r[WindUp]\ng[WindUp]\n.[WindUp]\n.[WindUp]", 1},
        {"right", "r[WindRight] g[WindRight] .[WindRight] .[WindRight]",
         ".[WindRight] .[WindRight] r[WindRight] g[WindRight]", 2},
        {"left", ".[WindLeft] .[WindLeft] r[WindLeft] g[WindLeft]", "r[WindLeft] g[WindLeft] .[WindLeft] .[WindLeft]",
         1},
    };
    for (const WindCase& wind : cases) {
        SCOPED_TRACE(wind.name);
        LoadBoard(wind.board);
        logic_->CheckFallAll();
        EXPECT_EQ(FallsQueued(), wind.fallsInFirstPass);
        ASSERT_TRUE(RunToRest());
        EXPECT_EQ(Board(), Canonical(wind.rested));
        ExpectBoardConsistent();
    }
}

TEST_F(FallsTest, WallsStopAFallAndGapsArePassed) {
    // A wall on the edge below the piece holds it; a gap cell is passed on the way down.
    LoadBoard("r g\n.^ ._\n. .");
    ASSERT_TRUE(RunToRest());
    EXPECT_EQ(Board(), Canonical("r .\n.^ ._\n. g"));
    ExpectBoardConsistent();
}

TEST_F(FallsTest, ABlockedPieceSlidesDiagonallyOnlyIntoACellNothingElseCanFill) {
    // The red piece stands on green; the cell beside green lies under a brick, so it slides there.
    LoadBoard("r .[Brick]\ng .");
    ASSERT_TRUE(RunToRest());
    EXPECT_EQ(Board(), Canonical(". .[Brick]\ng r"));

    // With a piece above that cell, that piece fills it and the red one stays.
    LoadBoard("r b\ng .");
    ASSERT_TRUE(RunToRest());
    EXPECT_EQ(Board(), Canonical("r .\ng b"));
    ExpectBoardConsistent();
}

TEST_F(FallsTest, EntryCellsRefillTheBoardAndTheFallsAccelerate) {
    LoadBoard(".+ .+\n. .\n. .\n. .\n. .");
    logic_->CheckFallAll();
    ASSERT_EQ(FallsQueued(), 2) << "each entry brings in one piece per pass";
    // The first piece falls four cells without stopping: its speed grows to the cap.
    Jewel* first = view_->GetJewel(Itr(0, 0));
    ASSERT_NE(first, nullptr);
    Frames(20);
    EXPECT_FLOAT_EQ(first->force, FallJewelsAction::MAX_SPEED);
    ASSERT_TRUE(RunToRest());
    ExpectBoardConsistent();
    for (int itr = 0; itr < field().numCells(); ++itr) {
        EXPECT_TRUE(Match3::Match3Constants::IsColor(field().GetType(itr))) << "cell " << itr << " was filled";
    }
    // The landing check, at most 0.2 s after the last fall, sets every speed back.
    Frames(13);
    for (int itr = 0; itr < field().numCells(); ++itr) EXPECT_FLOAT_EQ(view_->GetJewel(itr)->force, 1);
}

TEST_F(FallsTest, APieceAtRestNeedsAboutAFifthOfASecondForItsFirstCell) {
    LoadBoard("r\n.");
    logic_->CheckFallAll();
    int frames = 0;
    while (logic_->haveActions() && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 12);
}

TEST_F(FallsTest, AFallEndsWhenItsPieceIsTakenFromTheCell) {
    LoadBoard("r\n.");
    logic_->CheckFallAll();
    ASSERT_EQ(FallsQueued(), 1);
    Frames(2);
    view_->RemoveJewel(Itr(0, 1));  // a bonus placed there meanwhile takes the piece away
    Frames(1);
    EXPECT_EQ(FallsQueued(), 0) << "the fall no longer moves an object that left its cell";
    EXPECT_FALSE(field().IsLock(Itr(0, 1)));
}

TEST_F(FallsTest, ARingOfGapsEndsTheWalk) {
    // Four gap cells whose winds run in a ring: the walk over them must end.
    LoadBoard("r ._[WindDown]\n._[WindRight] ._[WindLeft]\n._[WindUp] .");
    logic_->CheckFallAll();
    EXPECT_TRUE(RunToRest());
}

TEST_F(FallsTest, ACascadeOverMixedWindsComesToRestWithinABound) {
    LoadBoard(
        ".+ .+ .+ .+ .+\n"
        "r . g .[Brick] b\n"
        ". y^ . . .\n"
        "g[WindRight] ._[WindRight] . p .\n"
        ". . .[Stone] . r");
    ASSERT_TRUE(RunToRest(3000)) << "the board never rested";
    ExpectBoardConsistent();
    logic_->CheckFallAll();
    EXPECT_FALSE(logic_->haveActions()) << "a rested board has nothing left to fall";
}

TEST_F(FallsTest, ADeadBoardIsShuffledUntilItHasAMove) {
    LoadBoard("r g b\nb r g\ng b r");
    ASSERT_EQ(logic_->SearchMatch(), nullptr) << "the board starts without a move";
    std::multiset<int> types;
    for (int itr = 0; itr < field().numCells(); ++itr) types.insert(field().GetType(itr));

    bool found = false;
    for (int frame = 0; frame < 3000 && !found; ++frame) {
        Frames(1);
        found = !logic_->haveActions() && logic_->SearchMatch() != nullptr;
    }
    ASSERT_TRUE(found) << "no shuffle gave the board a move";
    std::multiset<int> after;
    for (int itr = 0; itr < field().numCells(); ++itr) after.insert(field().GetType(itr));
    EXPECT_EQ(after, types) << "a shuffle only exchanges pieces";
    ExpectBoardConsistent();
}

TEST_F(FallsTest, AShuffleLeavesBonusAndDownPiecesWhereTheyAre) {
    LoadBoard("B r g\nD b y\nr g b");
    Jewel* bomb = view_->GetJewel(Itr(0, 0));
    Jewel* down = view_->GetJewel(Itr(0, 1));
    ASSERT_TRUE(logic_->MixField());
    EXPECT_FALSE(logic_->MixField()) << "no second shuffle while the first one's wait runs";
    EXPECT_EQ(view_->GetJewel(Itr(0, 0)), bomb);
    EXPECT_EQ(view_->GetJewel(Itr(0, 1)), down);
}

TEST_F(FallsTest, APieceBackAtAPortalInOneRunOfFallsStaysThere) {
    // The left column is sealed by the gift, so its hole is filled from the exit's side: each pass
    // through the portal empties the exit again before its entry can refill it, and the pieces
    // would go round for ever.
    auto* portals = board_->AddComponent<TruePortalController>();
    LoadBoard(
        "b+                 y+[TruePortalExit]\n"
        "y[Gift]            o\n"
        ".                  p\n"
        "r                  o\n"
        "g                  p\n"
        "r                  o\n"
        "g[TruePortalEnter] p");
    portals->SetEnterId(Itr(0, 6), 1);
    portals->SetExitId(Itr(1, 0), 1);
    std::set<const Jewel*> before;
    for (int itr = 0; itr < field().numCells(); ++itr) before.insert(view_->GetJewel(itr));
    ASSERT_TRUE(RunToRest()) << "the pieces went round the portal for ever\n" << Board();
    ExpectBoardConsistent();
    const Jewel* fresh = view_->GetJewel(Itr(1, 0));
    EXPECT_TRUE(fresh && !before.count(fresh))
        << "the piece back at the portal stayed, and the exit's entry refilled it";
    BoardDesc rested = CaptureBoard(*view_);
    rested.cells[Itr(1, 0)].type = 3;  // the new piece's colour is drawn
    EXPECT_EQ(FormatBoard(rested), Canonical("b+                 y+[TruePortalExit]\n"
                                             "y[Gift]            y\n"
                                             "o                  p\n"
                                             "r                  o\n"
                                             "g                  p\n"
                                             "r                  o\n"
                                             "g[TruePortalEnter] p"));
}

}  // namespace
}  // namespace match3test
