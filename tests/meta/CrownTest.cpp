/*
 * Plays a crown streak through on the simulated clock, then checks the panel's target and the
 * clock text without a scene. A streak begins with a length in seconds, counts wins while it runs
 * and ends by a loss or by its time. The tests change it through the instance the scene text
 * creates, so Start comes before that pointer is used, and read most of its state through static
 * calls.
 */
#include "MetaFixture.h"
#include "meta/crown/CrownController.h"

namespace tartlet::testing {
namespace {

using Crowns = MetaTest;

TEST_F(Crowns, AStreakCountsWinsEndsOnALossAndAGrantKeepsTheCrowns) {
    Start("  - {name: Crowns, CrownController: {InitCrownCurrent: 0}}\n");
    CrownController& crowns = *CrownController::inst;
    crowns.BeginIfNotRunning(48 * 3600);
    EXPECT_TRUE(CrownController::Running());
    EXPECT_EQ(CrownController::Crowns(), 0);
    EXPECT_NEAR(CrownController::SecondsLeft(*engine_), 48 * 3600, 1) << "the end is kept to the second";
    crowns.AddCrown();
    crowns.AddCrown();
    crowns.BeginIfNotRunning(3600);  // a second grant moves the end only
    EXPECT_EQ(CrownController::Crowns(), 2);
    EXPECT_NEAR(CrownController::SecondsLeft(*engine_), 3600, 1);
    crowns.FailCrowns();
    EXPECT_FALSE(CrownController::Running());
    EXPECT_EQ(CrownController::Crowns(), 0);
    crowns.AddCrown();  // outside a streak: nothing
    EXPECT_EQ(CrownController::Crowns(), 0);
}

TEST_F(Crowns, TheStreakEndsWithinASecondOfItsTime) {
    Start("  - {name: Crowns, CrownController: {}}\n");
    CrownController::inst->BeginCrowns(5);
    Seconds(3);
    EXPECT_TRUE(CrownController::Running());
    // 5.5 s have now passed of a 5 s streak, inside the one second of slack.
    Seconds(2.5f);
    EXPECT_FALSE(CrownController::Running());
}

TEST(CrownPanel, ProgressStartsFromTheCrownsWon) {
    struct Row {
        int count;
        bool animated;
        int to;
    };
    // Counts 0 to 2 are their own target with Animated false. Outside that range Animated is true:
    // -1 stays -1 and 7 is capped at 2.
    for (Row row : {Row{-1, true, -1}, Row{0, false, 0}, Row{1, false, 1}, Row{2, false, 2}, Row{7, true, 2}}) {
        UICrownPanel panel;
        panel.Animate(row.count);
        EXPECT_EQ(panel.Animated, row.animated) << row.count;
        EXPECT_EQ(panel.AnimateTo, row.to) << row.count;
    }
    // The half second is dropped, not rounded up to 16.
    EXPECT_EQ(CrownController::Clock(2 * 3600 + 30 * 60 + 15.5), "02:30:15");
    EXPECT_EQ(CrownController::Clock(48 * 3600 - 1), "47:59:59") << "hours are not wrapped at a day";
}

}  // namespace
}  // namespace tartlet::testing
