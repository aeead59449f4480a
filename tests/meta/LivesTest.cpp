/*
 * Checks buying lives, unlimited time and the texts and draws around them. RefillLives looks at
 * the lives and the coins in the save before it charges, and reports which case it met. Unlimited
 * time is an end time in the save that is compared with the engine's clock, so the tests move that
 * clock instead of waiting.
 */
#include "MetaFixture.h"
#include "meta/lives/LivesLabels.h"
#include "meta/lives/LivesPanels.h"
#include "meta/lives/UnlimitedLifesController.h"

namespace tartlet::testing {
namespace {

using Lives = MetaTest;

TEST_F(Lives, ARefillFillsTheLivesOnceAndChargesNothingWhenFullOrShort) {
    GameSave& save = Start();
    save.numLife(0);
    save.numMoney(800);
    EXPECT_EQ(RefillLives("no_more_lives"), RefillResult::Bought);
    // A refill costs 9 coins, 800 less 791. The 8 coins further down are therefore one short.
    EXPECT_EQ(save.numMoney(), 791);
    EXPECT_EQ(save.numLife(), 5);
    // A second tap during the hide clip reaches the same button with the lives already full.
    EXPECT_EQ(RefillLives("no_more_lives"), RefillResult::AlreadyFull);
    EXPECT_EQ(save.numMoney(), 791);

    save.numLife(0);
    save.numMoney(8);
    EXPECT_EQ(RefillLives("get_more_lives"), RefillResult::NotEnoughCoins);
    EXPECT_EQ(save.numMoney(), 8);
    EXPECT_EQ(save.numLife(), 0);
}

TEST_F(Lives, UnlimitedTimeExtendsARunningWindowAndEndsOnTime) {
    GameSave& save = Start();
    EXPECT_FALSE(UnlimitedLifesController::IsUnlimited());
    DateTime start = engine_->clock().Now();
    // The amounts are minutes: 480 is 8 h and 1440 is 24 h. The second is added to the running
    // end, not to the present, so the total is 32 h from the start; counted from the present it
    // would be 25 h.
    UnlimitedLifesController::AddUnlimitedTime(480);
    engine_->clock() = Clock::Simulated(start.AddSeconds(3600));
    UnlimitedLifesController::AddUnlimitedTime(1440);
    // The save keeps the end as text to the second.
    EXPECT_NEAR(save.unlimEndTime().SecondsSince(start), 32 * 3600, 1);
    EXPECT_TRUE(UnlimitedLifesController::IsUnlimited());
    save.numLife(0);
    // An open window lets the player in with no lives at all.
    EXPECT_TRUE(save.canPlay());
    engine_->clock() = Clock::Simulated(start.AddSeconds(32 * 3600 + 1));
    EXPECT_FALSE(UnlimitedLifesController::IsUnlimited());
    EXPECT_FALSE(save.canPlay());
}

TEST(LivesLabels, CountdownsRead) {
    struct Row {
        double seconds;
        const char* unlimited;
    };
    // From an hour up the text is hours and minutes, below that minutes and seconds. The first
    // part is not padded, and a negative time gives an empty text.
    for (Row row :
         {Row{31 * 3600 + 20 * 60, "31:20"}, Row{45 * 60 + 30, "45:30"}, Row{2 * 3600 + 5 * 60, "2:05"}, Row{-1, ""}}) {
        EXPECT_EQ(UIUnlimitedTime::Left(row.seconds), row.unlimited) << row.seconds;
    }
    EXPECT_EQ(UIGotLifeTime::MinutesSeconds(3 * 60 + 7), "3:07");
}

TEST(LivesPopups, FreeCoinsAreAMultipleOfTenFromTenToForty) {
    // The fixed seed makes the 200 draws the same on each run.
    Random random;
    random.Seed(7);
    for (int i = 0; i < 200; ++i) {
        int coins = UIGotRewardPanel::DrawCoins(random);
        EXPECT_EQ(coins % 10, 0);
        EXPECT_GE(coins, 10);
        EXPECT_LE(coins, 40);
    }
}

}  // namespace
}  // namespace tartlet::testing
