/*
 * Walks the knitting track from its start to its last reward, with the row of steps that shows it.
 * StartKnit switches the track on, and each LevelCompleted moves it one step and returns a reward
 * or nothing. Progress sits in static members and is kept in the preferences, from which
 * LoadProgress reads it back.
 */
#include "MetaFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/knitting/KnittingController.h"
#include "meta/lives/UnlimitedLifesController.h"

namespace tartlet::testing {
namespace {

using Knitting = MetaTest;

// The shipped table: 1 hour at step 3, 2 at step 6, 4 at step 10, which ends the track.
constexpr const char* kTrack = "  - {name: Knit, KnittingController: {Rewards: meta/KnitRewards}}\n";

TEST_F(Knitting, RewardsComeAtTheirStepsAndTheLastEndsTheTrack) {
    GameSave& save = Start(kTrack);
    KnittingController& knit = *KnittingController::inst;
    EXPECT_FALSE(knit.LevelCompleted()) << "not started: nothing counts";
    KnittingController::StartKnit();
    EXPECT_FALSE(knit.LevelCompleted());
    EXPECT_FALSE(knit.LevelCompleted());
    // The third win reaches the first reward, one hour of unlimited lives, which is granted by the
    // call itself: the save's end time is already 3600 s ahead.
    auto third = knit.LevelCompleted();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Label(), "InfiniteLives x1");
    EXPECT_TRUE(UnlimitedLifesController::IsUnlimited());
    EXPECT_NEAR(save.unlimEndTime().SecondsSince(engine_->clock().Now()), 3600, 1);
    // Steps 4 and 5 return nothing, and step 6 returns the two-hour reward.
    for (int step = 4; step < 6; ++step) EXPECT_FALSE(knit.LevelCompleted());
    EXPECT_EQ(knit.LevelCompleted()->Count, 2);
    for (int step = 7; step < 10; ++step) EXPECT_FALSE(knit.LevelCompleted());
    // Step 10 still returns its reward although the same call ends the track and resets the
    // progress to 0.
    ASSERT_TRUE(knit.LevelCompleted());
    EXPECT_FALSE(KnittingController::KnitActive);
    EXPECT_EQ(KnittingController::KnitProgres, 0);
    EXPECT_FALSE(knit.LevelCompleted());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs_.GetInt("KnitActive", -1), 0);
}

TEST_F(Knitting, AnEmptyTableEndsAtOnceAndShowsNoSteps) {
    Start(
        "  - {name: Knit, KnittingController: {}}\n"
        "  - {name: Row, UIKnitProgress: {RiceTemplate: meta/knitting/KnitStep}}\n");
    KnittingController::StartKnit();
    Frames(1);  // the row starts: an empty table has no last entry to read
    EXPECT_TRUE(Find("Row")->children().empty());
    EXPECT_FALSE(KnittingController::inst->LevelCompleted());
    EXPECT_FALSE(KnittingController::KnitActive);
}

TEST_F(Knitting, TheRowDimsTheStepsDoneAndMarksTheGifts) {
    // The preferences are filled before Start so that the controller finds a running track when it
    // loads.
    prefs_.SetInt("KnitActive", 1);
    prefs_.SetInt("KnitProgres", 3);
    Start(std::string(kTrack) + "  - {name: Row, UIKnitProgress: {RiceTemplate: meta/knitting/KnitStep}}\n");
    Frames(1);
    const auto& steps = Find("Row")->children();
    // Steps run from 0 to the last reward's step, 10, which makes 11. With progress 3, steps 0 to
    // 3 are dimmed to 0.25.
    ASSERT_EQ(steps.size(), 11u);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_FLOAT_EQ(steps[i]->GetComponent<CanvasGroup>()->alpha(), i <= 3 ? 0.25f : 1.0f) << i;
        EXPECT_EQ(steps[i]->Find("GiftIcon")->activeSelf(), i == 3 || i == 6 || i == 10) << i;
    }
    prefs_.SetInt("KnitActive", 2);
    KnittingController::inst->LoadProgress();
    EXPECT_FALSE(KnittingController::KnitActive) << "only 1 means running";
}

}  // namespace
}  // namespace tartlet::testing
