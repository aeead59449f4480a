// The "Game" scene drawn for real, offscreen at 540 x 960: the board of level 1 over the kitchen
// backdrop. The screenshot lands in build/screenshots/ for a person to look at.
#include "app/App.h"
#include "board/GameField.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace tartlet {
namespace {

std::filesystem::path Screenshots() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

TEST(GameScreenshot, TheFirstLevelsBoardIsBuiltAndDrawn) {
    const auto folder = std::filesystem::temp_directory_path() / ("tartlet-game-" + std::to_string(::getpid()));
    AppOptions options;
    options.dataDir = folder;
    options.targetSize = {540, 960};
    options.silent = true;
    options.simulatedClock = true;
    options.seed = 3;
    options.firstScene = "Game";
    std::string error;
    auto app = App::Create(options, error);
    ASSERT_TRUE(app) << error;
    Log::ResetFaultCount();
    for (int frame = 0; frame < 30; ++frame) app->Frame(1.0f / 60, InputFrame{});
    ASSERT_TRUE(app->Screenshot(Screenshots() / "game-level1.png"));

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
    app.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tartlet
