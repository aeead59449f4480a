// Multi-screen levels: the display windows, the intro from the last display back to the first,
// the glide on when no goal holds the window, and a restart in the middle.
#include "BoardFixture.h"

#include "board/screens/DisplayLogic.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Jewel.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace boardtest {
namespace {

using Match3::CellFlag;
using Match3::Index;

constexpr int kFps = 60;

// A second move where a second display plays, so that the rules find a move there and do not
// shuffle under the test.
constexpr int kSecondMoveRow = 12;

/// A board of `rows` x `cols` without a line of three, a move on rows 0 and 12, and bricks.
std::string Board(int rows, int cols, const std::vector<Index>& bricks) {
    std::string text;
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) {
            std::string word(1, "rgbyp"[(i + 2 * j) % 5]);
            if ((j == 0 || j == kSecondMoveRow) && i < 4) word = std::string(1, "rrbr"[i]);
            if (std::find(bricks.begin(), bricks.end(), Index(i, j)) != bricks.end()) word += "[Brick]";
            text += word + (i + 1 < rows ? " " : "\n");
        }
    }
    return text;
}

std::string Displays(const std::vector<int>& pivots, bool brickGoal) {
    std::string xml = "<displays>";
    for (int pivot : pivots) xml += fmt::format("<display pivot='{}'/>", pivot);
    xml += "</displays>";
    if (brickGoal) xml += "<requirements><requirement stat='t_matchBrick' count='1'/></requirements>";
    return xml;
}

class DisplayLogicTest : public BoardTest {
protected:
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFps) + 1); }
    const std::vector<int>& Cells(int display) { return DisplayLogic::AllDisplays.at(display); }
    bool Hidden(int itr) { return field().IsHidden(itr); }
    glm::vec3 Target(int display, const std::vector<int>& pivots) {
        return view().startPosition - view().IndexToWorldPoint(field().ItrToIndex(pivots[display]));
    }
};

TEST_F(DisplayLogicTest, AWindowIsPushedInwardAtTheNearEdgesAndCutAtTheFarOnes) {
    StartBoard(LevelXml(Board(12, 14, {})));
    ASSERT_TRUE(view_);
    struct Case {
        Index pivot;
        Index first, last;
        std::size_t count;
    };
    for (const Case& c :
         {Case{{0, 0}, {0, 0}, {8, 10}, 99}, Case{{10, 12}, {6, 7}, {11, 13}, 42}, Case{{5, 6}, {1, 1}, {9, 11}, 99}}) {
        const std::vector<int> cells = DisplayLogic::GetCellsForPivot(view(), Itr(c.pivot.i, c.pivot.j));
        ASSERT_EQ(cells.size(), c.count) << c.pivot.ToString();
        EXPECT_EQ(field().ItrToIndex(cells.front()), c.first);
        EXPECT_EQ(field().ItrToIndex(cells.back()), c.last);
    }
}

TEST_F(DisplayLogicTest, TheIntroRunsFromTheLastDisplayBackToTheFirst) {
    const int cols = 33;
    const std::vector<int> pivots{4 * cols + 5, 4 * cols + 16, 4 * cols + 27};
    // A brick on each of the first two displays holds it.
    StartBoard(LevelXml(Board(9, cols, {{4, 2}, {4, 13}}), {}, Displays(pivots, true)));
    ASSERT_TRUE(view_);
    ASSERT_EQ(DisplayLogic::AllDisplays.size(), 3u);
    EXPECT_TRUE(DisplayLogic::Animating);
    EXPECT_FALSE(view().useInput);
    Seconds(5.5f);
    EXPECT_TRUE(DisplayLogic::Animating) << "three displays take 6 s";
    Seconds(0.6f);
    EXPECT_FALSE(DisplayLogic::Animating);
    EXPECT_TRUE(view().useInput);
    EXPECT_EQ(DisplayLogic::DisplayId, 0);
    EXPECT_EQ(DisplayLogic::showCellInts, Cells(0));
    EXPECT_LT(glm::distance(view().object().position(), Target(0, pivots)), 1e-4f);
    for (int itr : Cells(2)) EXPECT_TRUE(Hidden(itr)) << field().ItrToIndex(itr).ToString();
    for (int itr : Cells(0)) EXPECT_FALSE(Hidden(itr)) << field().ItrToIndex(itr).ToString();

    // Display 0's brick holds it; once it is gone, the board glides on at the next rest.
    Seconds(1);
    EXPECT_EQ(DisplayLogic::DisplayId, 0);
    view().RemoveTile(Itr(4, 2), CellFlag::Brick);
    Seconds(0.2f);
    EXPECT_EQ(DisplayLogic::DisplayId, 1);
    EXPECT_FALSE(view().useInput) << "no input while gliding";
    Seconds(3);
    EXPECT_EQ(view().object().position(), Target(1, pivots));
    EXPECT_TRUE(view().useInput);
    for (int itr : Cells(0)) EXPECT_TRUE(Hidden(itr));

    // Touches still hit their cells on the moved board.
    const Index cell{3, 15};
    view().OnPointerPress(view().IndexToGlobalPoint(cell));
    EXPECT_EQ(view().m3Logic->indexSelect, cell);
}

