/*
 * Checks the named server calls, above all those whose answer depends on the server clock: the
 * tournament, the crowns and the daily reward. These tests freeze the clock at chosen points
 * instead of waiting, and short settings keep the cycles easy to work out by hand. Call sends JSON
 * text and gives text back, so most answers are compared as strings. What one call stores changes
 * the answer to the next, so the order of calls and clock moves within a test matters.
 */
#include "ServerFixture.h"

#include <fstream>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kCallsDayMs = 24LL * 3600 * kSecond;

// Cycle of 100 s pause, 50 s event, 30 s reward, starting at epoch 0 (the settings below).
constexpr std::int64_t kCycle = 180;
// The pause, event and reward lengths must add up to kCycle, 100 + 50 + 30 = 180, or the start
// times worked out below no longer fall on a cycle boundary. The crown cycle is 600 + 400 = 1000
// s.
const std::map<std::string, std::string> kShortTournament = {{"t_pause_s", "100"},
                                                             {"t_event_s", "50"},
                                                             {"t_reward_s", "30"},
                                                             {"crown_event_s", "600"},
                                                             {"crown_pause_s", "400"}};

}  // namespace

TEST(ServerCalls, TournamentRunsPauseEventRewardAndPaysOnce) {
    TestServer server(kShortTournament);
    // This is the start of cycle number 1000 counted from the epoch, which is why the answers and
    // the board name below carry the id 1000.
    const std::int64_t start = 1000 * kCycle * kSecond;  // a cycle boundary
    server.Clock().Freeze(start + 10 * kSecond);         // in the pause
    Player ann(server, "dev-ann");
    Player bob(server, "dev-bob");

    auto status = ann.Call("get_t_status", "{}");
    ASSERT_TRUE(status.value);
    // deltatime is the time left until the cycle ends: 180 - 10 = 170. Taking off the 30 s of
    // reward gives the client clock of the remarks below: 60 - 30 = 30 in the event, 20 - 30 = -10
    // in the reward.
    EXPECT_EQ(*status.value,
              R"({"deltatime":170,"reward_time":30,"event_time":50,"t_id":"1000","can_get_reward":"0"})");
    EXPECT_EQ(ann.Call("set_t_stars", R"({"score":3})").Code(), ErrorCode::NotAllowedNow);

    server.Clock().Freeze(start + 120 * kSecond);  // in the event: client clock 30
    ASSERT_TRUE(ann.Call("set_t_stars", R"({"score":3})").value);
    ASSERT_TRUE(ann.Call("set_t_stars", R"({"score":2})").value);  // stars add up
    // Scores of 3 and 2 were taken, so it is the amount that is refused here and not the moment.
    // The total stays 5.
    EXPECT_EQ(ann.Call("set_t_stars", R"({"score":4})").Code(), ErrorCode::BadRequest);
    // A claim made too early is answered with "0" and is not an error.
    EXPECT_EQ(ann.Call("reward_t_stars", "{}").value, std::optional<std::string>("0"));

    server.Clock().Freeze(start + 160 * kSecond);  // in the reward: client clock -10
    status = ann.Call("get_t_status", "{}");
    ASSERT_TRUE(status.value);
    EXPECT_EQ(*status.value, R"({"deltatime":20,"reward_time":30,"event_time":50,"t_id":"1000","can_get_reward":"1"})");
    auto board = Await<std::vector<protocol::ScoreRecord>>(
        ann.client, [&](auto d, auto f) { ann.client.ListBoard({"star_l_1000", 100, false, {}, "", ""}, d, f); });
    ASSERT_TRUE(board.value);
    ASSERT_EQ(board.value->size(), 1u);
    EXPECT_EQ((*board.value)[0].Score, 5);
    EXPECT_NE(bob.Call("get_t_status", "{}").value->find(R"("can_get_reward":"0")"), std::string::npos);  // no place
    EXPECT_EQ(bob.Call("reward_t_stars", "{}").value, std::optional<std::string>("0"));
    // The first claim pays and the second gives "0". The status then drops its flag, although the
    // reward phase is still running.
    EXPECT_EQ(ann.Call("reward_t_stars", "{}").value, std::optional<std::string>("1"));
    EXPECT_EQ(ann.Call("reward_t_stars", "{}").value, std::optional<std::string>("0"));
    EXPECT_NE(ann.Call("get_t_status", "{}").value->find(R"("can_get_reward":"0")"), std::string::npos);
}

