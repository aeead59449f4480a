#include "MetaFixture.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "meta/achievements/UIAwardPanel.h"

namespace tartlet::testing {
namespace {

class AwardDrawer : public MetaTest {
protected:
    UIAwardPanel& Drawer() { return *Find("Canvas/AwardDrawer")->GetComponent<UIAwardPanel>(); }
    float CardY() { return Rect::Of(*Find("Canvas/AwardDrawer/Card")).anchoredPosition().y; }
    /// A pull of `units` canvas units down (negative: up), in steps of window pixels, then the drop.
    void Pull(float units) {
        UIAwardPanel& drawer = Drawer();
        PointerData pointer;
        drawer.OnBeginDrag(pointer);
        constexpr int kSteps = 10;
        pointer.delta = {0, units * drawer.canvasScale / kSteps};
        for (int step = 0; step < kSteps; ++step) drawer.OnDrag(pointer);
        drawer.OnEndDrag(pointer);
        Seconds(0.3f);
    }
};

TEST_F(AwardDrawer, OpensPastSeventyFiveAndStaysOpenOnlyPastFourHundred) {
    Start("  - {name: Canvas, Canvas: {}, children: [{use: meta/achievements/AwardDrawer}]}\n");
    Frames(2);
    const float closed = CardY();
    Pull(70);
    EXPECT_FALSE(Drawer().isOpen);
    EXPECT_FLOAT_EQ(CardY(), closed);
    Pull(80);
    EXPECT_TRUE(Drawer().isOpen);
    EXPECT_FLOAT_EQ(CardY(), UIAwardPanel::kOpenPlace.y);
    EXPECT_FALSE(Drawer().isDrag);

    // Open, it stays open while it is more than 400 below its closed place (430 - 85 - 100 is
    // 415), and closes when pulled up further.
    Pull(-100);
    EXPECT_TRUE(Drawer().isOpen);
    Pull(-200);
    EXPECT_FALSE(Drawer().isOpen);
    EXPECT_FLOAT_EQ(CardY(), closed);

    // The tag toggles, but not in the middle of a drag.
    Drawer().ToggleShowPanel();
    EXPECT_TRUE(Drawer().isOpen);
    PointerData pointer;
    Drawer().OnBeginDrag(pointer);
    Drawer().ToggleShowPanel();
    EXPECT_TRUE(Drawer().isOpen);
}

}  // namespace
}  // namespace tartlet::testing
