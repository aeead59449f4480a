// The UI kit drawn for real, offscreen at 540 x 960, in both languages; the screenshots land in
// build/screenshots/ for a person to look at.
#include "OffscreenApp.h"
#include "app/App.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/text/Terms.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tartlet {
namespace {

TEST(KitScreenshot, BothLanguagesDrawWithoutAFault) {
    testing::OffscreenApp app("UiKitDemo");
    ASSERT_TRUE(app) << app.error();
    for (const char* language : {"English", "Russian"}) {
        app->terms().SetLanguage(language);
        app.Frames(30);
        ASSERT_TRUE(app->Screenshot(testing::OffscreenApp::Screenshots() / (std::string("kit-") + language + ".png")));
        FramePixels pixels = app->renderer()->ReadPixels();
        // The green Play button's body sits low in the middle of the popup.
        Colour play = pixels.At(430, 840);
        EXPECT_GT(play.g, play.r) << language;
    }
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet
