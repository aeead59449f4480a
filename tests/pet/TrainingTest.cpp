/*
 * Checks the number format of the training display, the tapped run against its clock, the rope
 * game's jump counting and restart, and the panel that switches between games. The run and the
 * rope are driven through their public calls and the passing of frames. For the panel, what counts
 * is which objects are active after each click.
 */
#include "PetFixture.h"
#include "pet/games/JampController.h"
#include "pet/games/Tranung.h"
#include "pet/games/UITrainingPanel.h"

namespace tartlet::testing {
namespace {

TEST(TrainingNumbers, ShowAtMostTheirDecimalsWithoutZeros) {
    struct Row {
        float value;
        int decimals;
        const char* text;
    };
    // The zero before the point goes as well, so 0.5 becomes .5 and 0 becomes an empty text. Only
    // zeros after the point are dropped at the end: 30 keeps its own.
    for (Row row :
         {Row{12.34f, 1, "12.3"}, Row{0.5f, 1, ".5"}, Row{0, 1, ""}, Row{30, 2, "30"}, Row{4.10f, 2, "4.1"}}) {
        EXPECT_EQ(Tranung::Format(row.value, row.decimals), row.text) << row.value;
    }
}

class TrainingTest : public PetTest {
protected:
    void SetUp() override {
        StartPet("  - {name: Run, Tranung: {}}\n  - {name: Rope, JampController: {timerToGame: 3}}\n");
        Frames(1);
        run = Find("Run")->GetComponent<Tranung>();
        rope = Find("Rope")->GetComponent<JampController>();
    }
    Tranung* run = nullptr;
    JampController* rope = nullptr;
};

TEST_F(TrainingTest, ARunWithoutTapsNeverMovesAndIsLostWhenTheClockRunsOut) {
    run->StartTraning();
    // Just past the run's clock of 20 s. Nothing was tapped, so the distance stays at 30.
    Seconds(20.1f);
    EXPECT_FALSE(run->isTraning);
    EXPECT_FALSE(run->won);
    EXPECT_FLOAT_EQ(run->distance, 30.0f);
    EXPECT_EQ(Stat("Training"), 0.0f);
}

TEST_F(TrainingTest, AClockAtExactlyZeroEndsTheRun) {
    run->StartTraning();
    // Set by hand, because counting down by frame times would seldom land on zero exactly.
    run->timerGame = 0;
    Frames(1);
    EXPECT_FALSE(run->isTraning);
}

TEST_F(TrainingTest, FastTapsWinTheRunAndItsRewards) {
    run->StartTraning();
    // The bound equals the run's clock, so a run that is never won ends the loop instead of
    // hanging the test.
    for (int frame = 0; frame < 60 * 20 && run->isTraning; ++frame) {
        if (frame % 12 == 0) run->OssikAddSpeed();  // five taps a second
        Frames(1);
        EXPECT_LT(run->mySpeed, 2.7f);
    }
    EXPECT_TRUE(run->won);
    EXPECT_EQ(Stat("Training"), 1.0f);
    EXPECT_EQ(level().curOssikExp(), Tranung::kWinExp);
    EXPECT_GT(needs().bestRunTime, 0.0f);
}

TEST_F(TrainingTest, TheRopeCountsJumpsUpToItsTopSpeedAndIgnoresTapsInTheAir) {
    rope->GameStart();
    rope->OssikJamp();  // during the countdown
    EXPECT_EQ(rope->countJump, 0);
    Seconds(4.1f);
    ASSERT_TRUE(rope->isReady);
    rope->enabled(false);  // the rope holds still: only the counting is under test
    // Set after the component is switched off, so taps are accepted whatever switching it off did
    // to the flag.
    rope->isReady = true;
    for (int i = 0; i < 40; ++i) {
        rope->OssikJamp();
        rope->OssikJamp();  // in the air: ignored
        // Long enough for a jump to end, so the next tap starts from the ground. A jump still
        // under way would swallow it and leave the count below 40.
        Seconds(0.85f);
    }
    EXPECT_EQ(rope->countJump, 40);
    // Forty jumps are enough to reach the top speed, and exact equality shows that the speed stops
    // there.
    EXPECT_FLOAT_EQ(rope->speedJampRope, JampController::kTopSpeed);
}

TEST_F(TrainingTest, AFallRestartsASecondLaterUnlessTheGameWasLeft) {
    rope->GameStart();
    Seconds(4.1f);
    Seconds(1.5f);  // no jump: the rope catches the pet
    EXPECT_FALSE(rope->isReady);
    // The game is left while the restart is pending and stays off for longer than the one second
    // that restart would take.
    rope->object().SetActive(false);
    Seconds(1.5f);
    rope->object().SetActive(true);
    Frames(1);
    EXPECT_FALSE(rope->isReady);
    // A countdown takes about four seconds here, so one started by a restart that survived would
    // have set isReady by now.
    Seconds(5);
    EXPECT_FALSE(rope->isReady) << "no countdown ran behind the player's back";
}

class TrainingSelectorTest : public PetTest {
protected:
    void SetUp() override {
        // The rope's drawing is an object of its own beside the rope, so switching the rope off
        // does not hide it by itself. The other games are empty objects, since only their active
        // state is looked at.
        StartPet(
            "  - name: Panel\n"
            "    UITrainingPanel: {jampController: /Rope, runController: /Run, panchingController: /Bag,\n"
            "                      ballGameController: /BallGame, ballController: /Ball}\n"
            "  - {name: Rope, JampController: {timerToGame: 3, jampRope: /RopeDrawing}}\n"
            "  - {name: RopeDrawing}\n"
            "  - {name: Run}\n  - {name: Bag}\n  - {name: BallGame}\n  - {name: Ball}\n");
        Frames(1);
        panel = Find("Panel")->GetComponent<UITrainingPanel>();
    }
    // Names come out in the order of this list, not in the order of activation, so the results can
    // be compared as whole strings.
    std::string Active() {
        std::string names;
        for (const char* name : {"Rope", "RopeDrawing", "Run", "Bag", "BallGame", "Ball"})
            if (Find(name)->activeSelf()) names += std::string(names.empty() ? "" : " ") + name;
        return names;
    }
    UITrainingPanel* panel = nullptr;
};

TEST_F(TrainingSelectorTest, ExactlyTheChosenGameRunsAndOpeningOrClosingStopsThemAll) {
    EXPECT_EQ(Active(), "RopeDrawing") << "enabling the panel stopped every game";
    panel->ClickJumpGame();
    EXPECT_EQ(Active(), "Rope RopeDrawing");
    EXPECT_FALSE(Find("Rope")->GetComponent<JampController>()->isReady) << "a countdown started";
    panel->ClickRunGame();
    EXPECT_EQ(Active(), "Run") << "leaving the rope hides its drawing";
    panel->ClickBallGame();
    EXPECT_EQ(Active(), "BallGame Ball");
    panel->ClickPanchingGame();
    EXPECT_EQ(Active(), "Bag");
    panel->object().SetActive(false);
    EXPECT_EQ(Active(), "");
}

}  // namespace
}  // namespace tartlet::testing
