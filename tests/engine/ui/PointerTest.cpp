// What the pointer reaches: the front-most graphic, never the world behind UI, and only a click
// that stayed on its button.
#include "Journal.h"
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace tartlet::testing {
namespace {

class Pointer : public UiTest {
protected:
    Pointer() { journal.clear(); }
    void Clear() { journal.clear(); }
    using Lines = std::vector<std::string>;
};

// At 540 x 960 a canvas unit is half a pixel; the window centre (270, 480) is the canvas centre.
constexpr const char* kTwoButtons = R"(      - name: Back
        Rect: {size: [400, 200]}
        Image: {}
        Button: {onClick: Ear.Clicked}
        Ear: {}
      - name: Front
        at: [100, 0]
        Rect: {size: [400, 200]}
        Image: {}
        Button: {onClick: Ear.Clicked}
        Ear: {}
)";

TEST_F(Pointer, ACoveredButtonMissesTheClickThatTheOneInFrontGets) {
    LoadUi(kTwoButtons);
    // The nearest handler takes the press (the button); enter and exit reach every handler.
    Tap({270, 480});  // both are under it; Front is later, so in front
    EXPECT_EQ(journal, (Lines{"Front enter", "Front clicked"}));
    Clear();
    Tap({180, 480});  // 180 units left of the centre: only Back
    EXPECT_EQ(journal, (Lines{"Front exit", "Back enter", "Back clicked"}));
}

TEST_F(Pointer, AGroupThatLetsRaysThroughOrAnInactiveButtonChangesWhoGetsIt) {
    LoadUi(kTwoButtons);
    CanvasGroup& group = *Find("Canvas/Front")->AddComponent<CanvasGroup>();
    group.blocksRaycasts(false);
    Step();
    Tap({270, 480});
    EXPECT_EQ(journal, (Lines{"Back enter", "Back clicked"}));
    Clear();
    // A button that is not interactable still catches the press, and raises nothing.
    group.blocksRaycasts(true);
    Find("Canvas/Front")->GetComponent<Button>()->interactable(false);
    Tap({270, 480});
    EXPECT_EQ(journal, (Lines{"Back exit", "Front enter"}));
}

TEST_F(Pointer, AClickNeedsTheReleaseOnTheButton) {
    LoadUi(kTwoButtons);
    Press({180, 480});
    Release({20, 100});
    EXPECT_EQ(journal, (Lines{"Back enter", "Back exit"}));
    Clear();
    // Pressed at its very edge, the button squashes away from under the finger; the tap still clicks.
    Press({171, 480});
    Step();
    Step();
    Release({171, 480});
    EXPECT_EQ(journal, (Lines{"Back enter", "Back exit", "Back clicked"}));
}

class WorldPointer : public Pointer {
protected:
    void LoadWorld() {
        // The world pad sits left of the centre, a little larger than the UI panel over its right half.
        LoadScene("World", R"(objects:
  - {name: Camera, Camera: {orthographicSize: 9.6}}
  - {name: Pad, at: [-2, 0, 0], Collider2D: {size: [4, 4]}, Ear: {}}
  - {name: Small, at: [-2, 1, 0], Collider2D: {shape: Circle, radius: 0.5}, Ear: {}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Panel, Rect: {size: [200, 200]}, Image: {}, Ear: {}}
)");
        Step();
    }
};

TEST_F(WorldPointer, APressOnUiNeverReachesTheColliderBehind) {
    LoadWorld();
    // One world unit is 50 pixels; the panel covers pixels 220..320 across the centre.
    Tap({250, 480});  // over the panel and the pad
    EXPECT_EQ(journal, (Lines{"Panel enter", "Panel down", "Panel up", "Panel click"}));
    Clear();
    // Pressed on the UI and released over the world: still the UI's press.
    Press({250, 480});
    Release({170, 480});
    EXPECT_EQ(journal, (Lines{"Panel down", "Panel exit", "Pad enter", "Panel up"}));
}

TEST_F(WorldPointer, WithoutUiTheFrontMostColliderGetsThePointer) {
    LoadWorld();
    Tap({170, 480});  // only the pad
    EXPECT_EQ(journal, (Lines{"Pad enter", "Pad down", "Pad up", "Pad click"}));
    Clear();
    Tap({170, 430});  // the small circle lies on the pad and was enabled later
    EXPECT_EQ(journal, (Lines{"Pad exit", "Small enter", "Small down", "Small up", "Small click"}));
    Clear();
    // A collider scaled to nothing contains no point.
    Find("Small")->localScale(glm::vec3(0));
    Tap({170, 430});
    EXPECT_EQ(journal, (Lines{"Small exit", "Pad enter", "Pad down", "Pad up", "Pad click"}));
}

TEST_F(Pointer, WithoutMultiTouchASecondFingerIsIgnored) {
    LoadUi(kTwoButtons);
    Press({180, 480}, 1);
    Tap({400, 480});  // the mouse over Front, while the first finger is down
    Press({270, 480}, 2);
    Release({270, 480}, 2);
    Release({180, 480}, 1);
    EXPECT_EQ(journal, (Lines{"Back enter", "Back clicked", "Back exit"}));
}

}  // namespace
}  // namespace tartlet::testing
