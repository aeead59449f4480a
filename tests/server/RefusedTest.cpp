// Requests the server must refuse, each through the real client, and that the refusal harms no
// other connection.
#include "ServerFixture.h"

using namespace tartlet;
using namespace tartlet::testing;

namespace {

// One row of the table. `owner` is the player who created `group`, and `stranger` has not joined
// it. The attempt returns Outcome<Ok> so that operations with different answer types fit one
// signature.
struct Refusal {
    const char* what;
    ErrorCode expected;
    std::function<Outcome<Ok>(TestServer&, Player& owner, Player& stranger, const std::string& group)> attempt;
};

// Drops the typed value but keeps whether there was one, and copies the error. An operation that
// ended with neither gives a result with neither; Code() then returns Internal, which no row
// expects, so a missing answer can't pass for a refusal.
Outcome<Ok> AsEmpty(const auto& outcome) {
    Outcome<Ok> result;
    result.error = outcome.error;
    if (outcome.value) result.value = Ok{};
    return result;
}

const protocol::StorageKey kSave{"myapp9", "saves", "savegame"};

std::vector<Refusal> Refusals() {
    return {
        {"wrong key", ErrorCode::BadKey,
         [](TestServer& server, Player&, Player&, const std::string&) {
             // Options() returns a copy, so only this client gets the wrong key. The port and
             // certificate stay right, which leaves the key as the reason to refuse.
             auto options = server.Options();
             options.serverKey = "wrong";
             RealtimeClient client(options);
             return AsEmpty(Await<RealtimeSession>(
                 client, [&](auto d, auto f) { client.Authenticate(RealtimeAuth::Device("x"), d, f); }));
         }},
        {"bad social token", ErrorCode::BadToken,
         [](TestServer& server, Player&, Player&, const std::string&) {
             RealtimeClient client(server.Options());
             return AsEmpty(Await<RealtimeSession>(client, [&](auto d, auto f) {
                 // The token is signed with the secret the test server was given and has an hour
                 // to run, so it is the id it carries that has to be refused.
                 client.Authenticate(RealtimeAuth::Social(StandInToken("not-an-account")), d, f);
             }));
         }},
        {"request before a session", ErrorCode::NotConnected,
         [](TestServer& server, Player&, Player&, const std::string&) {
             // Needs a new client that has neither registered nor connected; a Player won't do, as
             // its constructor does both.
             RealtimeClient client(server.Options());
             return AsEmpty(Await<protocol::User>(client, [&](auto d, auto f) { client.FetchSelf(d, f); }));
         }},
        {"another player's save", ErrorCode::Forbidden,
         [](TestServer&, Player& owner, Player& stranger, const std::string&) {
             return AsEmpty(Await<std::vector<protocol::StorageObject>>(
                 stranger.client, [&](auto d, auto f) { stranger.client.ReadStorage(kSave, owner.id, d, f); }));
         }},
        {"non-member joins the chat", ErrorCode::Forbidden,
         [](TestServer&, Player&, Player& stranger, const std::string& group) {
             return AsEmpty(Await<protocol::ChatChannel>(
                 stranger.client, [&](auto d, auto f) { stranger.client.JoinChat(group, d, f); }));
         }},
        {"non-member reads the history", ErrorCode::Forbidden,
         [](TestServer&, Player&, Player& stranger, const std::string& group) {
             return AsEmpty(Await<std::vector<protocol::ChatMessage>>(
                 stranger.client, [&](auto d, auto f) { stranger.client.ChatHistory(group, 10, false, d, f); }));
         }},
        {"non-member writes to the topic", ErrorCode::Forbidden,
         [](TestServer&, Player&, Player& stranger, const std::string& group) {
             return AsEmpty(Await<protocol::ChatAck>(stranger.client, [&](auto d, auto f) {
                 stranger.client.SendChat("group." + group, R"({"groupName":"hi"})", d, f);
             }));
         }},
        {"kick without the right", ErrorCode::Forbidden,
         [](TestServer&, Player& owner, Player& stranger, const std::string& group) {
             return AwaitEmpty(stranger.client,
                               [&](auto d, auto f) { stranger.client.KickFromGroup(group, owner.id, d, f); });
         }},
        {"second daily claim", ErrorCode::AlreadyDone,
         [](TestServer&, Player& owner, Player&, const std::string&) {
             // The first claim only prepares the state for the second, so its outcome is dropped.
             // Both have to come from the same player.
             owner.Call("apply_dayly_reward", R"({"cell":0})");
             return AsEmpty(owner.Call("apply_dayly_reward", R"({"cell":0})"));
         }},
        {"oversized save", ErrorCode::TooLarge,
         [](TestServer&, Player& owner, Player&, const std::string&) {
             // 307,200 letters and two quotes make 307,202 bytes of valid JSON, so the size and
             // not the syntax is what gets refused.
             std::string big = "\"" + std::string(300 * 1024, 'x') + "\"";
             return AsEmpty(Await<std::vector<protocol::StorageAck>>(owner.client, [&](auto d, auto f) {
                 owner.client.WriteStorage(kSave, {{protocol::StorageOpKind::Replace, "/big", big}}, d, f);
             }));
         }},
        {"oversized message", ErrorCode::TooLarge,
         [](TestServer&, Player& owner, Player&, const std::string&) {
             return AsEmpty(owner.Call("analytics", std::string(100 * 1024, ' ')));
         }},
    };
}

}  // namespace

// The rows run in table order against one server and the same two players, so what a row changes,
// such as the daily claim, is still there for the rows after it. The bystander takes no part in
// them; its connection stays open throughout and is checked at the end.
TEST(ServerRefusals, EachIsRefusedAndTheOthersCarryOn) {
    TestServer server;
    Player owner(server, "dev-owner");
    Player stranger(server, "dev-stranger");
    Player bystander(server, "dev-bystander");
    const std::string group = owner.MakeGroup("Private Kitchen");
    // MakeGroup sends groupIsPrivate as false whatever the group is called, so this join is
    // expected to succeed.
    ASSERT_TRUE(AwaitEmpty(bystander.client, [&](auto d, auto f) { bystander.client.JoinGroup(group, d, f); }).value);
    for (const auto& refusal : Refusals()) {
        auto outcome = refusal.attempt(server, owner, stranger, group);
        EXPECT_FALSE(outcome.value) << refusal.what;
        EXPECT_EQ(outcome.Code(), refusal.expected) << refusal.what;
    }
    // Nothing above touched another connection.
    EXPECT_TRUE(bystander.Seen(bystander.disconnects).empty());
    // An empty disconnect list could also mean that a loss has not been noticed yet; a full
    // request and answer shows that the connection still works.
    EXPECT_TRUE(
        Await<protocol::User>(bystander.client, [&](auto d, auto f) { bystander.client.FetchSelf(d, f); }).value);
}
