/*
 * Drives the punching bag and the run through their countdowns, their play and their restarts, and
 * checks the launch direction of the ball game as a plain calculation. Both controllers begin
 * inactive and are started by switching them on and sending GameStart. After that the tests only
 * let time pass, tap, and read the state.
 */
#include "PetFixture.h"
#include "engine/ui/Rect.h"
#include "pet/games/BallGameController.h"
#include "pet/games/Hit.h"
#include "pet/games/PanchingController.h"
#include "pet/games/RunController.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace tartlet::testing {
namespace {

class TrainingGamesTest : public PetTest {
protected:
    void SetUp() override {
        // The bar begins at 0.9 with size 1, so a window found later at 0.5 with size 0.2 was set
        // by the run. All five levels share one window, which lets a steady tapping rate hold
        // through every step.
        StartPet(
            "  - {name: Bag, active: false, PanchingController: {panchingBag: /Area, hit: pet/BagTarget, timerToGame: "
            "3}}\n"
            "  - {name: Area, children: [{name: Frame}]}\n"
            "  - {name: Bar, ScrollBar: {handle: Handle, value: 0.9, size: 1}, children: [{name: Handle, Rect: {}}]}\n"
            "  - name: Run\n    active: false\n    RunController:\n      timerToGame: 3\n      scrollBar: /Bar\n"
            "      levels: [{scrollValue: 0.5, scrollSize: 0.2}, {scrollValue: 0.5, scrollSize: 0.2},\n"
            "               {scrollValue: 0.5, scrollSize: 0.2}, {scrollValue: 0.5, scrollSize: 0.2},\n"
            "               {scrollValue: 0.5, scrollSize: 0.2}]\n");
        Frames(1);
        bag = Find("Bag")->GetComponent<PanchingController>();
        run = Find("Run")->GetComponent<RunController>();
    }
    std::vector<Hit*> Targets() { return Find("Area")->GetComponentsInChildren<Hit>(); }
    // The object is switched on before the message, because both games are inactive in the scene.
    void Start(Component* game) {
        game->object().SetActive(true);
        game->object().SendMessage("GameStart");
    }
    PanchingController* bag = nullptr;
    RunController* run = nullptr;
};

TEST_F(TrainingGamesTest, BagTargetsComeAfterTheCountdownAndHitsSpeedThemUp) {
    Start(bag);
    // With timerToGame at 3 the first target appears between 3.9 s and 4.1 s, so play begins about
    // a second after the count.
    Seconds(3.9f);
    EXPECT_TRUE(Targets().empty());
    Seconds(0.2f);
    ASSERT_EQ(Targets().size(), 1u);
    EXPECT_EQ(bag->count(), 0);
    Hit* target = Targets()[0];
    target->OnPressed();
    target->OnPressed();  // the same target twice in one frame counts once
    EXPECT_EQ(bag->count(), 1);
    // One hit takes 0.005 s off the interval of one second. Counting the second press as well
    // would give 0.99.
    EXPECT_FLOAT_EQ(bag->interval(), 1.0f - 0.005f);
}

TEST_F(TrainingGamesTest, AnUntappedTargetRestartsTheBagKeepingItsFirstChild) {
    Start(bag);
    Seconds(4.1f);
    // This hit moves the interval away from 1.0, so finding 1.0 again below proves a restart.
    Targets()[0]->OnPressed();
    // The target that comes at about 5 s has run out by 8 s at the latest, and the clock now
    // stands at 8.1 s. The new countdown has just begun, so no fresh target is there yet.
    Seconds(4.0f);  // targets every second live at most 3 s: one has run out
    Frames(2);
    EXPECT_FLOAT_EQ(bag->interval(), 1.0f);
    EXPECT_TRUE(Targets().empty());
    EXPECT_TRUE(Find("Area/Frame"));
}

TEST_F(TrainingGamesTest, TheRunWarmsUpToTheWindowAndFailsWithoutTaps) {
    Start(run);
    Seconds(4.05f);
    EXPECT_TRUE(run->running());
    EXPECT_NEAR(run->speed(), 1.9f, 0.05f);
    EXPECT_TRUE(run->InWindow());
    // The window is the scroll bar's handle: value 0.5, size 0.2 spans 0.4 .. 0.6 of the gauge.
    const Rect* handle = Find("Bar/Handle")->GetComponent<Rect>();
    EXPECT_NEAR(handle->anchorMin().x, 0.4f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax().x, 0.6f, 1e-5f);
    Seconds(0.6f);  // the speed decays by 0.44 a second below 1.68
    EXPECT_FALSE(run->running()) << "leaving the window restarted the countdown";
}

TEST_F(TrainingGamesTest, AboutFourTapsASecondHoldTheRunAndTheWindowsStepEveryThreeSeconds) {
    Start(run);
    Seconds(4.05f);
    std::vector<int> levels;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        if (frame % 14 == 0) run->OssikAddSpeed();  // 4.3 taps a second
        Frames(1);
        // An assertion stops at the first failing frame instead of reporting hundreds of them.
        ASSERT_TRUE(run->running()) << "frame " << frame << " speed " << run->speed();
        // Only changes are recorded, so a level that lasts many frames gives one entry.
        if (levels.empty() || levels.back() != run->level()) levels.push_back(run->level());
    }
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ((std::vector<int>{levels[0], levels[1], levels[2]}), (std::vector<int>{1, 2, 3}))
        << "the first steps go in order";
    for (size_t i = 3; i < levels.size(); ++i) EXPECT_GE(levels[i], 3) << "then among the later ones";
}

TEST(BallAim, TakesTheLowOrHighArcOr45DegreesOutOfReachAndStaysFiniteStraightUp) {
    struct Row {
        glm::vec3 target;
        bool mounted;
        float degrees;  // above the horizontal; 90 straight up, -90 straight down
    };
    // The sine of twice the angle is gravity times distance over speed squared. For distance 3 and
    // speed 6 that is 29.43 / 36 = 0.82, which gives 27.4 or 62.6 degrees. For distance 5 it is
    // above 1, so no arc reaches and 45 is taken.
    for (Row row : {Row{{3, 0, 0}, false, 27.4f}, Row{{0, 0, -3}, true, 62.6f}, Row{{5, 0, 0}, false, 45},
                    Row{{0, 2, 0}, false, 90}, Row{{0, -2, 0}, true, -90}, Row{{0, 0, 0}, false, 90}}) {
        const glm::vec3 aim = BallGameController::DirectionOfLaunchForArc(row.target, {0, 0, 0}, 6, row.mounted);
        // Fails for NaN too, which is what normalising a horizontal part of zero length would give
        // in the vertical rows.
        EXPECT_NEAR(glm::length(aim), 1.0f, 1e-5f);
        EXPECT_NEAR(std::asin(aim.y) * 180.0f / 3.14159265f, row.degrees, 0.1f) << row.target.x << row.target.y;
    }
}

}  // namespace
}  // namespace tartlet::testing
