// The star tournament's badge: timer, place and "Finished" from the server's state.
#include "PanelFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "meta/stars/StarsTournamentMiniView.h"
#include "online/GameServer.h"

namespace tartlet::testing {
namespace {

using TournamentBadge = PanelTest;

TEST(TournamentClock, HoursRunPastADay) {
    EXPECT_EQ(StarsTournamentMiniView::Clock(0), "00:00:00");
    // Each part is padded to two digits, and 11045 seconds split into 3 hours, 4 minutes and 5
    // seconds. Hours are not carried into days, so 100 hours simply take a third digit, and a
    // negative time reads as zero.
    EXPECT_EQ(StarsTournamentMiniView::Clock(3 * 3600 + 4 * 60 + 5), "03:04:05");
    EXPECT_EQ(StarsTournamentMiniView::Clock(100 * 3600 + 59), "100:00:59");
    EXPECT_EQ(StarsTournamentMiniView::Clock(-7), "00:00:00");
}

TEST_F(TournamentBadge, ShowsTimeAndPlaceWhileItRunsAndFinishedAfter) {
    StartPanels(
        "      - {name: Server, GameServer: {}}\n"
        "      - {use: meta/stars/TournamentBadge, name: Badge}\n");
    auto& badge = *Find("App/Badge")->GetComponent<StarsTournamentMiniView>();
    GameServer& server = *GameServer::inst;
    Frames(1);
    EXPECT_FALSE(badge.View->activeSelf());
    EXPECT_FALSE(badge.PositionLabel->object().parent()->activeSelf());

    // The test only writes the server's fields and raises no event: the badge picks them up within
    // the next frame.
    server.tournamentStatus = TStatus::Event;
    server.tournemrnt_server_time = 2 * 3600 + 61;
    server.starTournamentPosition = 4;
    Frames(1);
    EXPECT_TRUE(badge.View->activeSelf());
    EXPECT_EQ(badge.TimeLabel->text(), "02:01:01");
    EXPECT_EQ(badge.PositionLabel->text(), "5");  // shown from 1
    EXPECT_TRUE(badge.PositionLabel->object().parent()->activeSelf());

    server.tournamentStatus = TStatus::Reward;
    // Places count from 0, so 4 is shown as "5". A place of -1 means none: the label is emptied
    // instead of showing "0", and its parent is hidden with it.
    server.starTournamentPosition = -1;
    Frames(1);
    EXPECT_TRUE(badge.View->activeSelf());
    EXPECT_EQ(badge.TimeLabel->text(), "Finished");
    EXPECT_EQ(badge.PositionLabel->text(), "");
    EXPECT_FALSE(badge.PositionLabel->object().parent()->activeSelf());
}

}  // namespace
}  // namespace tartlet::testing