// Two windows that share rows: the shared cells are played on both displays, so neither the
// intro nor the glide may hide them.
TEST_F(DisplayLogicTest, CellsSharedByTwoWindowsStayShown) {
    const int cols = 18;
    const std::vector<int> pivots{4 * cols + 5, 4 * cols + 12};
    StartBoard(LevelXml(Board(9, cols, {{4, 2}}), {}, Displays(pivots, true)));
    ASSERT_TRUE(view_);
    auto shared = [&] {
        std::vector<int> cells;
        for (int itr : Cells(1)) {
            if (std::find(Cells(0).begin(), Cells(0).end(), itr) != Cells(0).end()) cells.push_back(itr);
        }
        return cells;
    };
    ASSERT_EQ(shared().size(), 9u * 4u);
    Seconds(4.2f);
    ASSERT_FALSE(DisplayLogic::Animating);
    for (int itr : shared()) {
        EXPECT_FALSE(Hidden(itr)) << "after the intro " << field().ItrToIndex(itr).ToString();
        ASSERT_TRUE(view().GetJewel(itr));
        EXPECT_TRUE(view().GetJewel(itr)->object().activeSelf());
    }
    view().RemoveTile(Itr(4, 2), CellFlag::Brick);
    Seconds(3);
    ASSERT_EQ(DisplayLogic::DisplayId, 1);
    for (int itr : shared()) {
        EXPECT_FALSE(Hidden(itr)) << "after the glide " << field().ItrToIndex(itr).ToString();
        Jewel* piece = view().GetJewel(itr);
        ASSERT_TRUE(piece) << field().ItrToIndex(itr).ToString();
        EXPECT_TRUE(piece->object().activeInHierarchy());
        EXPECT_GT(piece->object().localScale().x, 0.99f);
    }
}

// The board rests during the intro too; moving on then would skip to a display that the intro
// hides again.
TEST_F(DisplayLogicTest, ARestDuringTheIntroDoesNotMoveTheBoardOn) {
    const int cols = 22;
    const std::vector<int> pivots{4 * cols + 5, 4 * cols + 16};
    StartBoard(LevelXml(Board(9, cols, {}), {}, Displays(pivots, false)));
    ASSERT_TRUE(view_);
    Seconds(1);
    EXPECT_TRUE(DisplayLogic::Animating);
    EXPECT_EQ(DisplayLogic::DisplayId, 0);
    EXPECT_EQ(DisplayLogic::showCellInts, Cells(0));
    // Without goals nothing holds display 0 once play begins.
    Seconds(3.5f);
    EXPECT_EQ(DisplayLogic::DisplayId, 1);
}

// A restart (the bot's, or the level's) builds the screens again and plays the intro again from
// the board's own place.
TEST_F(DisplayLogicTest, ARestartBuildsTheDisplaysAgain) {
    const int cols = 22;
    const std::vector<int> pivots{4 * cols + 5, 4 * cols + 16};
    StartBoard(LevelXml(Board(9, cols, {{4, 2}}), {}, Displays(pivots, true)));
    ASSERT_TRUE(view_);
    Seconds(4.2f);
    view().RemoveTile(Itr(4, 2), CellFlag::Brick);
    Seconds(1);
    ASSERT_EQ(DisplayLogic::DisplayId, 1);

    view().Reset();
    EXPECT_EQ(DisplayLogic::AllDisplays.size(), 2u);
    EXPECT_EQ(DisplayLogic::DisplayId, 0);
    EXPECT_TRUE(DisplayLogic::Animating);
    Seconds(4.2f);
    EXPECT_FALSE(DisplayLogic::Animating);
    EXPECT_EQ(DisplayLogic::DisplayId, 0) << "the rebuilt brick holds display 0";
    EXPECT_EQ(view().object().position(), Target(0, pivots));
    EXPECT_TRUE(view().GetTile(Itr(4, 2), CellFlag::Brick));
    EXPECT_FALSE(Hidden(Itr(4, 2)));
}

}  // namespace
}  // namespace boardtest
