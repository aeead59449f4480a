/*
 * Drives the seven-slot daily calendar from the server connection through to the paid reward.
 * SetDay turns a day index and a can-open flag into slot states, StartServerDay takes the day from
 * the save, and Show starts the timed opening. The answer to a claim pays and moves the saved day
 * on, with or without the panel.
 */
#include "PanelFixture.h"
#include "engine/core/Object.h"
#include "meta/daily/DailyPanel.h"
#include "online/GameServer.h"

namespace tartlet::testing {
namespace {

class Daily : public PanelTest {
protected:
    /// The calendar panel beside a game-server component that reads as connected or not.
    DailyPanel& StartDaily(bool connected) {
        StartPanels("      - {name: Server, GameServer: {}}\n      - {use: meta/daily/DailyPanel, name: Daily}\n");
        GameServer::inst->isConnected = connected;
        return *Find("App/Daily")->GetComponent<DailyPanel>();
    }
    static std::vector<DailySlotState> States(const DailyPanel& panel) {
        std::vector<DailySlotState> states;
        for (const auto& slot : panel.Slots) states.push_back(slot->state());
        return states;
    }
};

using S = DailySlotState;

TEST_F(Daily, TheCalendarOpensTodayClosesLaterDaysAndNeedsTheServer) {
    DailyPanel& panel = StartDaily(true);
    ASSERT_EQ(panel.Slots.size(), 7u);
    // Days are counted from 0 but shown from 1, so index 0 reads "1".
    panel.SetDay(0, true);
    EXPECT_TRUE(panel.Initialized);
    EXPECT_EQ(panel.CurrentDayString, "1");
    EXPECT_EQ(States(panel),
              (std::vector{S::CanBeOpen, S::Closed, S::Closed, S::Closed, S::Closed, S::Closed, S::Closed}));
    // With the flag false today counts as taken: slots 0 to 3 are all opened and the claim button
    // has nothing to offer.
    panel.SetDay(3, false);
    EXPECT_EQ(States(panel),
              (std::vector{S::Opened, S::Opened, S::Opened, S::Opened, S::Closed, S::Closed, S::Closed}));
    EXPECT_FALSE(panel.ClaimButton->activeSelf());
    EXPECT_EQ(DailyPanel::DayText(nullptr, 1), "DAY 1");

    // The flag was set by the earlier calls, so an offline SetDay has to clear it, not merely
    // leave it.
    GameServer::inst->isConnected = false;
    panel.SetDay(1, true);
    EXPECT_FALSE(panel.Initialized);
}

TEST_F(Daily, AFullWeekWrapsToDayOneAtTheNextServerDay) {
    DailyPanel& panel = StartDaily(true);
    // 7 is one past the last slot index, 6, so the new day starts again at 0.
    GameSave::inst->dayB(7);
    panel.StartServerDay();
    EXPECT_EQ(GameSave::inst->dayB(), 0);
    EXPECT_EQ(panel.CurrentDay, 0);
    EXPECT_TRUE(panel.CanOpen);
}

TEST_F(Daily, TodaysSlotOpensAtTwoSecondsAndTheClaimShowsAtThreeAndAHalf) {
    DailyPanel& panel = StartDaily(true);
    panel.StartServerDay();
    panel.Show();
    // The steps add up to 1.9, 2.1, 2.6 and 3.6 s after Show: before the opening, during it, after
    // it, and past the claim button's delay.
    Seconds(1.9f);
    EXPECT_EQ(panel.Slots[0]->state(), S::CanBeOpen);
    Seconds(0.2f);
    EXPECT_EQ(panel.Slots[0]->state(), S::Opening);
    Seconds(0.5f);
    EXPECT_EQ(panel.Slots[0]->state(), S::Opened);
    EXPECT_FALSE(panel.ClaimButton->activeSelf());
    Seconds(1);
    EXPECT_TRUE(panel.ClaimButton->activeSelf());
}

TEST_F(Daily, AnAnswerAfterThePanelIsGonePaysOnceAndAdvancesTheDay) {
    DailyPanel& panel = StartDaily(true);
    GameSave& save = *GameSave::inst;
    save.numMoney(800);
    save.dayB(0);
    // The callback is made while the panel lives but runs after it is destroyed, as when a reply
    // comes late. Paying and advancing the day must therefore not depend on the panel behind the
    // Ref.
    auto answer = DailyPanel::ClaimAnswer(Ref<DailyPanel>(&panel), panel.Rewards[0]);
    engine_->Destroy(&panel.object());
    Frames(1);
    answer("{\"day\":\"20000\"}");
    EXPECT_EQ(save.numMoney(), 800 + 100);
    EXPECT_EQ(save.dayB(), 1);
}

}  // namespace
}  // namespace tartlet::testing