TEST(ServerCalls, CrownsAndTheDailyRewardFollowTheClock) {
    TestServer server(kShortTournament);
    const std::int64_t cycleStart = 5000 * kSecond * 1000;  // a multiple of the 1000 s crown cycle
    server.Clock().Freeze(cycleStart + 100 * kSecond);
    Player ann(server, "dev-ann");
    // 100 s into a 600 s event leaves 500 s. At 700 s the event is over and the answer is "0".
    EXPECT_EQ(ann.Call("get_corons", "{}").value, std::optional<std::string>("500"));
    server.Clock().Freeze(cycleStart + 700 * kSecond);
    EXPECT_EQ(ann.Call("get_corons", "{}").value, std::optional<std::string>("0"));

    const std::int64_t day = 20000 * kCallsDayMs;
    server.Clock().Freeze(day + 10 * kSecond);
    EXPECT_EQ(ann.Call("get_dayly_reward", "{}").value, std::optional<std::string>("1"));
    EXPECT_TRUE(ann.Call("apply_dayly_reward", R"({"cell":3})").value);
    EXPECT_EQ(ann.Call("get_dayly_reward", "{}").value, std::optional<std::string>("0"));
    // Choosing another cell does not open a second claim on the same day.
    EXPECT_EQ(ann.Call("apply_dayly_reward", R"({"cell":4})").Code(), ErrorCode::AlreadyDone);
    // Midnight comes ten seconds short of 24 hours after the claim, so the reward goes by calendar
    // day and not by time elapsed.
    server.Clock().Freeze(day + kCallsDayMs);  // the next UTC day
    EXPECT_EQ(ann.Call("get_dayly_reward", "{}").value, std::optional<std::string>("1"));
}

TEST(ServerCalls, TwoClaimsSentTogetherPayOnce) {
    TestServer server;
    Player ann(server, "dev-ann");
    RealtimeClient second(server.Options());
    ASSERT_EQ(Await<bool>(second, [&](auto d, auto) { second.Connect(ann.session, d); }).value, std::optional(true));
    int paid = 0, refused = 0;
    auto count = [&](const std::string&) { ++paid; };
    auto refuse = [&](const RealtimeError&) { ++refused; };
    // Both claims are sent before either client is polled, so neither waits for the other's
    // answer. Which one wins is left open, so only the totals are checked.
    ann.client.Call("apply_dayly_reward", R"({"cell":1})", count, refuse);
    second.Call("apply_dayly_reward", R"({"cell":2})", count, refuse);
    ASSERT_TRUE(WaitUntil([&] {
        ann.client.Poll();
        second.Poll();
        return paid + refused == 2;
    }));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refused, 1);
}

TEST(ServerCalls, AnalyticsAreAppendedAndUnknownCallsRefused) {
    TestServer server;
    Player ann(server, "dev-ann");
    EXPECT_EQ(ann.Call("analytics", R"({"level":3,"eventName":"level_up","v":"3"})").value,
              std::optional<std::string>("{}"));
    // The file is read as soon as the call is answered, so the server must have written the line
    // before it replied.
    std::ifstream log(server.Dir() / "analytics.log");
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find(R"("eventName":"level_up")"), std::string::npos);
    // The request does not contain the user id, so the server adds it to the line.
    EXPECT_NE(line.find(ann.id), std::string::npos);
    EXPECT_EQ(ann.Call("no_such_call", "{}").Code(), ErrorCode::UnknownType);
    EXPECT_EQ(ann.Call("set_score", "not json").Code(), ErrorCode::BadRequest);
    // A float no integer can hold is refused before any reader converts it.
    EXPECT_EQ(ann.Call("set_score", R"({"score":1e30})").Code(), ErrorCode::BadRequest);
}
