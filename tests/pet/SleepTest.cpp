/*
 * Starts the sleep screen and checks the way into the night and out of it, the arrival of animals,
 * and what a click on a sheep or a wolf does to the pet's sleep. The first test lets the spawner
 * work by itself. The others place animals under the flock directly, so the value met by each
 * click is known.
 */
#include "PetFixture.h"
#include "pet/screens/LambController.h"
#include "pet/screens/LambStart.h"
#include "pet/screens/UISleepPanel.h"

namespace tartlet::testing {
namespace {

// The sleep screen with its spawner, as the map's sleep panel.
const std::string kSleep =
    "  - name: Canvas\n    Canvas: {}\n    UIMap: {sleepPanel: Sleep}\n    children:\n"
    "      - name: Sleep\n        Rect: {size: [1080, 1920]}\n"
    "        UISleepPanel: {night: Night}\n"
    "        children:\n"
    "          - {name: Night, active: false, Rect: {size: [10, 10]}}\n"
    "          - {name: Flock, Rect: {size: [10, 10]}, LambStart: {lamb: pet/Sheep, wolf: pet/Wolf}}\n";

class SleepTest : public PetTest {
protected:
    void SetUp() override {
        StartPet(kSleep);
        panel = Find("Canvas/Sleep")->GetComponent<UISleepPanel>();
        panel->Show();
        Frames(2);
    }
    // Searched afresh on each call, so the result holds the animals present at that moment.
    std::vector<LambController*> Animals() {
        return Find("Canvas/Sleep/Flock")->GetComponentsInChildren<LambController>();
    }
    UISleepPanel* panel = nullptr;
};

TEST_F(SleepTest, TheNightFallsAfterItsTransitionAndAnimalsComeASecondLater) {
    panel->ClickSwitch();
    Seconds(1.4f);
    EXPECT_FALSE(panel->isSleep);
    // The transition ends between 1.4 s and 1.6 s. Had this click restarted it, the pet would
    // still be awake at the next check.
    panel->ClickSwitch();  // ignored mid-way
    Seconds(0.2f);
    EXPECT_TRUE(panel->isSleep);
    EXPECT_TRUE(Animals().empty());
    Seconds(1.1f);
    EXPECT_EQ(Animals().size(), 1u);
    Seconds(3.0f);
    EXPECT_GE(Animals().size(), 3u);
    panel->ClickSwitch();
    Frames(1);
    EXPECT_TRUE(Animals().empty()) << "waking removes them all at once";
}

TEST_F(SleepTest, ASheepCountsUpTo95AndWakesARestedPet) {
    panel->ClickSwitch();
    Seconds(1.6f);
    // A counted sheep adds about ten, so the three clicks meet roughly 85, 95 and 100. The middle
    // one shows that the limit of 95 still counts, and the last one that a value above it wakes
    // the pet instead.
    needs().AddSleep(85, now());
    Frames(1);
    // 85 and a frame's worth of emptying: counted, to 95 or just below
    auto* sheep = engine_->Instantiate("pet/Sheep", Find("Canvas/Sleep/Flock"));
    Frames(1);
    sheep->GetComponent<LambController>()->LambClick();
    Frames(1);
    EXPECT_EQ(Stat("GoodDream"), 1.0f);
    auto* rested = engine_->Instantiate("pet/Sheep", Find("Canvas/Sleep/Flock"));
    Frames(1);
    rested->GetComponent<LambController>()->LambClick();
    EXPECT_EQ(Stat("GoodDream"), 2.0f) << "still at 95 or below";
    Frames(1);  // now at 100
    auto* third = engine_->Instantiate("pet/Sheep", Find("Canvas/Sleep/Flock"));
    Frames(1);
    third->GetComponent<LambController>()->LambClick();
    EXPECT_EQ(Stat("GoodDream"), 2.0f) << "above 95: not counted";
    EXPECT_TRUE(panel->inTransition()) << "it wakes the pet";
}

TEST_F(SleepTest, AWolfCostsSleepButNeverBelowZero) {
    // Only a little sleep is given, so that the wolf's cost reaches the floor of zero.
    needs().AddSleep(5, now());
    Frames(1);
    auto* wolf = engine_->Instantiate("pet/Wolf", Find("Canvas/Sleep/Flock"));
    Frames(1);
    wolf->GetComponent<LambController>()->WolfClick();
    EXPECT_FLOAT_EQ(needs().pointLastSleep(), 0.0f);
}

}  // namespace
}  // namespace tartlet::testing
