// The editor works in a landscape window; the level scene that its play button opens is upright.
#include "../app/OffscreenApp.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/window/Window.h"
#include "tools/editor/EditorField.h"

#include <gtest/gtest.h>

TEST(EditorWindow, LandscapeInTheEditorUprightInPlay) {
    tartlet::testing::OffscreenApp app("EditorScene");
    ASSERT_TRUE(app) << app.error();
    app.Frames(3);
    auto* window = app->engine().Service<tartlet::Window>();
    ASSERT_TRUE(window && EditorField::inst);
    EXPECT_TRUE(window->Landscape());
    EXPECT_EQ(app->graphics().outputSize(), glm::ivec2(960, 540)) << "the frame turns with the window";

    EditorField::inst->PlayGame();
    app.Frames(5);
    EXPECT_EQ(app->engine().scene().name(), "Game");
    EXPECT_FALSE(window->Landscape());
    EXPECT_EQ(app->graphics().outputSize(), glm::ivec2(540, 960));
}
