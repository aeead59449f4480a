// The hint after 3 s of idle board, cleared by the next action and alternating bomb hints; the
// power meter's levels, its fill and the Super it makes at rest.
#include "LevelFixture.h"

#include "match3/hint/Match3Hint.h"
#include "match3/hint/Match3Text.h"
#include "match3/hint/PowerController.h"

#include <algorithm>

namespace match3test {
namespace {

using Match3::Index;

// No match; one move: the r at (2,2) moves down into (2,3).
constexpr const char* kHintBoard = "r g b y\ng b y r\nb y r g\nr r g b";

class HintTest : public LevelTest {
protected:
    HintTest() { hint_ = board_->AddComponent<Match3::Match3Hint>(); }

    Match3::Match3Hint* hint_ = nullptr;
};

TEST_F(HintTest, AnIdleBoardShowsAMoveEveryThreeSecondsUntilTheNextAction) {
    LoadBoard(kHintBoard);
    Frames(static_cast<int>(2.9f / kStep));
    EXPECT_TRUE(hint_->hintCells().empty());
    Frames(12);
    ASSERT_EQ(hint_->hintCells().size(), 4u);
    EXPECT_EQ(hint_->hintCells()[0], Itr(2, 3)) << "the cell the matching piece moves into";
    EXPECT_EQ(hint_->hintCells()[1], Itr(2, 2)) << "the cell it comes from";
    const std::vector<int> first = hint_->hintCells();

    // A tap does not restart the count; the hint comes back on the same cells.
    logic_->SelectJewel(Index(0, 0));
    Frames(static_cast<int>(3.0f / kStep));
    EXPECT_EQ(hint_->hintCells(), first);

    // A queued action clears it and the count starts again.
    logic_->Unselect();
    Drag(Index(2, 3), Index(2, 2));
    EXPECT_TRUE(hint_->hintCells().empty());
    EXPECT_EQ(hint_->idleTime(), 0);
}

TEST_F(HintTest, BombHintsAlternateBetweenTwoBonusPieces) {
    // Locked, they are no move of their own, so the move's hint never holds them.
    LoadBoard("r g[HLine,Lock] b y\ng b y r\nb y r g\nr r g b[VLine,Lock]");
    std::vector<int> shown;
    hint_->OnShowBombHint.Add([&](int itr) { shown.push_back(itr); });
    Frames(static_cast<int>(9.2f / kStep));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
}

TEST_F(HintTest, TheHintStopsAtTheEndAndComesBackWithBoughtMoves) {
    LoadBoard(kHintBoard);
    board_->SendMessage("EndGame");
    Frames(static_cast<int>(3.2f / kStep));
    EXPECT_TRUE(hint_->hintCells().empty());
    board_->SendMessage("ResumeGame");
    Frames(static_cast<int>(3.2f / kStep));
    EXPECT_FALSE(hint_->hintCells().empty());
}

class PowerMeterTest : public LevelTest {
protected:
    Match3::PowerController& Meter(int levelIndex) {
        MakeLevel({{"t_steps", 20}, {"t_matchElem0", 500}}, levelIndex);
        meter_ = board_->AddComponent<Match3::PowerController>();
        StartLevel();
        return *meter_;
    }
    Match3::PowerController* meter_ = nullptr;
};

TEST_F(PowerMeterTest, TheLevelIndexDecidesWhetherAndHowFastTheMeterFills) {
    struct Case {
        int index;
        bool hasMeter;
        int full;
    };
    for (const Case& c : {Case{4, false, 100}, Case{5, true, 100}, Case{10, true, 50}}) {
        SCOPED_TRACE(c.index);
        Match3::PowerController& meter = Meter(c.index);
        EXPECT_EQ(meter.hasMeter(), c.hasMeter);
        EXPECT_EQ(meter.enabled(), c.hasMeter);
        if (c.hasMeter) EXPECT_EQ(meter.full(), c.full);
        // Bought moves switch on only a meter the level has.
        board_->SendMessage("EndGame");
        board_->SendMessage("ResumeGame");
        EXPECT_EQ(meter.enabled(), c.hasMeter);
        meter.enabled(false);
    }
}

TEST_F(PowerMeterTest, AFullMeterMakesOneSuperAtRest) {
    Match3::PowerController& meter = Meter(5);
    LoadBoard(kHintBoard);
    Send("MatchElems", 95);
    EXPECT_FALSE(meter.superPending());
    Send("MatchElems", 110);  // 205: two meters at once still make one Super
    EXPECT_TRUE(meter.superPending());
    EXPECT_EQ(meter.fill(), 5);
    Frames(1);
    EXPECT_FALSE(meter.superPending()) << "the board rested";
    EXPECT_TRUE(logic_->haveActions()) << "busy during the flight";
    int busy = 0;
    for (int itr = 0; itr < field().numCells(); ++itr) busy += field().IsLock(itr) ? 1 : 0;
    EXPECT_EQ(busy, 1) << "the target cell is held";
    Frames(static_cast<int>(1.1f / kStep));
    EXPECT_EQ(Stat("t_matchElems"), 206) << "the Super's piece counts as matched";
}

TEST_F(PowerMeterTest, NoSuperOnceEveryGoalIsComplete) {
    Match3::PowerController& meter = Meter(5);
    LoadBoard(kHintBoard);
    Send("MatchElem0", 500);
    Send("MatchElems", 100);
    Frames(2);
    EXPECT_TRUE(meter.isReqComplite);
    EXPECT_FALSE(logic_->haveActions());
}

TEST_F(HintTest, ABigCascadePicksALineByItsSize) {
    Write("templates/test/Dialogs.yaml",
          "name: Dialogs\nDialogMan:\n  textData:\n    - {eventID: MatchBoom, list: [Boom1, Boom2, Boom3]}\n");
    ASSERT_TRUE(engine_->Instantiate("test/Dialogs"));
    auto* texts = board_->AddComponent<Match3Text>();
    std::vector<std::string> picked;
    texts->OnText.Add([&](const std::string& line) { picked.push_back(line); });
    for (int cells : {9, 10, 16, 40}) {
        for (int k = 0; k < cells; ++k) board_->SendMessage("OnReleaseCell", k);
        texts->OnCompleteAllAction();
        EXPECT_EQ(texts->countMatch, 0);
    }
    EXPECT_EQ(picked, (std::vector<std::string>{"Boom1", "Boom3", "Boom3"})) << "none for 9; the last line at most";
}

}  // namespace
}  // namespace match3test
