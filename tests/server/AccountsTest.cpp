/*
 * Runs account requests from clients against a TestServer: register, log in, restore a session
 * from its token, connect, rename, and link a social token. Await and AwaitEmpty take a lambda
 * that starts one request with its done and failed callbacks, and give back an outcome with the
 * value or the error. Register or Authenticate yields a session, and Connect uses that session
 * before requests such as FetchSelf are made. Where the login itself is not under test, Player
 * supplies a client that is ready for requests.
 */
#include "ServerFixture.h"

using namespace tartlet;
using namespace tartlet::testing;

namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

}  // namespace

TEST(ServerAccounts, DeviceLoginRegistersOnceAndSessionsRestoreOffline) {
    TestServer server;
    RealtimeClient client(server.Options());
    // Authenticate does not create an account: a device seen for the first time gets UserNotFound,
    // and only the separate Register below makes the user.
    auto unknown = Await<RealtimeSession>(
        client, [&](auto done, auto failed) { client.Authenticate(RealtimeAuth::Device("dev-1"), done, failed); });
    ASSERT_TRUE(unknown.error);
    EXPECT_EQ(unknown.error->code, ErrorCode::UserNotFound);
    EXPECT_EQ(static_cast<int>(unknown.error->code), 6);

    auto made = Await<RealtimeSession>(
        client, [&](auto done, auto failed) { client.Register(RealtimeAuth::Device("dev-1"), done, failed); });
    ASSERT_TRUE(made.value);
    EXPECT_TRUE(made.value->created);
    auto again = Await<RealtimeSession>(
        client, [&](auto done, auto failed) { client.Authenticate(RealtimeAuth::Device("dev-1"), done, failed); });
    ASSERT_TRUE(again.value);
    EXPECT_EQ(again.value->userId, made.value->userId);
    // A second login gives a new token for the same user, so sessions are matched by user id and
    // not by token.
    EXPECT_NE(again.value->token, made.value->token);

    // Readable offline: user id and a 30-day expiry come from the token text alone.
    auto restored = RealtimeSession::Restore(made.value->token);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->userId, made.value->userId);
    // 29 and 31 days lie a day to either side of the 30-day expiry, so the moments that pass
    // between registering and this check cannot change the result.
    EXPECT_FALSE(restored->HasExpired(server.Clock().NowMs() + 29 * kDayMs));
    EXPECT_TRUE(restored->HasExpired(server.Clock().NowMs() + 31 * kDayMs));
    EXPECT_FALSE(RealtimeSession::Restore("not a token"));

    auto connected = Await<bool>(client, [&](auto done, auto) { client.Connect(*restored, done); });
    EXPECT_EQ(connected.value, std::optional<bool>(true));
    auto self = Await<protocol::User>(client, [&](auto done, auto failed) { client.FetchSelf(done, failed); });
    ASSERT_TRUE(self.value);
    EXPECT_EQ(self.value->Id, made.value->userId);
    EXPECT_EQ(self.value->Fullname, "");  // an empty name brings up the name panel
    EXPECT_FALSE(self.value->Handle.empty());
}

TEST(ServerAccounts, TokensExpireOnTheServerClockAndForgedOnesAreRefused) {
    TestServer server;
    Player player(server, "dev-expiry");
    RealtimeClient other(server.Options());
    auto forged = player.session;
    // Swaps the last character for a different one: 'a' becomes 'b', and anything else becomes
    // 'a'. The length stays the same, and the change is made on a copy, so player.session still
    // works below.
    forged.token.back() = forged.token.back() == 'a' ? 'b' : 'a';
    // Connect answers through done alone, with true or false. Comparing with optional(false) tells
    // a refusal from no answer at all, which would leave the optional empty.
    EXPECT_EQ(Await<bool>(other, [&](auto done, auto) { other.Connect(forged, done); }).value, std::optional(false));
    EXPECT_EQ(Await<bool>(other, [&](auto done, auto) { other.Connect(player.session, done); }).value,
              std::optional(true));  // one account on two connections

    // One millisecond past the expiry in the session. Freezing the server clock there spares the
    // test a 30-day wait.
    server.Clock().Freeze(player.session.expiresAtMs + 1);
    RealtimeClient late(server.Options());
    EXPECT_EQ(Await<bool>(late, [&](auto done, auto) { late.Connect(player.session, done); }).value,
              std::optional(false));
}

