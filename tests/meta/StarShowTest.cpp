/*
 * Puts both chest controllers and the star show on one map and follows a win's stars into the
 * chests. GameResults holds the win in static state, set before the map starts; the show takes it
 * on the first frame and marks it Used, and AddStar then releases the stars one by one. When the
 * map starts again, the used result makes the show hide, and the chests show their full counts.
 */
#include "MetaFixture.h"
#include "board/ui/GameUI.h"
#include "meta/chests/ChestControllers.h"
#include "meta/stars/StarShow.h"
#include "meta/stars/UIRewardAnimator.h"

namespace tartlet::testing {
namespace {

using Stars = MetaTest;

constexpr const char* kMap =
    "  - {name: Level, HappyChestController: {}}\n"
    "  - {name: Star, StarChestController: {}}\n"
    "  - name: Show\n    StarShow: {Star1: S1, Star2: S2, Star3: S3}\n"
    "    children: [{name: S1}, {name: S2}, {name: S3}]\n";

TEST_F(Stars, AWinOfTwoStarsFillsTheStarChestStarByStarAndTheLevelChestASecondLater) {
    GameResults::Set(2);
    GameSave& save = Start(kMap);
    // The 31 already includes the two stars just won, so the chest first shows 31 - 2 = 29. The
    // first AddStar reaches 30, which is one chest, and the second leaves 1 towards the next.
    save.numStars(31);
    save.currentLevel(19);
    save.Switching30Star(true);
    Frames(1);  // the show starts
    auto* show = Find("Show")->GetComponent<StarShow>();
    EXPECT_TRUE(Find("Show/S1")->activeSelf());
    EXPECT_TRUE(Find("Show/S2")->activeSelf());
    EXPECT_FALSE(Find("Show/S3")->activeSelf());
    EXPECT_TRUE(GameResults::Used);
    EXPECT_EQ(StarChestController::inst->CurrentAmount(), 29);
    EXPECT_EQ(StarChestController::inst->ChestCount(), 0);
    EXPECT_EQ(HappyChestController::inst->ChestCount(), 0);
    show->AddStar();
    EXPECT_EQ(StarChestController::inst->ChestCount(), 1) << "29/30 becomes x1";
    show->AddStar();
    show->AddStar();  // a third call past the level's stars adds nothing
    EXPECT_EQ(show->added(), 2);
    EXPECT_EQ(StarChestController::inst->CurrentAmount(), 1);
    Seconds(1.1f);
    EXPECT_EQ(HappyChestController::inst->ChestCount(), 1);

    // The map again without a new win: the show hides and both chests count at once.
    save.Save();
    Start(kMap);
    Frames(1);
    EXPECT_FALSE(Find("Show")->activeSelf());
    EXPECT_EQ(StarChestController::inst->ChestCount(), 1);
    EXPECT_EQ(HappyChestController::inst->ChestCount(), 1);
}

TEST(RewardFly, RollsOnlyTheCoinLines) {
    // The second line has an item but no money, so it adds nothing to the 100.
    std::vector<Reward> lines{Reward{MoneyReward::m100}, Reward{MoneyReward::None, ItemType::Bomb1, 3}};
    EXPECT_EQ(UIRewardAnimator::Coins(lines), 100);
}

}  // namespace
}  // namespace tartlet::testing
