// The board's pointer gestures: the drag that asks for a swap, the double tap on a bonus piece,
// the basket path, and the touch surface that stays closed while the level's end is pending.
#include "BoardFixture.h"

#include "board/input/BasketLineDrawer.h"
#include "board/input/TouchPanel.h"
#include "match3/baskets/BasketData.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Jewel.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace boardtest {
namespace {

using Match3::Index;

// A 5 x 5 board without a line of three.
constexpr const char* kPlain =
    "r g b y p\n"
    "g b y p r\n"
    "b y p r g\n"
    "y p r g b\n"
    "p r g b y\n";

class BoardInputTest : public BoardTest {
protected:
    void SetUp() override {
        BasketData::Executing = false;
        BasketData::Reset();
    }
    glm::vec3 World(Index cell) { return view().IndexToGlobalPoint(cell); }
    Match3::Match3Logic& rules() { return *view().m3Logic; }
};

TEST_F(BoardInputTest, ADragOfMoreThanHalfACellAsksForOneSwap) {
    StartBoard(LevelXml(kPlain));
    ASSERT_TRUE(view_);
    struct Case {
        const char* what;
        glm::vec2 drag;  // from the centre of (2, 2)
        int swaps;
    };
    const float diagonal = 2.0f / std::sqrt(2.0f);
    for (const Case& c : {Case{"exactly half a cell", {0.325f, 0}, 0}, Case{"just over half a cell", {0.33f, 0}, 1},
                          Case{"on and on", {1.6f, 0.1f}, 1}, Case{"upward", {0, 0.5f}, 1},
                          Case{"at 45 degrees", {diagonal, diagonal}, 0}}) {
        StartBoard(LevelXml(kPlain));
        int swaps = 0;
        rules().OnAddSwapActionEvent.Add([&](int, int) { ++swaps; });
        const glm::vec3 press = World({2, 2});
        view().OnPointerPress(press);
        // Steps toward the end point, as a finger moves.
        for (int step = 1; step <= 8; ++step) {
            view().OnPointerDrag(press + glm::vec3(c.drag * (static_cast<float>(step) / 8), 0));
        }
        view().OnPointerRelease(press + glm::vec3(c.drag, 0));
        EXPECT_EQ(swaps, c.swaps) << c.what;
    }
}

// The board glides between screens and is fitted onto its visible cells: a press is measured from
// where the board really stands, so it still hits its cell.
TEST_F(BoardInputTest, PressesHitTheirCellWhereverTheBoardStands) {
    StartBoard(LevelXml(kPlain));
    ASSERT_TRUE(view_);
    view().object().position(view().object().position() + glm::vec3(1.3f, -2.6f, 0));
    view().OnPointerPress(World({1, 3}));
    EXPECT_EQ(rules().indexSelect, Index(1, 3));
}

TEST_F(BoardInputTest, ASecondTapWithinTheArmTimeFiresTheBonusPiece) {
    StartBoard(
        LevelXml("r g b y p\n"
                 "g b B p r\n"
                 "b y p r g\n"
                 "y p r g b\n"
                 "p r g b y\n"));
    ASSERT_TRUE(view_);
    Jewel* bomb = view().GetJewel(Itr(2, 1));
    ASSERT_TRUE(bomb && bomb->isBonusBomb());
    int moves = 0;
    rules().OnStepEvent.Add([&] { ++moves; });

    view().OnTapJewel({2, 1});
    EXPECT_TRUE(bomb->isActiveBomb) << "the first tap arms it";
    EXPECT_EQ(moves, 0);
    // After the arm has dropped, a tap only arms it again.
    Frames(static_cast<int>(Jewel::kActiveBombSeconds * 60) + 2);
    EXPECT_FALSE(bomb->isActiveBomb);
    view().OnTapJewel({2, 1});
    EXPECT_EQ(moves, 0);
    view().OnTapJewel({2, 1});
    EXPECT_EQ(moves, 1) << "the second tap within 1.6 s fires it and counts a move";
}

TEST_F(BoardInputTest, TheBasketPathRunsDiagonallyThroughOneColourAndStepsBack) {
    // The basket at (0, 0); red pieces on the diagonal, a red bomb below it.
    StartBoard(
        LevelXml("g[Basket] g y p r\n"
                 "g         r y p g\n"
                 "b         y r g b\n"
                 "y         p g B b\n"
                 "p         r g b y\n"));
    ASSERT_TRUE(view_);
    const int basket = Itr(0, 0);
    view().OnPointerPress(World({0, 0}));
    EXPECT_EQ(BasketData::SelectedBasket, basket);
    auto dragTo = [&](Index cell) { view().OnPointerDrag(World(cell)); };
    const std::vector<int> none;
    dragTo({1, 1});
    dragTo({2, 2});
    EXPECT_EQ(BasketData::ItrWayPoints, (std::vector<int>{Itr(1, 1), Itr(2, 2)}));
    dragTo({3, 3});  // a bomb piece: refused
    dragTo({2, 4});  // not red
    EXPECT_EQ(BasketData::ItrWayPoints.size(), 2u);
    dragTo({1, 1});  // back onto the cell before the last
    EXPECT_EQ(BasketData::ItrWayPoints, std::vector<int>{Itr(1, 1)});
    // Back onto the basket (a drag counts from half a cell away from the press): the path goes,
    // the basket stays.
    view().OnPointerDrag(World({0, 0}) + glm::vec3(0.3f, -0.3f, 0));
    EXPECT_EQ(BasketData::ItrWayPoints, none);
    EXPECT_EQ(BasketData::SelectedBasket, basket);
    view().OnPointerRelease(World({0, 0}));
    EXPECT_FALSE(BasketData::IsSelected()) << "released with no path";
}

TEST_F(BoardInputTest, TheBasketLinesPointerEndStaysNearTheLastCell) {
    const glm::vec3 from{1, 1, 0};
    EXPECT_NEAR(glm::distance(BasketLineDrawer::PointerEnd(from, from + glm::vec3(3, 0, 0)), from), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(BasketLineDrawer::PointerEnd(from, from + glm::vec3(0, 0.1f, 0)), from), 0.2f, 1e-5f);
    EXPECT_EQ(BasketLineDrawer::PointerEnd(from, from), from);
    const glm::vec3 middle = BasketLineDrawer::PointerEnd(from, from + glm::vec3(0.5f, 0, 0));
    EXPECT_NEAR(middle.x, 1.5f, 1e-5f);
}

// The last move is spent and the end of the level is pending: a pause and its resume, or a panel
// that enables the surface, must not open the board again.
TEST_F(BoardInputTest, TheTouchSurfaceStaysClosedWhileTheEndIsPending) {
    StartBoard(LevelXml(kPlain));
    ASSERT_TRUE(view_ && TouchPanel::inst);
    TouchPanel& panel = *TouchPanel::inst;
    EXPECT_TRUE(panel.takesInput());
    rules().Pause(true);
    EXPECT_FALSE(panel.takesInput());
    rules().Pause(false);
    EXPECT_TRUE(panel.takesInput());

    rules().EndGame();
    EXPECT_FALSE(panel.takesInput());
    rules().Pause(true);
    rules().Pause(false);
    EXPECT_FALSE(panel.takesInput()) << "resume after the last move";
    panel.enabled(false);
    panel.enabled(true);
    EXPECT_FALSE(panel.takesInput()) << "enabled again by someone else";
    rules().ResumeGame();  // bought moves
    EXPECT_TRUE(panel.takesInput());
}

// The end of a won level fires the bonus pieces left, in cell order, 0.2 s apart; a busy one is
// passed over.
TEST_F(BoardInputTest, TheEndSweepFiresTheBonusPiecesInCellOrder) {
    StartBoard(
        LevelXml("r g b y p\n"
                 "g B y p r\n"
                 "b y p r g\n"
                 "y p r B b\n"
                 "B r g b y\n"));
    ASSERT_TRUE(view_);
    Frames(60);
    field().SetLock(Itr(0, 4), true);
    std::vector<int> fired;
    rules().OnAddApplyBonusEvent.Add([&](int itr, Match3::BonusType) { fired.push_back(itr); });
    view().StartRoutine(view().ExploudAllBomb());
    EXPECT_EQ(fired, std::vector<int>{Itr(1, 1)}) << "the first at once";
    Frames(13);
    EXPECT_EQ(fired, (std::vector<int>{Itr(1, 1), Itr(3, 3)}));
    Frames(60);
    EXPECT_EQ(fired.size(), 2u) << "the busy bomb is passed over";
}

}  // namespace
}  // namespace boardtest
