// The panels demo drawn for real, offscreen at 540 x 960: two queued panels over one shade, then
// the clouds half closed on the way to the second room. The screenshots land in build/screenshots/.
#include "OffscreenApp.h"
#include "app/App.h"
#include "core/panels/PanelsDemo.h"
#include "core/panels/UIBasePanel.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tartlet {
namespace {

TEST(PanelsDemoScreenshot, QueuedPanelsAndHalfClosedClouds) {
    testing::OffscreenApp app("PanelsDemo");
    ASSERT_TRUE(app) << app.error();
    app.Frames(70);
    PanelsDemo* demo = app->engine().FindObjectOfType<PanelsDemo>();
    ASSERT_NE(demo, nullptr);
    demo->ShowQueued();
    app.Frames(30);
    ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / "panels-queued.png"));
    demo->first->Hide();
    app.Frames(30);
    ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / "panels-second.png"));
    demo->Switch();
    app.Frames(20);
    ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / "clouds-half.png"));
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet
