/*
 * Checks how progress turns into chests and chests into money. SetCount divides the progress by
 * the chest's step, subtracts the chests already received and updates the label; SubstractChest
 * then pays one chest into the save and hands over to the panel, which is clicked through its
 * steps. The received counts live in the save, so the tests set them before SetCount. The choice
 * of a reward pack is checked apart, without a scene.
 */
#include "MetaFixture.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestControllers.h"

namespace tartlet::testing {
namespace {

using Chests = MetaTest;

constexpr const char* kChests =
    "  - {name: Level, Text: {}, HappyChestController: {FierstRewards: "
    "[{Pack: [{money: m200, count: 5}]}, {Pack: [{money: m10}, {money: m10}]}], SmallRewards: [{Pack: [{money: "
    "m50}]}]}}\n"
    "  - {name: Star, Text: {}, StarChestController: {}}\n"
    "  - {name: Panel, ChestPanelController: {}}\n";

TEST_F(Chests, TheLevelChestFillsEveryTwentyLevels) {
    GameSave& save = Start(kChests);
    Frames(1);
    auto* chest = HappyChestController::inst.get();
    chest->CountLabel = Find("Level")->GetComponent<Text>();
    struct Row {
        int reached, received, ready, goal;
    };
    // The goal is the next multiple of 20 above the level reached: at 40 with one chest received,
    // 40 / 20 - 1 = 1 is ready and the label says 60.
    for (Row row : {Row{19, 0, 0, 20}, Row{20, 0, 1, 40}, Row{40, 1, 1, 60}}) {
        save.recievedHappyChests(row.received);
        chest->SetCount(row.reached);
        EXPECT_EQ(chest->ChestCount(), row.ready) << row.reached;
        EXPECT_EQ(Find("Level")->GetComponent<Text>()->text(), "Level " + std::to_string(row.goal));
    }
}

TEST_F(Chests, TheStarChestLiftsABehindTotalOnceThenCountsPlainly) {
    GameSave& save = Start(kChests);
    Frames(1);
    auto* chest = StarChestController::inst.get();
    chest->CountLabel = Find("Star")->GetComponent<Text>();
    save.Switching30Star(false);
    // Three received chests stand for 90 stars, so 50 is behind; the lifted total of 110 holds
    // three full thirties, and 3 - 3 leaves none ready.
    save.numStars(50);
    save.recievedStarChests(3);
    chest->SetCount(50);
    EXPECT_EQ(save.numStars(), 110);
    EXPECT_EQ(chest->ChestCount(), 0);
    save.recievedStarChests(0);
    // 59 stars make one full thirty with 29 left over, which the label shows.
    chest->SetCount(59);
    EXPECT_EQ(chest->ChestCount(), 1);
    EXPECT_EQ(Find("Star")->GetComponent<Text>()->text(), "29/30");
}

TEST_F(Chests, AChestPaysAtOnceOnceAndACoinLineIgnoresItsCount) {
    GameSave& save = Start(kChests);
    Frames(1);
    save.numMoney(800);
    save.recievedHappyChests(0);
    auto* chest = HappyChestController::inst.get();
    chest->SetCount(40);
    ASSERT_EQ(chest->ChestCount(), 2);
    chest->SubstractChest();
    chest->SubstractChest();  // within 0.3 s, and the panel is busy anyway
    EXPECT_EQ(save.numMoney(), 1000) << "m200 pays 200 whatever its count";
    EXPECT_EQ(save.recievedHappyChests(), 1);
    EXPECT_EQ(chest->ChestCount(), 1);
    auto* panel = ChestPanelController::inst.get();
    EXPECT_EQ(panel->step(), ChestPanelController::ChestStep::Showed);
    panel->Clicked();
    // The opening lasts about five seconds: a click at 4.9 s is dropped, one at 5.1 s closes the
    // panel.
    Seconds(4.9f);
    panel->Clicked();  // still opening: nothing
    EXPECT_EQ(panel->step(), ChestPanelController::ChestStep::Opening);
    Seconds(0.2f);
    panel->Clicked();
    EXPECT_EQ(panel->step(), ChestPanelController::ChestStep::None);
    EXPECT_FALSE(chest->opening());
    // The second chest: a pack of two lines shows no icons but still pays.
    Seconds(0.4f);
    chest->SubstractChest();
    EXPECT_EQ(save.numMoney(), 1020);
}

TEST(ChestRewards, TheSixthLevelChestDrawsFromThePoolOrFallsBackToTheFirstPack) {
    HappyChestController chest;
    chest.FierstRewards.resize(5);
    chest.FierstRewards[0].Pack = {Reward{MoneyReward::m10}};
    chest.FierstRewards[4].Pack = {Reward{MoneyReward::m500}};
    chest.SmallRewards = {RewardPack{{Reward{MoneyReward::m50}}}, RewardPack{{Reward{MoneyReward::m100}}}};
    EXPECT_EQ(chest.ChooseRewards(4, 0.5f, 0)->front().money, MoneyReward::m500);
    // Five first packs cover 0 to 4, so 5 goes on to the roll: 0.95 falls back to the first pack,
    // while 0.5 takes entry 1 of the pool.
    EXPECT_EQ(chest.ChooseRewards(5, 0.95f, 1)->front().money, MoneyReward::m10);
    EXPECT_EQ(chest.ChooseRewards(5, 0.5f, 1)->front().money, MoneyReward::m100);
    EXPECT_EQ(MoneyOf(MoneyReward::m200), 200);
    EXPECT_EQ(MoneyOf(static_cast<MoneyReward>(9)), 0);
}

}  // namespace
}  // namespace tartlet::testing
