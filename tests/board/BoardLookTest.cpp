// What the board looks like: cell backgrounds and the border chosen by each cell's neighbours,
// the honey cover's pieces, the colour chances of the fill, and the reveal and disappearance.
#include "BoardFixture.h"

#include "board/covers/HoneyRenderer.h"
#include "board/screens/BackdropFit.h"
#include "board/screens/BoardCameraFit.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Jewel.h"
#include "match3/portals/Winds.h"
#include "match3/spread/HoneyController.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace boardtest {
namespace {

using Match3::CellFlag;
using Match3::Index;
using Names = std::multiset<std::string>;

std::string BaseName(const std::string& name) {
    std::string base = name;
    while (!base.empty() && std::isdigit(static_cast<unsigned char>(base.back()))) base.pop_back();
    return base;
}

std::string Plain(int rows, int cols) {
    std::string text;
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < rows; ++i) text += std::string(1, "rgbyp"[(i + 2 * j) % 5]) + (i + 1 < rows ? " " : "\n");
    }
    return text;
}

class BoardLookTest : public BoardTest {
protected:
    /// The names of the objects under `parent` that stand on the cell.
    Names PiecesAt(const tartlet::Object& parent, Index cell) {
        Names names;
        const glm::vec3 point = view().IndexToWorldPoint(cell);
        for (const auto& child : parent.children()) {
            if (child->activeSelf() && glm::distance(child->localPosition(), point) < 1e-4f) {
                names.insert(BaseName(child->name()));
            }
        }
        return names;
    }
    tartlet::Object& Outline() { return *view().fieldOutline; }
    /// Every cell object of the board at this scale.
    bool AllCellObjectsAt(float scale) {
        for (int itr = 0; itr < field().numCells(); ++itr) {
            for (tartlet::Object* obj : view().GetCellObjects(field().ItrToIndex(itr))) {
                if (std::abs(obj->localScale().x - scale) > 1e-3f) {
                    ADD_FAILURE() << obj->name() << " at " << field().ItrToIndex(itr).ToString() << " has scale "
                                  << obj->localScale().x;
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(BoardLookTest, TheBorderFollowsTheSolidCells) {
    struct Case {
        const char* board;
        Index cell;
        Names pieces;
    };
    for (const Case& c : {
             Case{".# .# .#\n.# r .#\n.# .# .#\n",
                  {1, 1},
                  {"cell_up_right", "cell_down_right", "cell_down_left", "cell_up_left"}},
             // Up and left are open, the up-left diagonal is solid: the left side mitres into it.
             Case{"r .#\n.# g\n",
                  {1, 1},
                  {"cell_up_right", "cell_down_right", "cell_down_left", "cell_interior_up_right"}},
             Case{"r g b\n", {1, 0}, {"cell_up", "cell_down"}},
             // Empty counts as outside, Stone as solid.
             Case{"r ._ b\n", {0, 0}, {"cell_up_right", "cell_down_right", "cell_down_left", "cell_up_left"}},
             Case{"r .[Stone] b\n", {1, 0}, {"cell_up", "cell_down"}},
         }) {
        StartBoard(LevelXml(c.board));
        ASSERT_TRUE(view_);
        EXPECT_EQ(PiecesAt(Outline(), c.cell), c.pieces) << c.board;
    }
}

// A cell that the level's script brings in later counts as outside; after its reveal the border
// closes over it.
TEST_F(BoardLookTest, TheBorderClosesOverARevealedCell) {
    StartBoard(LevelXml("r g b\n"));
    ASSERT_TRUE(view_);
    view().GenerateOutline({Itr(1, 0)});
    EXPECT_TRUE(PiecesAt(Outline(), {1, 0}).empty());
    EXPECT_EQ(PiecesAt(Outline(), {0, 0}).size(), 4u) << "a lone cell now";
    view().stepNewItr = {Itr(1, 0)};
    view().RemoveStepItr({Itr(1, 0)});
    EXPECT_EQ(PiecesAt(Outline(), {1, 0}), (Names{"cell_up", "cell_down"}));
    EXPECT_EQ(PiecesAt(Outline(), {0, 0}).size(), 3u);
}

TEST_F(BoardLookTest, BackgroundsAlternateByCellNumberAndSkipStoneAndBlank) {
    StartBoard(
        LevelXml("r# g         b\n"
                 "g  .[Stone] y\n"
                 "b  y         ._\n"));
    ASSERT_TRUE(view_);
    for (int itr = 0; itr < field().numCells(); ++itr) {
        tartlet::Object* background = view().GetFieldBg(itr);
        const Index cell = field().ItrToIndex(itr);
        if (itr == Itr(0, 0) || itr == Itr(1, 1) || itr == Itr(2, 2)) {
            EXPECT_FALSE(background) << cell.ToString();
            continue;
        }
        ASSERT_TRUE(background) << cell.ToString();
        // Pooled copies are named like their template, then a number.
        EXPECT_EQ(background->name().rfind(itr % 2 ? "fieldCell2" : "fieldCell1", 0), 0u) << cell.ToString();
    }
}

// Wind paths run from the entry cells along the winds; one that comes back onto itself is a broken
// level: logged, and no view for it, while the other entry cells still get theirs.
TEST_F(BoardLookTest, AWindPathThatRunsIntoItselfGetsNoView) {
    auto windViews = [&] {
        int count = 0;
        for (const auto& child : view().object().children()) count += BaseName(child->name()) == "wind" ? 1 : 0;
        return count;
    };
    StartBoard(
        LevelXml("r+[WindRight] g[WindDown] b+\n"
                 "y[WindUp]     p[WindLeft] r\n"
                 "g             b           y\n"));
    ASSERT_TRUE(view_);
    EXPECT_TRUE(Logged("НЕВЕРНО РАССТАВЛЕНЫ ВЕТРА НА УРОВНЕ"));
    EXPECT_EQ(windViews(), 1) << "the straight path of the third column";
    // The rules know the marker, set to start at the path's entry cell and to run down its column.
    ASSERT_TRUE(view().m3Logic);
    ASSERT_EQ(view().m3Logic->winds.size(), 1u);
    const Winds& wind = *view().m3Logic->winds.front();
    EXPECT_EQ(wind.itr, Itr(2, 0));
    ASSERT_EQ(wind.dots.size(), 1u);
    EXPECT_EQ(wind.dots.front().size(), 3u) << "the three cells of the column";
    EXPECT_EQ(wind.startPos, view().IndexToWorldPoint(Match3::Index(2, 0)));
}

TEST_F(BoardLookTest, TheCoverPicksEachCellsPiecesByItsNeighbours) {
    StartBoard(LevelXml(Plain(4, 4)));
    ASSERT_TRUE(view_ && HoneyRenderer::I);
    HoneyRenderer& honey = *HoneyRenderer::I;
    struct Case {
        const char* what;
        std::vector<Index> covered;
        std::vector<std::pair<Index, Names>> pieces;
    };
    auto at = [&](Index cell) {
        Names names;
        for (tartlet::Object* piece : honey.CoverPieces(Itr(cell.i, cell.j))) names.insert(BaseName(piece->name()));
        return names;
    };
    for (const Case& c : {
             Case{"one cell", {{1, 1}}, {{{1, 1}, {"HoneyOCRU", "HoneyOCRD", "HoneyOCLD", "HoneyOCLU"}}}},
             Case{"side by side",
                  {{1, 1}, {2, 1}},
                  {{{1, 1}, {"HoneyOCLD", "HoneyOCLU"}}, {{2, 1}, {"HoneyOCRU", "HoneyOCRD", "HoneyWU", "HoneyWD"}}}},
             Case{"a 2 x 2 block",
                  {{1, 1}, {2, 1}, {1, 2}, {2, 2}},
                  {{{1, 1}, {"HoneyOCLU", "HoneyWL"}},
                   {{2, 1}, {"HoneyOCRU", "HoneyWU", "HoneyWR", "HoneyFill"}},
                   {{1, 2}, {"HoneyOCLD"}},
                   {{2, 2}, {"HoneyOCRD", "HoneyWD"}}}},
             Case{"an L", {{1, 1}, {1, 2}, {2, 2}}, {{{1, 2}, {"HoneyICRU", "HoneyOCLD"}}}},
             // Off the board counts as uncovered, even where the cover runs on sideways.
             Case{"on the top row", {{0, 0}, {1, 0}}, {{{1, 0}, {"HoneyOCRU", "HoneyOCRD", "HoneyWU", "HoneyWD"}}}},
         }) {
        std::vector<int> itrs;
        for (Index cell : c.covered) itrs.push_back(Itr(cell.i, cell.j));
        honey.Render(itrs);
        for (const auto& [cell, names] : c.pieces) EXPECT_EQ(at(cell), names) << c.what << " " << cell.ToString();
    }
    honey.Render({});
    EXPECT_TRUE(honey.Objects.empty());

    // The cover follows the honey rules' list: taken from the board, then a hit takes one cell off.
    ASSERT_TRUE(HoneyController::inst);
    view().AddTile(Itr(2, 2), CellFlag::Honey);
    view().AddTile(Itr(3, 2), CellFlag::Honey);
    HoneyController::inst->FetchCells();
    HoneyController::inst->NeedUpdate();
    Frames(1);
    EXPECT_EQ(honey.Itrs, (std::vector<int>{Itr(2, 2), Itr(3, 2)}));
    view().RemoveTile(Itr(2, 2), CellFlag::Honey);
    HoneyController::inst->RemoveHoney(Itr(2, 2), Match3::MatchType::Normal);
    Frames(1);
    EXPECT_EQ(honey.Itrs, std::vector<int>{Itr(3, 2)});
    EXPECT_EQ(at({3, 2}).size(), 4u);
}

TEST_F(BoardLookTest, TheColourDrawFollowsTheWeights) {
    StartBoard(LevelXml(Plain(3, 3)));
    ASSERT_TRUE(view_);
    view().SetChanses({{0, 100}, {1, 100}});
    // The first colour wins one value more than its weight, the last one value less.
    EXPECT_EQ(view().TypeForDraw(0), 0);
    EXPECT_EQ(view().TypeForDraw(100), 0);
    EXPECT_EQ(view().TypeForDraw(101), 1);
    EXPECT_EQ(view().TypeForDraw(199), 1);
    // Covered cells never get garbage, even from a table that holds it.
    view().SetChanses({{15, 1000}, {3, 1}});
    for (int k = 0; k < 20; ++k) {
        view().SetSafeRandomTypeBesides(Itr(1, 1), false);
        EXPECT_EQ(field().GetType(Itr(1, 1)), 3);
    }
}

TEST_F(BoardLookTest, TheLevelsChancesShapeTheFirstFill) {
    // Two colours fill like a chessboard, by cell number, whatever matches that makes.
    StartBoard(LevelXml(". . .\n. . .\n. . .\n", {}, {}, "typesChance='2:50;5:70'"));
    ASSERT_TRUE(view_);
    std::vector<int> colours;
    EXPECT_EQ(view().GetTypesJewelAll(colours), (std::vector<int>{2, 5}));
    for (int itr = 0; itr < field().numCells(); ++itr) EXPECT_EQ(field().GetType(itr), itr % 2 ? 5 : 2);

    // A table from the editor or a download, past the catalogue's checks: what cannot be drawn
    // from is logged, and the default table plays.
    for (const char* bad : {"1:abc;2:10", "1:0;2:0", "3:10;44:10", "3:10;"}) {
        logged_.clear();
        view().SetChanses({{2, 50}, {5, 70}});
        LevelManager::inst->selectLevelData()->typesChance = bad;
        view().Reset();
        EXPECT_EQ(view().GetTypesJewelAll(colours), (std::vector<int>{0, 1, 2, 3, 4})) << bad;
        EXPECT_TRUE(Logged("colour chances")) << bad;
    }
    // An empty text keeps the table the board has.
    LevelManager::inst->selectLevelData()->typesChance.clear();
    view().SetChanses({{2, 50}, {5, 70}});
    view().Reset();
    EXPECT_EQ(view().GetTypesJewelAll(colours), (std::vector<int>{2, 5}));
}

TEST_F(BoardLookTest, TheFillLeavesNotFillCellsAndFillsLockedOnes) {
    StartBoard(
        LevelXml(".#         .#      .+\n"
                 ".[NotFill] .[Lock] .\n"
                 "r          g       b\n"));
    ASSERT_TRUE(view_);
    EXPECT_FALSE(view().GetJewel(Itr(0, 1)));
    ASSERT_TRUE(view().GetJewel(Itr(1, 1)));
    EXPECT_LT(view().GetJewel(Itr(1, 1))->type, 5);
}

TEST_F(BoardLookTest, TheBoardGrowsInColumnByColumnAndShrinksAwayCellByCell) {
    // One move on the first row, so that the rules do not shuffle the board under the test.
    std::string board = Plain(9, 11);
    board.replace(0, 8, "r r b r ");
    StartBoard(LevelXml(board));
    ASSERT_TRUE(view_);
    auto pieceScale = [&](int i) { return view().GetJewel(Itr(i, 5))->object().localScale().x; };
    EXPECT_TRUE(view().Animating);
    Frames(6);  // 0.1 s: the first columns grow, the last waits
    EXPECT_GT(pieceScale(0), 0);
    EXPECT_EQ(pieceScale(8), 0);
    ASSERT_FALSE(Outline().children().empty());
    EXPECT_EQ(Outline().children().front()->localScale().x, 0) << "the border grows after the last column";
    Frames(42);  // 9 columns of 0.04 s and the last 0.3 s growth, with frames to spare
    EXPECT_FALSE(view().Animating);
    EXPECT_TRUE(AllCellObjectsAt(1));
    EXPECT_NEAR(Outline().children().front()->localScale().x, 1, 1e-3f);

    view().HideFx();
    Frames(60 + 24);  // 99 cells 0.01 s apart and the last 0.3 s
    EXPECT_TRUE(AllCellObjectsAt(0));
}

// A single-screen board larger than 9 x 11 ends with every cell shown, not only the first window.
TEST_F(BoardLookTest, ABoardLargerThanOneWindowEndsFullyShown) {
    std::string board = Plain(11, 13);
    board.replace(0, 8, "r r b r ");
    StartBoard(LevelXml(board));
    ASSERT_TRUE(view_);
    Frames(60);
    EXPECT_FALSE(view().Animating);
    EXPECT_TRUE(AllCellObjectsAt(1));
}

// The board's width stays in view on every portrait shape; the design's height where it can.
TEST(BoardCameraFit, ANarrowScreenShowsMoreHeightSoTheBoardFits) {
    struct Case {
        float aspect;
        float halfHeight;
    };
    for (const Case& c : {Case{9.0f / 16, 5.4f}, Case{3.0f / 4, 5.4f}, Case{9.0f / 20, 6.7222f}}) {
        const float size = BoardCameraFit::FitSize(c.aspect, 6.05f, 5.4f);
        EXPECT_NEAR(size, c.halfHeight, 1e-4f) << c.aspect;
        EXPECT_GE(2 * size * c.aspect, 6.05f - 1e-4f) << "the width in view";
    }
}

// A board of nine rows leaves the backdrop as drawn; eleven rows lift its shelf clear, the
// bottom edge staying put.
TEST(BackdropFit, OnlyATallBoardGrowsTheBackdropAboutItsBottom) {
    constexpr float kShelf = 2.64f, kBottom = -5.4f;
    EXPECT_EQ(BackdropFit::FitScale(2.3f, kShelf, kBottom), 1.0f) << "nine rows";
    const float tall = BackdropFit::FitScale(3.1f, kShelf, kBottom);
    EXPECT_GT(tall, 1.0f);
    EXPECT_NEAR(kBottom + (kShelf - kBottom) * tall, 3.1f, 1e-4f) << "the shelf just clears the board";
    EXPECT_EQ(BackdropFit::FitScale(3.1f, kBottom, kBottom), 1.0f) << "no shelf height: as drawn";
}

// A 9:20 window shows more height than the picture's 10.8 units: standing on the view's bottom
// edge, it grows until it reaches the top; at 9:16 it stays as drawn.
TEST(BackdropFit, ANarrowOrWideWindowIsCoveredFromEdgeToEdge) {
    EXPECT_EQ(BackdropFit::CoverScale(5.4f, -5.4f, 10.8f), 1.0f) << "9:16";
    const float narrow = BackdropFit::CoverScale(6.0f, -6.0f, 10.8f);
    EXPECT_NEAR(-6.0f + 10.8f * narrow, 6.0f, 1e-4f) << "9:20 reaches the top";
    // A 3:4 window is wider than the picture's 6.075 units: it grows until it spans the view.
    EXPECT_EQ(BackdropFit::WidthScale(6.075f, 6.075f), 1.0f) << "9:16";
    EXPECT_NEAR(6.075f * BackdropFit::WidthScale(8.1f, 6.075f), 8.1f, 1e-4f) << "3:4 spans the width";
}

}  // namespace
}  // namespace boardtest