TEST(ServerAccounts, UsersAreFetchedOnceEachAndRenamed) {
    TestServer server;
    Player ann(server, "dev-ann");
    Player bob(server, "dev-bob");
    auto renamed =
        AwaitEmpty(ann.client, [&](auto done, auto failed) { ann.client.UpdateSelf("Ann", "US", done, failed); });
    EXPECT_TRUE(renamed.value);
    auto tooLong = AwaitEmpty(
        ann.client, [&](auto done, auto failed) { ann.client.UpdateSelf(std::string(41, 'x'), "US", done, failed); });
    EXPECT_EQ(tooLong.Code(), ErrorCode::TooLarge);

    auto users = Await<std::vector<protocol::User>>(bob.client, [&](auto done, auto failed) {
        // Four ids go in and two users come out: the repeated ann is given once, "nobody" is left
        // out without an error, and the order is that of first mention.
        bob.client.FetchUsers({ann.id, ann.id, "nobody", bob.id}, done, failed);
    });
    ASSERT_TRUE(users.value);
    ASSERT_EQ(users.value->size(), 2u);
    EXPECT_EQ((*users.value)[0].Fullname, "Ann");
    EXPECT_EQ((*users.value)[1].Id, bob.id);
}

TEST(ServerAccounts, SocialTokensLogInLinkAndAreTakenOnce) {
    TestServer server;
    Player device(server, "dev-social");
    auto linked = AwaitEmpty(device.client,
                             [&](auto done, auto failed) { device.client.Link(StandInToken("100001"), done, failed); });
    EXPECT_TRUE(linked.value);

    RealtimeClient phone(server.Options());
    auto social = Await<RealtimeSession>(phone, [&](auto done, auto failed) {
        // The phone has never registered. The linked token alone leads it to the account made by
        // the device.
        phone.Authenticate(RealtimeAuth::Social(StandInToken("100001")), done, failed);
    });
    ASSERT_TRUE(social.value);
    EXPECT_EQ(social.value->userId, device.id);

    Player other(server, "dev-other");
    auto taken = AwaitEmpty(other.client,
                            [&](auto done, auto failed) { other.client.Link(StandInToken("100001"), done, failed); });
    EXPECT_EQ(taken.Code(), ErrorCode::AlreadyExists);
    auto unknown =
        AwaitEmpty(other.client, [&](auto done, auto failed) { other.client.Link(StandInToken("999"), done, failed); });
    EXPECT_EQ(unknown.Code(), ErrorCode::BadToken);

    // 100002 is linked to no one, so it is missing from the answer instead of appearing with an
    // empty id.
    auto ids = other.Call("get_ids_witch_facebook_ids", R"({"s":["100001","100002"]})");
    ASSERT_TRUE(ids.value);
    EXPECT_EQ(*ids.value, R"([{"id":")" + device.id + R"(","facebook_id":"100001"}])");
}

TEST(ServerAccounts, SocialTokensNeedTheStandInSetting) {
    // With this setting at "0", the token that the test above could link is refused even for a new
    // account.
    TestServer server({{"social_standin", "0"}});
    RealtimeClient client(server.Options());
    auto refused = Await<RealtimeSession>(client, [&](auto done, auto failed) {
        client.Register(RealtimeAuth::Social(StandInToken("100001")), done, failed);
    });
    EXPECT_EQ(refused.Code(), ErrorCode::BadToken);
}
