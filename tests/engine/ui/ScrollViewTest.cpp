// A flicked list glides, slows and stops, within its limits; the wheel moves it a step.
#include "Journal.h"
#include "UiFixture.h"

#include "engine/ui/ScrollView.h"

namespace tartlet::testing {
namespace {

// A 400 x 400 view on a column of twenty 100 tall rows: 1600 units hidden. At 540 x 960, the
// view spans pixels 170..370 across and 380..580 down.
constexpr const char* kList = R"(      - name: View
        Rect: {size: [400, 400]}
        Image: {}
        RectMask: {}
        ScrollView: {content: Content}
        children:
          - name: Content
            Rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 0]}
            VerticalLayout: {}
            ContentSizeFitter: {verticalFit: PreferredSize}
            children:
)";

std::string Rows() {
    std::string rows;
    for (int i = 0; i < 20; ++i) {
        rows += "              - {name: Row" + std::to_string(i) + ", LayoutElement: {preferredHeight: 100}}\n";
    }
    return rows;
}

class Scrolling : public UiTest {
protected:
    ScrollView& View() { return *Find("Canvas/View")->GetComponent<ScrollView>(); }
    float ContentY() { return Find("Canvas/View/Content")->localPosition().y; }
};

TEST_F(Scrolling, AFlickGlidesThenStopsInsideTheLimits) {
    LoadUi(kList + Rows());
    EXPECT_FLOAT_EQ(ContentY(), 200);  // its top at the view's top
    int moves = 0;
    View().onValueChanged.Add([&](glm::vec2) { ++moves; });
    // Drag up 30 pixels a frame: the content follows, 60 units a frame.
    Press({270, 560});
    for (int i = 1; i <= 6; ++i) MoveTo({270, 560.0f - 30 * i});
    const float released = ContentY();
    EXPECT_NEAR(released - 200, 300, 1);  // past the drag threshold, it follows the pointer
    Release({270, 380});
    EXPECT_GT(View().velocity().y, 1000);

    int frames = 0;
    while (View().velocity() != glm::vec2(0) && frames < 600) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 600) << "still gliding";
    const float stopped = ContentY();
    EXPECT_GT(stopped, released + 100);
    EXPECT_LE(stopped, 200 + 1600);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(ContentY(), stopped);
    EXPECT_GT(moves, 10);
    const float shown = View().normalizedPosition().y;
    EXPECT_GE(shown, 0);
    EXPECT_LE(shown, 1);
}

TEST_F(Scrolling, PulledPastTheTopItSpringsBackAndTheWheelMovesAStep) {
    LoadUi(kList + Rows());
    Press({270, 400});
    for (int i = 1; i <= 5; ++i) MoveTo({270, 400.0f + 30 * i});
    // Past the edge the content follows less than the pointer.
    EXPECT_LT(ContentY(), 200);
    EXPECT_GT(ContentY(), 200 - 300);
    Release({270, 550});
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_FLOAT_EQ(ContentY(), 200);
    EXPECT_FLOAT_EQ(View().normalizedPosition().y, 1);

    InputFrame wheel;
    wheel.pointer.push_back({0, PointerPhase::Move, {270, 480}});
    wheel.wheel = -2;  // wheel down: further down the list
    Step(wheel);
    EXPECT_FLOAT_EQ(ContentY(), 200 + 120);
    View().normalizedPosition({0, 0});
    Step();
    EXPECT_FLOAT_EQ(ContentY(), 200 + 1600);
}

}  // namespace
}  // namespace tartlet::testing
