/*
 * Checks how a timed feast is switched on and off and how views follow it. The activator compares
 * the engine's clock with its window as frames run and sets the controller's current feast, which
 * raises OnFeastChanged and picks the goal sprites. A view swaps its pictures and objects when the
 * feast changes and puts them back when it ends. The first test moves the clock by replacing it,
 * the second sets the feast directly.
 */
#include "MetaFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "meta/feast/FeastController.h"

namespace tartlet::testing {
namespace {

using Feast = MetaTest;

// 2026-06-01 12:00:00 UTC, the fixture's clock.
constexpr std::int64_t kNow = 1780315200;

TEST_F(Feast, TheWindowIsExclusiveAndLeavesAnotherFeastAlone) {
    Start("      - {name: Feast, FeastController: {}, HalloweenActivator: {StartTime: " + std::to_string(kNow) +
          ", EndTime: " + std::to_string(kNow + 60) + "}}\n");
    FeastController& feast = *FeastController::inst;
    int changes = 0;
    feast.OnFeastChanged.Add([&](FeastType) { ++changes; });
    Frames(2);
    EXPECT_EQ(feast.Current(), FeastType::None);  // the start second is not yet inside
    EXPECT_EQ(FeastController::GoalSprite("t_matchBrick"), "t_matchBrick");
    // 30 s into the 60 s window, well clear of both edges.
    engine_->clock() = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 0, 30));
    Frames(2);
    EXPECT_EQ(feast.Current(), FeastType::Helloween);
    EXPECT_EQ(FeastController::GoalSprite("t_matchBrick"), "t_matchPumpkin");
    EXPECT_EQ(changes, 1);  // set again each frame, raised once
    engine_->clock() = Clock::Simulated(DateTime::FromParts(2026, 6, 1, 12, 1, 0));
    Frames(1);
    EXPECT_EQ(feast.Current(), FeastType::None);  // the end second is already outside
    // The clock is still past the window here. The two frames give the activator its chance to
    // clear a feast it did not set, which it must not take.
    feast.Current(FeastType::BlackFriday);
    Frames(2);
    EXPECT_EQ(feast.Current(), FeastType::BlackFriday);
}

TEST_F(Feast, AViewSwapsOnlyThePairsItHasAndRestoresTheRest) {
    Start(
        "      - {name: Feast, FeastController: {}}\n"
        "      - name: View\n"
        "        FeastView: {Targets: [A, B], FeastIcons: [kit/icon_gem], EnableObjects: [Hat]}\n"
        "        children:\n"
        "          - {name: A, Image: {sprite: kit/icon_coin}}\n"
        "          - {name: B, Image: {sprite: kit/icon_heart}}\n"
        "          - {name: Hat, active: false}\n");
    // There are two targets but one icon. A at index 0 has a partner and is swapped, while B at
    // index 1 has none and keeps its heart.
    FeastController::inst->TestHelloween();
    auto sprite = [&](const char* name) {
        return Find(std::string("App/View/") + name)->GetComponent<Image>()->sprite().name;
    };
    EXPECT_EQ(sprite("A"), "kit/icon_gem");
    EXPECT_EQ(sprite("B"), "kit/icon_heart");
    EXPECT_TRUE(Find("App/View/Hat")->activeSelf());
    // A's coin is named only in the scene text, so the view must have remembered it before the
    // swap.
    FeastController::inst->TestNone();
    EXPECT_EQ(sprite("A"), "kit/icon_coin");
    EXPECT_FALSE(Find("App/View/Hat")->activeSelf());
}

}  // namespace
}  // namespace tartlet::testing
