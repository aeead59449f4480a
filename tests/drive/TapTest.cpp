// Taps are real pointer events at the object's place, refused when the object is hidden, off
// screen or covered; a label names its button; a name must pick one object.
#include "DriveFixture.h"

#include "engine/physics/Collider2D.h"

namespace tartlet::drive::testing {
namespace {

using Tap = DriveTest;

// One world unit is 50 pixels from the middle at 270,480, and world y points up while pixel y
// points down: {2, 3} gives 270 + 100 = 370 and 480 - 150 = 330.
TEST_F(Tap, PressesAndReleasesAtTheCentreOfTheObject) {
    AddBox("Play", {2, 3});
    driver_->Step();
    ASSERT_TRUE(Run("tap Play\n")) << errors_.str();
    ASSERT_EQ(pointer_.events.size(), 2u);
    EXPECT_EQ(pointer_.events[0].phase, PointerPhase::Press);
    EXPECT_EQ(pointer_.events[1].phase, PointerPhase::Release);
    // 50 pixels a unit: the camera shows 9.6 units above and below the middle of 960 pixels.
    for (const PointerEvent& event : pointer_.events) EXPECT_EQ(event.position, glm::vec2(370, 330));
}

// Each row must fail for its own reason with its own message. The off screen row still computes a
// pixel position: 40 units right is 270 + 40 * 50 = 2270.
TEST_F(Tap, RefusedWhenHiddenOffScreenOrCovered) {
    const struct {
        const char* name;
        std::function<void(Tap&)> arrange;
        const char* failure;
    } cases[] = {
        {"covered", [](Tap& test) { test.AddBox("Play", {0, 0}), test.AddBox("Sheet", {0, 1}, 3); },
         "test.drive:1: Play is covered by Sheet at 270,480"},
        {"off screen", [](Tap& test) { test.AddBox("Play", {40, 0}); }, "test.drive:1: Play is off screen at 2270,480"},
        {"inactive parent",
         [](Tap& test) {
             // Play itself stays active and only its parent is switched off. The message therefore
             // gives the full path of the target and then names the ancestor that hides it.
             Object& panel = test.AddBox("Panel", {0, 0}, 3);
             test.AddBox("Play", {0, 0}, 1, &panel);
             panel.SetActive(false);
         },
         "test.drive:1: Panel/Play: Panel is inactive"},
        {"missing", [](Tap&) {}, "test.drive:1: no object 'Play'"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartApp();
        // Cleared before the arranging and the tap, so the emptiness check below speaks of this
        // row alone.
        pointer_.events.clear();
        each.arrange(*this);
        driver_->Step();
        EXPECT_FALSE(Run("tap Play\n"));
        EXPECT_NE(errors_.str().find(each.failure), std::string::npos) << errors_.str();
        EXPECT_TRUE(pointer_.events.empty());
    }
    EXPECT_TRUE(std::filesystem::exists(folder_ / "out" / "test-line1.png"));
}

TEST_F(Tap, AParentInFrontTakesThePressOnlyWhenTheChildTakesNone) {
    Object& button = AddBox("Button", {0, 0}, 2);
    // The icon has no drawable, so what is seen at its centre is the button, its own parent, and
    // that does not count as cover.
    Object* icon = driver_->app().engine().scene().CreateObject("Icon", &button);  // draws nothing
    driver_->Step();
    EXPECT_TRUE(Run("tap Icon\n")) << errors_.str();

    // A child that draws, but behind its parent: the parent covers it.
    Object& hidden = AddBox("Badge", {0, 0}, 1, &button);
    // The order of -1 puts the badge behind its parent, so the button is in front at the badge's
    // centre. Being the parent does not excuse it here, because the badge draws something itself.
    hidden.GetComponent<Square>()->sortingOrder(-1);
    driver_->Step();
    EXPECT_FALSE(Run("tap Badge\n"));
    EXPECT_NE(errors_.str().find("Button/Badge is covered by Button"), std::string::npos) << errors_.str();
    (void)icon;
}

TEST_F(Tap, ALabelNamesItsButton) {
    Object& button = AddBox("Button", {0, -2}, 2);
    AddCaption(button, "", true);
    Object* label = driver_->app().engine().scene().CreateObject("Label", &button);
    // One unit to the side puts the label's centre at 320,580, so the position check can tell a
    // press on the label from one on the button.
    label->localPosition({1, 0, 0});
    AddCaption(*label, "Play");
    driver_->Step();
    // The shows check accepts a part of the text, while the text check names the object and is
    // given the whole caption.
    ASSERT_TRUE(Run("tap \"Play\"\nexpect shows \"Pla\"\nexpect text Label \"Play\"\n")) << errors_.str();
    ASSERT_EQ(pointer_.events.size(), 2u);
    EXPECT_EQ(pointer_.events[0].position, glm::vec2(270, 580));  // the button's centre, not the label's

    AddBox("Popup", {0, 0}, 5);
    driver_->Step();
    EXPECT_FALSE(Run("tap \"Play\"\n"));
    // The message names the button although the script gave the label's text: the cover is judged
    // for the object that would be pressed.
    EXPECT_NE(errors_.str().find("Button is covered by Popup"), std::string::npos) << errors_.str();
    EXPECT_FALSE(Run("tap \"Stop\"\n"));
    EXPECT_NE(errors_.str().find("no active object shows \"Stop\""), std::string::npos) << errors_.str();
}

TEST_F(Tap, ANameMustPickOneVisibleObject) {
    Object& left = AddBox("Left", {-3, 0});
    Object& right = AddBox("Right", {3, 0});
    AddBox("Close", {0, 0}, 0.5f, &left);
    AddBox("Close", {0, 0}, 0.5f, &right);
    // The third Close sits under an inactive parent, so it must be missing from the list of
    // candidates in the message.
    Object& hiddenPanel = AddBox("Gone", {0, 5});
    AddBox("Close", {0, 0}, 0.5f, &hiddenPanel);
    hiddenPanel.SetActive(false);
    driver_->Step();
    EXPECT_FALSE(Run("tap Close\n"));
    EXPECT_NE(errors_.str().find("'Close' is ambiguous: Left/Close, Right/Close"), std::string::npos) << errors_.str();
    ASSERT_TRUE(Run("tap Right/Close\n")) << errors_.str();
    // The events were not cleared after the refused tap, so finding the accepted press at index 0
    // also shows that the refusal sent nothing. Right stands at 270 + 3 * 50 = 420.
    EXPECT_EQ(pointer_.events[0].position, glm::vec2(420, 480));
}

TEST_F(Tap, AWorldObjectIsCoveredByWhatIsDrawnOverIt) {
    Object* piece = driver_->app().engine().scene().CreateObject("Piece");
    piece->localPosition({-2, -2, 0});
    // The piece has a collider and no drawable, and that is enough to make it a target at its own
    // place.
    piece->AddComponent<Collider2D>()->size({2, 2});
    driver_->Step();
    ASSERT_TRUE(Run("tap Piece\n")) << errors_.str();
    EXPECT_EQ(pointer_.events.front().position, glm::vec2(170, 580));

    AddBox("Sheet", {-1, -1}, 2);
    driver_->Step();
    EXPECT_FALSE(Run("tap Piece\n"));
    EXPECT_NE(errors_.str().find("Piece is covered by Sheet at 170,580"), std::string::npos) << errors_.str();
}

TEST_F(Tap, DragMovesOnEveryStep) {
    AddBox("Piece", {0, 0});
    driver_->Step();
    // The 0.1 s of the drag give six moves between press and release, which is one for each 1/60
    // s. The press is at the piece and the release at the given pixel.
    ASSERT_TRUE(Run("drag Piece 370,480 0.1\n")) << errors_.str();
    std::vector<PointerPhase> phases;
    for (const PointerEvent& event : pointer_.events) phases.push_back(event.phase);
    EXPECT_EQ(phases, (std::vector{PointerPhase::Press, PointerPhase::Move, PointerPhase::Move, PointerPhase::Move,
                                   PointerPhase::Move, PointerPhase::Move, PointerPhase::Move, PointerPhase::Release}));
    EXPECT_EQ(pointer_.events.front().position, glm::vec2(270, 480));
    EXPECT_EQ(pointer_.events.back().position, glm::vec2(370, 480));
}

}  // namespace
}  // namespace tartlet::drive::testing
