// The UI kit drawn for real, offscreen at 540 x 960, in both languages; the screenshots land in
// build/screenshots/ for a person to look at.
#include "app/App.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Terms.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace tartlet {
namespace {

std::filesystem::path Screenshots() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

TEST(KitScreenshot, BothLanguagesDrawWithoutAFault) {
    const auto folder = std::filesystem::temp_directory_path() / ("tartlet-kit-" + std::to_string(::getpid()));
    AppOptions options;
    options.dataDir = folder;
    options.targetSize = {540, 960};
    options.silent = true;
    options.simulatedClock = true;
    options.seed = 3;
    options.firstScene = "UiKitDemo";
    std::string error;
    auto app = App::Create(options, error);
    ASSERT_TRUE(app) << error;
    Log::ResetFaultCount();
    for (const char* language : {"English", "Russian"}) {
        app->terms().SetLanguage(language);
        for (int frame = 0; frame < 30; ++frame) app->Frame(1.0f / 60, InputFrame{});
        ASSERT_TRUE(app->Screenshot(Screenshots() / (std::string("kit-") + language + ".png")));
        FramePixels pixels = app->renderer()->ReadPixels();
        // The green Play button's body sits low in the middle of the popup.
        Colour play = pixels.At(430, 840);
        EXPECT_GT(play.g, play.r) << language;
    }
    EXPECT_EQ(Log::FaultCount(), 0);
    app.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tartlet
