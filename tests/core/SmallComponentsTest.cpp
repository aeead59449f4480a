// The small components, where a table or a few frames show a fault better than a journey: the
// duration text, the spiral walk, the camera zoom and canvas factor by screen, the slowing coin,
// the parallax that halves its gap, the door that needs two bodies, the trail presets, and the
// one app-wide root.
#include "CoreFixture.h"

#include "core/motion/MotionBehaviours.h"
#include "core/screen/ScreenFitting.h"
#include "core/startup/DontDestroyObject.h"
#include "core/utility/FollowAndPictures.h"
#include "core/utility/MatrixSpiral.h"
#include "core/widgets/UITools.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

#include <set>

namespace tartlet::testing {
namespace {

// Milliseconds are cut off, not rounded: 59'999 gives 0:59. Hours appear only when they are not
// zero, and minutes are padded only after hours. 90'000'000 ms is 25 hours, which wraps to
// 1:00:00, so a full day reads 0:00.
TEST(SmallComponents, DurationTextWrapsHoursAtADay) {
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    for (const Case& c :
         {Case{59'999, "0:59"}, Case{65'000, "1:05"}, Case{600'000, "10:00"}, Case{3'600'000, "1:00:00"},
          Case{3'661'000, "1:01:01"}, Case{86'400'000, "0:00"}, Case{90'000'000, "1:00:00"}}) {
        EXPECT_EQ(UITools::msToTime(c.ms), c.text) << c.ms;
    }
}

TEST(SmallComponents, TheSpiralVisitsEveryCellOnce) {
    MatrixSpiral spiral(0, 0, 1, 0, 0);
    // The straight runs after the first cell grow as 1, 1, 2, 2, 3: one step to (1,1), one to
    // (0,1), two down to (0,-1), two across to (2,-1), three up to (2,2).
    const std::vector<std::pair<int, int>> first{{1, 0},  {1, 1},  {0, 1}, {0, 0}, {0, -1},
                                                 {1, -1}, {2, -1}, {2, 0}, {2, 1}, {2, 2}};
    std::set<std::pair<int, int>> seen;
    for (int step = 0; step < 200; ++step) {
        int x = 0, z = 0;
        spiral.NextCoord(x, z);
        if (step < static_cast<int>(first.size())) EXPECT_EQ(std::make_pair(x, z), first[step]) << step;
        // insert reports false for a cell that is already in the set, so a repeat fails at the
        // step that made it.
        EXPECT_TRUE(seen.insert({x, z}).second) << "repeats " << x << "," << z;
    }
}

TEST(SmallComponents, TheCameraZoomsAndTheCanvasScalesByScreen) {
    struct Case {
        float width, height, divisor;
    };
    // Only height / width matters. A taller screen has a smaller divisor and so a larger size:
    // 2340 / 1080 gives 5.7 / 0.8231718, about 6.92, while 1920 / 1080 keeps 5.7.
    for (const Case& c : {Case{1080, 2340, 0.8231718f}, Case{1080, 2250, 0.8420198f}, Case{1080, 2170, 0.8795611f},
                          Case{1080, 2160, 0.8891153f}, Case{1080, 1920, 1}}) {
        EXPECT_FLOAT_EQ(FixScale::SizeFor(5.7f, c.height / c.width), 5.7f / c.divisor) << c.height;
    }
    EXPECT_FLOAT_EQ(CanvasScreenAutoFix::FactorFor(1080, 1920), 1);
    EXPECT_NEAR(CanvasScreenAutoFix::FactorFor(1440, 2560), 1.3333f, 1e-4f);
    // Against 1080 by 1920 the width ratio is 0.6667 and the height ratio 0.8333; the smaller one
    // is the factor.
    EXPECT_NEAR(CanvasScreenAutoFix::FactorFor(720, 1600), 0.6667f, 1e-4f);
}

TEST(SmallComponents, TrailPresetsKeepTheSceneColourForBlue) {
    EXPECT_EQ(ChangeColor::Preset(TrailColor::Red), (Colour{254, 94, 148, 200}));
    EXPECT_EQ(ChangeColor::Preset(TrailColor::Gold), (Colour{255, 215, 0, 200}));
    // An empty result tells the caller to leave the colour alone. A number outside the enum gets
    // the same answer as Blue.
    EXPECT_FALSE(ChangeColor::Preset(TrailColor::Blue));
    EXPECT_FALSE(ChangeColor::Preset(static_cast<TrailColor>(9)));
}

// A fixture of its own, because GoogleTest does not allow TEST and TEST_F under one suite name.
class SceneComponents : public CoreTest {};

TEST_F(SceneComponents, TheCoinSlowsDownAndTheParallaxHalvesItsGap) {
    LoadScene("Motion",
              "objects:\n"
              "  - {name: Coin, CoinRotation: {}}\n"
              "  - name: Canvas\n    Canvas: {}\n    children:\n"
              "      - {name: Target, Rect: {size: [10, 10], anchoredPosition: [200, 0]}}\n"
              "      - {name: Follower, Rect: {size: [10, 10]}, UIParallax: {target: ../Target}}\n");
    Object& coin = *Find("Coin");
    const float before = coin.localEuler().y;
    Frames(1);
    const float firstStep = coin.localEuler().y - before;
    // One frame's turn divided by the frame's length gives degrees per second. The margin is wide
    // because the coin may already be slowing in this frame.
    EXPECT_NEAR(firstStep / kStep, 500, 10) << "degrees per second at the start";
    // Enough frames for the slow-down to end, so that the next single frame measures the final
    // speed.
    Frames(70);
    const float late = coin.localEuler().y;
    Frames(1);
    EXPECT_NEAR((coin.localEuler().y - late) / kStep, 100, 1) << "after the slow-down";

    Rect& follower = Rect::Of(*Find("Canvas/Follower"));
    // The follower has been moving during the coin's frames, so it is put back to a known start.
    // From 0 it goes to 50 and then 75: the gap to 100, half of the target's 200, shrinks from 100
    // to 50 to 25.
    follower.anchoredPosition({0, 0});
    Frames(1);
    EXPECT_NEAR(follower.anchoredPosition().x, 50, 0.01f);
    Frames(1);
    EXPECT_NEAR(follower.anchoredPosition().x, 75, 0.01f);
}

TEST_F(SceneComponents, TheDoorClosesUnlessTwoBodiesAreIn) {
    // The animation files must exist before the scene is loaded, since its Animator names them.
    Write("animations/test/Door.yaml",
          "parameters:\n  Closed: bool\ndefault: Idle\nstates:\n  Idle: {clip: test/Still}\n");
    Write("animations/test/Still.yaml", "length: 1\ntracks: []\n");
    AnimationSystem animation(*engine_);
    LoadScene("Door", "objects:\n  - {name: Door, Animator: {use: test/Door}, DoorTrigger: {Anim: .}}\n");
    Frames(1);
    ASSERT_NE(Find("Door"), nullptr);
    auto& door = *Find("Door")->GetComponent<DoorTrigger>();
    Animator& anim = *Find("Door")->GetComponent<Animator>();
    // An exit with nobody inside must not take the count below zero. At -1, the two entries below
    // would bring it only to 1 and the door would stay closed.
    door.OnZoneExit();
    EXPECT_EQ(door.CountOfBodiesInsideTrigger, 0);
    door.OnZoneEnter();
    EXPECT_TRUE(anim.GetBool("Closed"));
    door.OnZoneEnter();
    EXPECT_FALSE(anim.GetBool("Closed"));
}

TEST_F(SceneComponents, OnlyTheFirstAppWideRootSurvives) {
    LoadScene("First", "objects:\n  - {name: Root, DontDestroyObject: {}}\n");
    DontDestroyObject* first = DontDestroyObject::inst.get();
    ASSERT_NE(first, nullptr);
    LoadScene("Second", "objects:\n  - {name: Root, DontDestroyObject: {}}\n");
    // The frame gives the second root time to go before the objects are counted. The count shows
    // that it is really gone, not just passed over by inst.
    Frames(1);
    EXPECT_EQ(DontDestroyObject::inst.get(), first);
    EXPECT_EQ(engine_->FindObjectsOfType<DontDestroyObject>(true).size(), 1u);
}

}  // namespace
}  // namespace tartlet::testing
