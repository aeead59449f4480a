/*
 * Takes GameServer through its life: registration, restart, reconnect, offline start, the clock
 * watchdog, calls with replies, and the analytics payload. A connected test creates its TestServer
 * first, points the settings at it, adds the game server and then steps frames until isConnected
 * turns true. The preferences outlive DestroyGameServer, and the restart test relies on that to
 * find the same account. Waits go through Step, which runs frames until its condition holds or
 * time runs out, while Run plays a fixed number of frames to cover a known stretch of game time.
 */
#include "OnlineFixture.h"

namespace tartlet::testing {
namespace {

// Long frames cover much game time in few steps: 85 of them make 8.5 s and 250 make 25 s.
constexpr float kSlowStep = 0.1f;  // the engine's longest frame
const std::string kDeviceKey = "nk.id_v38";

TEST_F(OnlineTest, FirstStartRegistersConnectsAndFetchesSelf) {
    TestServer server;
    PointAt(server);
    GameServer& game = AddGameServer();
    ASSERT_TRUE(Step([&] { return game.isConnected; }));

    EXPECT_EQ(GameServer::inst.get(), &game);
    ASSERT_NE(game.currentSession(), nullptr);
    EXPECT_TRUE(game.currentSession()->created);
    EXPECT_EQ(game.userId, game.currentSession()->userId);
    EXPECT_TRUE(game.userName.empty());  // a new account has no name yet
    EXPECT_EQ(prefs_.GetString(kDeviceKey, ""), device_.id + "_v38");
    EXPECT_FALSE(prefs_.GetString("nk.session", "").empty());
    EXPECT_FALSE(LoggedContaining(prefs_.GetString("nk.session", "")));  // the token never reaches the log

    // The account is keyed by the device id with the suffix twice.
    Player other(server, "other-device");
    auto same = Await<RealtimeSession>(other.client, [&](auto done, auto failed) {
        // For a device id "abc" the preferences hold "abc_v38", while the account answers to
        // "abc_v38_v38". A second client logging in with that id must get the same user id.
        other.client.Authenticate(RealtimeAuth::Device(device_.id + "_v38_v38"), done, failed);
    });
    ASSERT_TRUE(same.value.has_value());
    EXPECT_EQ(same.value->userId, game.userId);

    // The country may still be missing when isConnected turns true, so it gets its own wait.
    ASSERT_TRUE(Step([&] { return game.countryCode == "US"; }));
    EXPECT_EQ(game.Country, ISO3166::FromAlpha2("US")->Name());
}

TEST_F(OnlineTest, RestartLogsInToTheSameAccountAndReconnectUsesTheStoredSession) {
    TestServer server;
    PointAt(server);
    // A copy, because the game server it is read from is destroyed before the comparison. The
    // inner scope keeps the old reference from being used afterwards.
    std::string firstId;
    {
        GameServer& game = AddGameServer();
        ASSERT_TRUE(Step([&] { return game.isConnected; }));
        firstId = game.userId;
        DestroyGameServer();
    }
    EXPECT_FALSE(GameServer::inst);

    GameServer& game = AddGameServer();
    ASSERT_TRUE(Step([&] { return game.isConnected; }));
    EXPECT_EQ(game.userId, firstId);
    EXPECT_FALSE(game.currentSession()->created);

    // A lost connection comes back through the stored token, not a new login.
    CountDisconnects(game);
    game.realtime()->Disconnect();
    // The loss is awaited before the return. Waiting for isConnected alone could succeed at once
    // on the old connection, before the disconnect was noticed.
    ASSERT_TRUE(Step([&] { return disconnects_ == 1; }));
    EXPECT_FALSE(game.isConnected);
    ASSERT_TRUE(Step([&] { return game.isConnected; }));
    EXPECT_TRUE(Logged("Connect RestoreSessionAndConnect"));
    EXPECT_FALSE(Logged("Session is empty"));
    EXPECT_EQ(game.userId, firstId);
}

TEST_F(OnlineTest, ExpiredStoredTokenFallsBackToDeviceLogin) {
    TestServer server;
    PointAt(server);
    GameServer& game = AddGameServer();
    ASSERT_TRUE(Step([&] { return game.isConnected; }));
    const std::string id = game.userId;

    // Only the token is spoiled and the stored device id stays, so the fallback login lands on the
    // same account. Text that is no token at all takes the same path as an expired one.
    prefs_.SetString("nk.session", "not a token");
    CountDisconnects(game);
    game.realtime()->Disconnect();
    ASSERT_TRUE(Step([&] { return disconnects_ == 1 && game.isConnected; }));
    EXPECT_TRUE(Logged("Session HasExpired"));
    EXPECT_EQ(game.userId, id);
}

// The two failures are separate: webOnline says whether the internet probe gets an answer,
// serverUp whether the game server is running.
struct OfflineCase {
    const char* name;
    bool webOnline;
    bool serverUp;
};

TEST_F(OnlineTest, OfflineStartNeitherConnectsNorHangs) {
    for (OfflineCase c : {OfflineCase{"no internet", false, true}, OfflineCase{"server down", true, false}}) {
        SCOPED_TRACE(c.name);
        TestServer server;
        // Read while the server still runs, so that in the second case the game is pointed at a
        // port where the server has stopped.
        const std::uint16_t port = server.Port();
        PointAt(port, server.Dir() / "cert.pem");
        if (!c.serverUp) server.Stop();
        web_.online = c.webOnline;
        web_.gets = 0;

        GameServer& game = AddGameServer();
        const auto started = std::chrono::steady_clock::now();
        // 25 s of game time: the loop probes every second offline, retries a login every 10 s.
        Step([] { return false; }, kSlowStep, std::chrono::milliseconds(6000));
        // The Step above is bounded by real time and may play few frames on a slow machine. These
        // 250 frames guarantee the 25 s by themselves.
        Run(250, kSlowStep);
        // A login or probe that blocked inside a frame would show here: Step takes 6 s of real
        // time, which leaves about 9 s for the 250 frames.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
        EXPECT_FALSE(game.isConnected);
        EXPECT_TRUE(game.userId.empty());
        if (!c.webOnline) {
            EXPECT_TRUE(Logged("No Internet!"));
            EXPECT_FALSE(Logged("Connect Login"));  // no login is tried while the probe fails
            // One probe a second over at least 25 s gives about 25, so 20 leaves some slack.
            EXPECT_GE(web_.gets, 20);
        } else {
            EXPECT_TRUE(Logged("Connect Login"));
        }
        DestroyGameServer();
        {
            // Each case must judge only its own log lines. They are cleared after the game server
            // is gone, so its closing lines go as well, and under the lock that guards lines_.
            std::lock_guard lock(logMutex_);
            lines_.clear();
        }
    }
    web_.online = true;
}

TEST_F(OnlineTest, WatchdogDisconnectsOnAStalledServerClock) {
    TestServer server;
    // With the server's clock frozen, the game's own time runs ahead by as much as is played, and
    // that lead is what the watchdog measures.
    server.Clock().Freeze(server.Clock().NowMs());
    PointAt(server);
    GameServer& game = AddGameServer();
    ASSERT_TRUE(Step([&] { return game.isConnected && game.IsInvoking("TimeControll"); }));
    CountDisconnects(game);

    Run(85, kSlowStep);  // the first check, at 8 s, sees a lead of at most 8000 ms
    // A disconnect would need real time to come back from the network, and one more frame to be
    // delivered. Without this pause a wrong one could go unseen by the check below.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Run(1, kStep);
    EXPECT_EQ(disconnects_, 0);
    EXPECT_TRUE(game.isConnected);

    // Together with the earlier frames this makes about 16.6 s, just past the second check.
    Run(80, kSlowStep);  // the second, at 16 s, disconnects
    ASSERT_TRUE(Step([&] { return disconnects_ == 1; }));
    EXPECT_TRUE(LoggedContaining("TimeControll time is: "));
    ASSERT_TRUE(Step([&] { return game.isConnected; }));  // and the new loop connects again
}

TEST_F(OnlineTest, CallsAnswerOnTheMainThreadAndALateReplyIsHarmless) {
    TestServer server;
    PointAt(server);
    GameServer& game = AddGameServer();
    ASSERT_TRUE(Step([&] { return game.isConnected; }));

    std::optional<std::string> due;
    game.GetDaylyReward([&](const std::string& reply) { due = reply; });
    ASSERT_TRUE(Step([&] { return due.has_value(); }));
    EXPECT_EQ(*due, "1");

    bool stored = false;
    game.SendToStorageDictionary({{"coins", "12"}, {"levels", R"([1,2])"}}, [&] { stored = true; });
    ASSERT_TRUE(Step([&] { return stored; }));
    EXPECT_NE(game.version, "*");

    std::optional<protocol::Error> refused;
    // The success callback is empty, so a call wrongly accepted shows up as a timed-out wait.
    game.CallFunction("no_such_call", "{}", [](const std::string&) {}, [&](const protocol::Error& e) { refused = e; });
    ASSERT_TRUE(Step([&] { return refused.has_value(); }));

    bool late = false;
    game.CallFunction("get_dayly_reward", "{}", [&](const std::string&) { late = true; });
    // The request leaves first: a client destroyed while its request is still being posted to
    // its network thread is a fault of its own, left to the client.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    DestroyGameServer();
    // Half a second of frames gives the reply time to arrive after its owner is gone. The flag is
    // a local of the test, so a wrong callback would be seen rather than write to dead memory.
    Step([] { return false; }, kStep, std::chrono::milliseconds(500));
    EXPECT_FALSE(late);
    EXPECT_FALSE(GameServer::inst);
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet::testing

namespace tartlet::testing {
namespace {

TEST_F(OnlineTest, TheAnalyticsRelayKeepsWholeNumbersRoundedFloatsAndTextsThenItsOwnMembers) {
    // Building the payload needs no connection, so the test sets only the key and fills in userId
    // by hand.
    settings_.Set("gameServer.key", kTestKey);
    GameServer& game = AddGameServer();
    game.userId = "u1";
    // Halves round to the even neighbour: 2.5f becomes 2 and 3.5f becomes 4. The 64-bit integer,
    // the double and the boolean are dropped, and the caller's own eventName gives way to the name
    // of the event.
    const AnaliticsData data{{"level", 12}, {"half", 2.5f}, {"more", 3.5f}, {"name", std::string("x")},
                             {"big", 5LL},  {"ratio", 0.5}, {"flag", true}, {"eventName", std::string("no")}};
    EXPECT_EQ(game.AnalyticsPayload("LevelTry", data),
              R"({"level":12,"half":2,"more":4,"name":"x","eventName":"LevelTry","userId":"u1","v":"3",)"
              R"("country":"USA","t":"store","platform":"Linux"})");
    EXPECT_EQ(game.AnalyticsPayload("e", {}),
              R"({"eventName":"e","userId":"u1","v":"3","country":"USA","t":"store","platform":"Linux"})");
}

}  // namespace
}  // namespace tartlet::testing
