// The overlay's controls answer the pointer in points (window pixels over the scale), and draw over everything.
#include "../EngineFixture.h"

#include "engine/overlay/LogFilter.h"
#include "engine/overlay/Overlay.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace tartlet::testing {
namespace {

/// A tool with a button at a place, a row of two buttons and a slider in a column.
class Tool : public Component, public OverlayClient {
public:
    static void Describe(Schema<Tool>&) {}
    // Each control is drawn and answers the pointer in the same call, so what it returns has to be
    // taken here.
    void DrawOverlay(Overlay& overlay) override {
        if (overlay.Button(10, 10, 100, 30, "Go")) ++clicks;
        overlay.BeginArea(10, 100, 200);
        overlay.BeginGroup();
        overlay.Label("Speed");
        const int pressed = overlay.Buttons({"Slow", "Fast"});
        // A negative index means that no button was pressed in this pass, so the last real press
        // is kept for the test to read.
        if (pressed >= 0) lastRowButton = pressed;
        // The slider keeps no value for the tool: without the assignment a drag would have no
        // lasting effect.
        speed = overlay.Slider(speed, 0, 100);
        overlay.EndGroup();
        overlay.EndArea();
        // The field edits the string in place, so the tests read the typed text straight from the
        // tool.
        overlay.TextField(10, 300, 80, 24, text);
    }
    int clicks = 0;
    std::string text = "5";
    int lastRowButton = -1;
    float speed = 50;
};
TARTLET_COMPONENT(Tool)

class OverlayTest : public EngineTest {
protected:
    OverlayTest() : graphics(*engine_), overlay(*engine_) {
        graphics.outputSize({1080, 1920});  // two pixels a point
        engine_->AddSystem(&overlay);
        LoadScene("S", "objects:\n  - {name: Tool, Tool: {}}\n");
        tool = Find("Tool")->GetComponent<Tool>();
    }
    // The engine belongs to the base fixture and outlives the overlay, which is a member here. It
    // has to let go of the pointer before the overlay is destroyed.
    ~OverlayTest() override { engine_->RemoveSystem(&overlay); }

    /// One frame with these pointer events (window pixels), drawn.
    void Frame(std::vector<PointerEvent> events) {
        InputFrame input;
        input.pointer = std::move(events);
        engine_->Frame(kStep, input);
        // Emptied first, so that the list holds only what this frame draws.
        list.Clear();
        engine_->Draw(list);
    }
    static PointerEvent At(PointerPhase phase, float x, float y) { return {0, phase, {x, y}}; }

