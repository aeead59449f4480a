// The "Game" scene drawn for real, offscreen at 540 x 960: the board of level 1 over the kitchen
// backdrop. The screenshot lands in build/screenshots/ for a person to look at.
#include "OffscreenApp.h"
#include "app/App.h"
#include "board/GameField.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tartlet {
namespace {

TEST(GameScreenshot, TheFirstLevelsBoardIsBuiltAndDrawn) {
    testing::OffscreenApp app("Game");
    ASSERT_TRUE(app) << app.error();
    // A new player's level starts 0.5 s into the scene; the board is built in the frame after.
    app.Frames(60);
    ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / "game-level1.png"));

    Object* board = app->engine().scene().Find("GameField");
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->activeSelf());
    auto* view = board->GetComponent<GameField>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->field->rows(), 9);
    EXPECT_TRUE(view->GetTile(view->field->IndexToItr({2, 7}), Match3::CellFlag::Brick)) << "a crate";
    ASSERT_TRUE(view->GetJewel(view->field->IndexToItr({1, 0})));
    EXPECT_EQ(view->GetJewel(view->field->IndexToItr({1, 0}))->type, 1);
    // The middle of the board shows a piece, not the backdrop's wall.
    FramePixels pixels = app->renderer()->ReadPixels();
    EXPECT_FALSE(pixels.At(270, 540) == pixels.At(270, 60));
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet
