// The developer aids: the frame counter's count and colour, and that the panel and a counter
// marked developer-only leave a player's run.
#include "../engine/EngineFixture.h"

#include "engine/ui/Text.h"
#include "platform/Settings.h"
#include "tools/dev/DevOverlays.h"

#include <gtest/gtest.h>

#include <charconv>

namespace {

// Loads a small canvas with two frame counters and a debug panel, then checks what is left of it
// in a developer's run and in a player's. Start decides the kind of run through the settings
// service and must come before any Find. The counter test steps the engine at a fixed rate and
// reads the label back; the other two look at which objects exist and which are active.
constexpr const char* kScene =
    "objects:\n"
    "  - name: Canvas\n"
    "    Canvas: {}\n"
    "    children:\n"
    "      - {name: Fps, Rect: {size: [200, 40]}, Text: {text: ''}, UIFraps: {}}\n"
    "      - {name: DevFps, Rect: {size: [200, 40]}, Text: {text: ''}, UIFraps: {developerOnly: true}}\n"
    "      - {name: Panel, Rect: {size: [200, 40]}, UIDebug: {panel: Box, tab: Tab},\n"
    "         children: [{name: Tab, Rect: {size: [20, 20]}}, {name: Box, active: false, Rect: {size: [20, 20]}}]}\n";

class DevOverlays : public tartlet::testing::EngineTest {
protected:
    void Start(bool developer) {
        if (developer) settings_.Set("developer", "true");
        // The settings are filled and registered before the scene loads, so its components can
        // find the developer flag from their first frame.
        engine_->SetService<tartlet::Settings>(&settings_);
        LoadScene("Dev", kScene);
        Frames(1);
    }

    tartlet::Settings settings_;
};

TEST_F(DevOverlays, CounterShowsTheFramesOfTheLastSecondGreenFromThirty) {
    struct Case {
        int rate;
        tartlet::Colour colour;
    };
    // The two rates lie on either side of the limit of thirty: 45 expects the first colour, 20 the
    // second. At 45 the loop runs 90 frames of 1/45 s, which is two seconds.
    for (const Case& c : {Case{45, tartlet::Colour::Rgb(0x2fa84f)}, Case{20, tartlet::Colour::Rgb(0xd23c3c)}}) {
        SCOPED_TRACE(c.rate);
        Start(true);
        // two seconds at the rate: the label holds the count of the second one
        for (int i = 0; i < 2 * c.rate; ++i) engine_->Frame(1.0f / static_cast<float>(c.rate), tartlet::InputFrame{});
        auto* text = Find("Canvas/Fps")->GetComponent<tartlet::Text>();
        const std::string& shown = text->text();
        // The prefix has five characters, and the number is read from offset 5. The check has to
        // stop the test, since a shorter text would put that offset past its end.
        ASSERT_EQ(shown.rfind("fps: ", 0), 0u) << shown;
        int count = 0;
        // Reading stops at the first character that is not a digit; with no digit at all count
        // stays 0 and the comparison below fails.
        std::from_chars(shown.data() + 5, shown.data() + shown.size(), count);
        EXPECT_NEAR(count, c.rate, 1) << "one frame either way from where the second falls";
        EXPECT_EQ(text->colour(), c.colour);
    }
}

TEST_F(DevOverlays, APlayersRunLosesThePanelAndTheDeveloperCounter) {
    Start(false);
    EXPECT_EQ(Find("Canvas/Panel"), nullptr);
    EXPECT_EQ(Find("Canvas/DevFps"), nullptr);
    EXPECT_NE(Find("Canvas/Fps"), nullptr) << "the editor's counter is not marked developer-only";
}

TEST_F(DevOverlays, ADeveloperRunKeepsThemAndTheTabOpensThePanel) {
    Start(true);
    ASSERT_NE(Find("Canvas/Panel"), nullptr);
    EXPECT_NE(Find("Canvas/DevFps"), nullptr);
    auto* debug = Find("Canvas/Panel")->GetComponent<UIDebug>();
    // In the scene Box starts inactive and Tab active. Opening swaps the two and closing swaps
    // them back, so exactly one of them is active after either call.
    debug->Open();
    EXPECT_TRUE(Find("Canvas/Panel/Box")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Panel/Tab")->activeSelf());
    debug->Close();
    EXPECT_FALSE(Find("Canvas/Panel/Box")->activeSelf());
    EXPECT_TRUE(Find("Canvas/Panel/Tab")->activeSelf());
}

}  // namespace
