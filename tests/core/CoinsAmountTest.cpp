// The counting label reaches its target whichever way it counts.
#include "CoreFixture.h"

#include "core/text/CoinsAmount.h"
#include "engine/ui/Text.h"

namespace tartlet::testing {
namespace {

// With speed 2 each step takes 2/30, a fifteenth, of what is left: 100 gives 6.67.
constexpr float kThirtyFps = 1.0f / 30.0f;

/// Frames of 1/30 s until the count stops or `limit` frames have passed; the number of frames.
int CountFrames(int from, int to, int limit = 200) {
    // The limit turns a count that stalls short of its target into a result of 200, which fails
    // the callers' checks instead of hanging the test.
    int frames = 0;
    for (int shown = from; shown != to && frames < limit; ++frames) shown = CoinsAmount::Step(shown, to, kThirtyFps, 2);
    return frames;
}

class CountingLabel : public CoreTest {};

TEST_F(CountingLabel, StepsTakeTheRestTimesTimeAndSpeedAwayFromZero) {
    EXPECT_EQ(CoinsAmount::Step(0, 100, kThirtyFps, 2), 7) << "6.67 rounds up";
    EXPECT_EQ(CoinsAmount::Step(100, 0, kThirtyFps, 2), 93) << "-6.67 rounds down";
    // The rest of 2 gives only 0.13, yet rounding away from zero still moves the count by 1;
    // without that it would stall here.
    EXPECT_EQ(CoinsAmount::Step(98, 100, kThirtyFps, 2), 99);
    EXPECT_EQ(CoinsAmount::Step(99, 100, kThirtyFps, 2), 100) << "within one and a half steps it snaps";
    EXPECT_EQ(CoinsAmount::Step(1, 0, kThirtyFps, 2), 0);
    EXPECT_EQ(CoinsAmount::Step(0, 100, 0, 2), 0) << "a paused frame moves nothing";
    EXPECT_LT(CountFrames(0, 100), 200);
    EXPECT_LT(CountFrames(100, 0), 200) << "a falling count reaches its target";
    EXPECT_LT(CountFrames(5000, 4990), 200);
}

TEST_F(CountingLabel, TheLabelFollowsTheCountAndStops) {
    LoadScene("Map", "objects:\n  - {name: Coins, Text: {text: '0'}, CoinsAmount: {label: ., amount: 100}}\n");
    auto& coins = *Find("Coins")->GetComponent<CoinsAmount>();
    auto& label = *Find("Coins")->GetComponent<Text>();
    for (int frame = 0; frame < 300 && coins.currentAmount() != 100; ++frame) Frames(1);
    EXPECT_EQ(label.text(), "100");
    // A new target below the shown amount makes the same label count down from 100.
    coins.amount = 40;
    for (int frame = 0; frame < 300 && coins.currentAmount() != 40; ++frame) Frames(1);
    EXPECT_EQ(label.text(), "40");
    // Further frames show that the count rests on its target and does not swing past it.
    Frames(3);
    EXPECT_EQ(coins.currentAmount(), 40);
}

}  // namespace
}  // namespace tartlet::testing