    Graphics graphics;
    Overlay overlay;
    Tool* tool = nullptr;
    DrawList list;
};

TEST_F(OverlayTest, AButtonCountsAPressThatBeginsAndEndsOnIt) {
    using enum PointerPhase;
    // The button covers points 10 to 110 across and 10 to 40 down, which is 20 to 220 and 20 to 80
    // in window pixels. A press at (40, 40) is on it, and one at x 230 is just past its right
    // edge.
    struct Case {
        const char* gesture;
        std::vector<std::vector<PointerEvent>> frames;
        int clicks;
    } cases[] = {
        {"tap", {{At(Press, 40, 40), At(Release, 60, 50)}}, 1},
        {"held over frames", {{At(Press, 40, 40)}, {At(Move, 100, 60)}, {At(Release, 100, 60)}}, 1},
        {"slid off", {{At(Press, 40, 40)}, {At(Release, 300, 300)}}, 0},
        {"slid on", {{At(Press, 300, 300)}, {At(Release, 40, 40)}}, 0},
        {"beside it in points", {{At(Press, 230, 40), At(Release, 230, 40)}}, 0},  // point (115, 20)
        {"cancelled", {{At(Press, 40, 40)}, {At(Cancel, 40, 40)}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        tool->clicks = 0;
        for (const auto& events : c.frames) Frame(events);
        Frame({});  // a click is reported once
        EXPECT_EQ(tool->clicks, c.clicks);
    }
    // In points these are (20, 20), on the button, and (300, 500), to the right of and below all
    // the tool's controls.
    EXPECT_TRUE(overlay.Covers({40, 40}));
    EXPECT_FALSE(overlay.Covers({600, 1000}));
    EXPECT_GT(list.Vertices().size(), 0u);
}

TEST_F(OverlayTest, ColumnRowsStackAndASliderFollowsTheDrag) {
    using enum PointerPhase;
    // The column starts at y 100 with a group's padding: the label row, then the buttons, then the slider.
    const float label = 100 + Overlay::kPadding, buttons = label + Overlay::kTextSize + 3 * Overlay::kPadding;
    // These positions repeat the order of the calls in DrawOverlay, so a row added or moved there
    // has to be followed here.
    const float slider = buttons + Overlay::kRowHeight + Overlay::kPadding;
    // The group's padding is taken off on both sides, so the controls are narrower than the area's
    // 200 points.
    const float inner = 10 + Overlay::kPadding, width = 200 - 2 * Overlay::kPadding;
    // The factor 2 turns points into window pixels. Five points from the right edge lies in the
    // second button, which has index 1.
    Frame({At(Press, 2 * (inner + width - 5), 2 * (buttons + 5)),
           At(Release, 2 * (inner + width - 5), 2 * (buttons + 5))});
    EXPECT_EQ(tool->lastRowButton, 1);
    // The press takes hold of the slider, so the moves in later frames count as a drag.
    Frame({At(Press, 2 * (inner + 5), 2 * (slider + 10))});
    // A quarter of the width along a range of 0 to 100 gives 25.
    Frame({At(Move, 2 * (inner + width / 4), 2 * (slider + 10))});
    EXPECT_NEAR(tool->speed, 25, 0.01);
    // The pointer is let go at the top of the window, far from the slider. The drag still counts,
    // and a place beyond the end is held to the maximum.
    Frame({At(Move, 2 * (inner + width * 2), 2 * (slider + 10)), At(Release, 2 * (inner + width * 2), 0)});
    EXPECT_EQ(tool->speed, 100);  // dragged beyond the end, and let go there in the same frame
    // A frame without events checks that the value stays after the release.
    Frame({});
    EXPECT_EQ(tool->speed, 100);
}

TEST_F(OverlayTest, ATextFieldTakesKeysOnlyWhileFocused) {
    using enum PointerPhase;
    auto keys = [&](std::string typed, bool backspace = false, std::vector<PointerEvent> pointer = {}) {
        InputFrame input;
        input.textTyped = std::move(typed);
        input.backspace = backspace;
        input.pointer = std::move(pointer);
        engine_->Frame(kStep, input);
        list.Clear();
        engine_->Draw(list);
    };
    // Nothing has been pressed yet, so the field has no focus and the key is lost.
    keys("1");
    EXPECT_EQ(tool->text, "5");
    // The press and the typed letter arrive in the same frame, so the focus must be set before the
    // text is taken.
    keys("ж", false, {At(Press, 40, 620), At(Release, 40, 620)});  // point (20, 310)
    EXPECT_EQ(tool->text, "5ж");
    keys("", true);
    EXPECT_EQ(tool->text, "5");  // the whole character, both bytes
    // Focus lasts through frames without pointer events, until a press lands elsewhere.
    keys(".5");
    EXPECT_EQ(tool->text, "5.5");
    // Point (450, 900) lies outside the field, so this press takes the focus away. The digit and
    // the backspace that follow both have no effect.
    keys("", false, {At(Press, 900, 1800), At(Release, 900, 1800)});
    keys("9", true);
    EXPECT_EQ(tool->text, "5.5");
}

TEST_F(OverlayTest, ALogFilterSetsTheLevelByName) {
    // The level is shared by the whole process, so it is put back at the end for the tests that
    // run later.
    const LogLevel before = Log::Level();
    LoadScene("Quiet", "objects:\n  - {name: Filter, LogFilter: {level: Error}}\n");
    // Loading the scene is enough to apply the level: no frame has run yet.
    EXPECT_EQ(Log::Level(), LogLevel::Error);
    Find("Filter")->GetComponent<LogFilter>()->SetLevel("Warning");
    EXPECT_EQ(Log::Level(), LogLevel::Warning);
    // An unknown name leaves the current level as it is and does not fall back to a default.
    Find("Filter")->GetComponent<LogFilter>()->SetLevel("Loud");
    EXPECT_EQ(Log::Level(), LogLevel::Warning);
    Log::SetLevel(before);
}

}  // namespace
}  // namespace tartlet::testing
