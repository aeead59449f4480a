// The panels demo drawn for real, offscreen at 540 x 960: two queued panels over one shade, then
// the clouds half closed on the way to the second room. The screenshots land in build/screenshots/.
#include "app/App.h"
#include "core/panels/PanelsDemo.h"
#include "core/panels/UIBasePanel.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace tartlet {
namespace {

std::filesystem::path Screenshots() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

TEST(PanelsDemoScreenshot, QueuedPanelsAndHalfClosedClouds) {
    const auto folder = std::filesystem::temp_directory_path() / ("tartlet-panels-" + std::to_string(::getpid()));
    AppOptions options;
    options.dataDir = folder;
    options.targetSize = {540, 960};
    options.silent = true;
    options.simulatedClock = true;
    options.seed = 3;
    options.firstScene = "PanelsDemo";
    std::string error;
    auto app = App::Create(options, error);
    ASSERT_TRUE(app) << error;
    Log::ResetFaultCount();
    auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) app->Frame(1.0f / 60, InputFrame{});
    };
    frames(70);
    PanelsDemo* demo = app->engine().FindObjectOfType<PanelsDemo>();
    ASSERT_NE(demo, nullptr);
    demo->ShowQueued();
    frames(30);
    ASSERT_TRUE(app->Screenshot(Screenshots() / "panels-queued.png"));
    demo->first->Hide();
    frames(30);
    ASSERT_TRUE(app->Screenshot(Screenshots() / "panels-second.png"));
    demo->Switch();
    frames(20);
    ASSERT_TRUE(app->Screenshot(Screenshots() / "clouds-half.png"));
    EXPECT_EQ(Log::FaultCount(), 0);
    app.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tartlet
