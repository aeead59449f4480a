/*
 * Checks the star tournament's clock, its reward claim and the score boards. The clock and claim
 * tests hand reply texts straight to GameServer, while the board test points the game at a
 * TestServer and waits for answers. TournamentPay loads a scene with GameSave as well, since it
 * measures a claim by the change in the player's money.
 */
#include "../core/CoreFixture.h"
#include "OnlineFixture.h"
#include "core/save/GameSave.h"

namespace tartlet::testing {
namespace {

// The countdown starts at deltatime minus reward_time, here 100 - 40 = 60. As 60 is below
// event_time, the status is Event.
constexpr const char* kRunning =
    R"({"deltatime":100,"reward_time":40,"event_time":3600,"t_id":"7","can_get_reward":"0"})";

TEST_F(OnlineTest, TournamentClockRunsTheEventThenTheRewardOnlyWithAPlace) {
    GameServer& game = AddGameServer();
    for (const std::int64_t place : {std::int64_t{0}, std::int64_t{-1}}) {
        SCOPED_TRACE(place);
        game.starTournamentPosition = place;
        ASSERT_TRUE(game.ApplyTournamentStatus(kRunning));
        EXPECT_EQ(game.tournemrnt_server_time, 60);
        EXPECT_EQ(game.currentStarsTournamentId, "7");
        EXPECT_FALSE(game.canGetReward);
        EXPECT_EQ(game.tournamentStatus, TStatus::Event);
        // The status follows the value a tick finds before lowering it. From 60, 61 ticks find 60
        // down to 0 and leave -1 behind, so only the 62nd can end the event.
        for (int tick = 0; tick < 61; ++tick) game.AddTournamentTimestamp();  // sees 60 .. 0
        EXPECT_EQ(game.tournamentStatus, TStatus::Event);
        game.AddTournamentTimestamp();  // sees -1
        EXPECT_EQ(game.tournamentStatus, place >= 0 ? TStatus::Reward : TStatus::NoEvent);
    }
    // No content and foreign text leave the countdown as it was.
    for (const char* reply : {"", "{}", "not json", "[1]"}) EXPECT_FALSE(game.ApplyTournamentStatus(reply));
    EXPECT_EQ(game.tournemrnt_server_time, -2);

    // deltatime may come as a string or a number. 60 - 0 = 60 is not below the event_time of 50,
    // so no event runs, yet the reward flag is still taken from the same reply.
    ASSERT_TRUE(game.ApplyTournamentStatus(R"({"deltatime":"60","reward_time":0,"event_time":50,"t_id":"8",)"
                                           R"("can_get_reward":"1"})"));
    EXPECT_TRUE(game.canGetReward);
    EXPECT_EQ(game.tournamentStatus, TStatus::NoEvent);  // 60 is not below 50
}

TEST_F(OnlineTest, TournamentClaimPaysTheFirstTenOnceAndKeepsAClaimWithoutAnswer) {
    GameServer& game = AddGameServer();
    TournamentRewards rewards;
    constexpr int kCoins = 500;
    rewards.Rewards.assign(TournamentRewards::kPaidPlaces + 1, TournamentReward{"", true, ItemType{}, kCoins});
    int actions = 0;
    const auto action = [&] { ++actions; };

    struct Case {
        const char* reply;
        int place;
        int actions;
        bool canGetReward;
    };
    // An empty reply or {} is no answer, so the claim stays open for another try. 0 refuses and 1
    // grants; both close the claim, but only a grant runs the action, even for place 10.
    const Case cases[] = {
        {"", 0, 0, true}, {"{}", 0, 0, true}, {"0", 0, 0, false}, {"1", 10, 1, false}, {"1", 0, 1, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reply);
        actions = 0;
        game.canGetReward = true;
        game.ApplyTournamentReward(row.reply, row.place, rewards, action);
        EXPECT_EQ(actions, row.actions);
        EXPECT_EQ(game.canGetReward, row.canGetReward);
    }
}

/// The game's save and a GameServer, on the shipped templates.
class TournamentPay : public CoreTest {};

TEST_F(TournamentPay, AGrantedClaimPaysTheCoinsOfItsOwnPlaceAndNothingBeyondTheTen) {
    LoadScene("Pay",
              "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
              "      - use: core/GameSave\n      - {name: Server, GameServer: {}}\n");
    ASSERT_TRUE(GameSave::inst && GameServer::inst);
    GameServer& game = *GameServer::inst;
    TournamentRewards rewards;
    // Each place pays a different sum, so a shifted place shows.
    for (int place = 0; place <= TournamentRewards::kPaidPlaces; ++place) {
        // Place 0 pays 100 and place 9 pays 1000. The place at kPaidPlaces has an entry too, so
        // only the limit can hold its coins back, not a list that is too short.
        rewards.Rewards.push_back(TournamentReward{"", true, ItemType{}, 100 * (place + 1)});
    }
    struct Case {
        const char* reply;
        int place;
        int paid;
    };
    for (const Case& row : {Case{"1", 0, 100}, Case{"1", 9, 1000}, Case{"1", TournamentRewards::kPaidPlaces, 0},
                            Case{"0", 2, 0}, Case{"", 2, 0}}) {
        SCOPED_TRACE(row.place);
        const int before = GameSave::inst->numMoney();
        game.ApplyTournamentReward(row.reply, row.place, rewards, {});
        EXPECT_EQ(GameSave::inst->numMoney() - before, row.paid);
    }
}

TEST_F(OnlineTest, BoardsAnswerWithScoresAndSums) {
    TestServer server;
    PointAt(server);
    GameServer& game = AddGameServer();
    ASSERT_TRUE(Step([&] { return game.isConnected; }));
    game.SetScore(12);
    ASSERT_TRUE(Step([&] { return LoggedContaining("JSON response"); }));

    std::vector<protocol::ScoreRecord> records;
    game.PlayerListByScore([&](const auto& list) { records = list; });
    ASSERT_TRUE(Step([&] { return !records.empty(); }));
    EXPECT_EQ(records.front().OwnerId, game.userId);
    EXPECT_EQ(records.front().Score, 12);

    std::string sum;
    game.LeaderboardSumm(game.leaderboardPlayerId, [&](const std::string& text) { sum = text; });
    ASSERT_TRUE(Step([&] { return !sum.empty(); }));
    EXPECT_EQ(sum, "12");
    // The wait below ends as soon as sum is not empty, so the old answer must go first or it would
    // pass for the new one.
    sum.clear();
    game.LeaderboardSumm("nobody_helps", [&](const std::string& text) { sum = text; });
    ASSERT_TRUE(Step([&] { return !sum.empty(); }));
    EXPECT_EQ(sum, "0");

    // No tournament: nothing is asked.
    game.currentStarsTournamentId = "-1";
    bool listed = false;
    game.StarTournamentListByScore([&](const auto&) { listed = true; });
    // There is no answer to wait for, so a fixed run of steps gives an unwanted request time to
    // call back.
    Run(10, kStep);
    EXPECT_FALSE(listed);
}

}  // namespace
}  // namespace tartlet::testing
