/*
 * Checks group chat and the help requests sent through it, as several players see them. Clan sets
 * up the group, Enter brings a player into the chat and returns the channel, and the channel's Id
 * is the topic that Say sends to. What the server pushes collects in each player's chats,
 * presences and notices, read through Seen and Count. Pushes arrive in their own time, so the
 * tests wait for them with WaitUntil before looking at their contents.
 */
#include "ServerFixture.h"

#include <algorithm>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

// A group of three: ann creates it, bob and cid join. Joining the group does not enter its chat,
// so a player counts as present only after Enter. The chat tests use this to keep cid a member who
// is not there.
struct Clan {
    explicit Clan(TestServer& server) : ann(server, "dev-ann"), bob(server, "dev-bob"), cid(server, "dev-cid") {
        group = ann.MakeGroup("Chatters");
        for (Player* p : {&bob, &cid}) {
            // EXPECT and not ASSERT, because the fatal checks of GoogleTest cannot be used in a
            // constructor.
            EXPECT_TRUE(AwaitEmpty(p->client, [&](auto d, auto f) { p->client.JoinGroup(group, d, f); }).value);
        }
    }
    // A failure gives a default channel, which then shows up in the checks on presences.
    protocol::ChatChannel Enter(Player& p) {
        auto channel = Await<protocol::ChatChannel>(p.client, [&](auto d, auto f) { p.client.JoinChat(group, d, f); });
        return channel.value.value_or(protocol::ChatChannel{});
    }
    Outcome<protocol::ChatAck> Say(Player& p, const std::string& topic, const std::string& data) {
        return Await<protocol::ChatAck>(p.client, [&](auto d, auto f) { p.client.SendChat(topic, data, d, f); });
    }
    Player ann, bob, cid;
    std::string group;
};

std::size_t ChatsOfType(Player& p, protocol::ChatMessageType type) {
    std::size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& m : p.Seen(p.chats)) count += m.Type == type;
    return count;
}

}  // namespace

TEST(ServerChat, PresenceMessagesAndHistory) {
    TestServer server;
    Clan clan(server);
    auto first = clan.Enter(clan.ann);
    ASSERT_EQ(first.presences.size(), 1u);  // self included
    EXPECT_EQ(first.presences[0].UserId, clan.ann.id);
    auto second = clan.Enter(clan.bob);
    EXPECT_EQ(second.presences.size(), 2u);
    EXPECT_EQ(clan.Enter(clan.bob).presences.size(), 2u);  // joining again changes nothing
    EXPECT_TRUE(WaitUntil([&] { return clan.ann.Count(clan.ann.presences) == 1; }));
    // The first presence ann receives is about bob, so she is not told of her own arrival.
    EXPECT_EQ(clan.ann.Seen(clan.ann.presences)[0].joins[0].UserId, clan.bob.id);

    auto ack = clan.Say(clan.bob, first.Id, R"({"groupName":"hello"})");
    ASSERT_TRUE(ack.value);
    for (Player* p : {&clan.ann, &clan.bob}) {  // everyone present, sender too
        EXPECT_TRUE(WaitUntil([&] { return ChatsOfType(*p, protocol::ChatMessageType::Chat) == 1; }));
        auto m = p->Seen(p->chats).back();
        // The acknowledgement carries the same id as the pushed message, so a sender can recognise
        // its own text when it comes back.
        EXPECT_EQ(m.MessageId, ack.value->MessageId);
        EXPECT_EQ(m.UserId, clan.bob.id);
        EXPECT_EQ(m.Data, R"({"groupName":"hello"})");
        EXPECT_EQ(m.Topic, first.Id);
    }
    EXPECT_EQ(ChatsOfType(clan.cid, protocol::ChatMessageType::Chat), 0u);  // a member not present
    // A string is valid JSON, but message data has to be an object.
    EXPECT_EQ(clan.Say(clan.bob, first.Id, R"("just text")").Code(), ErrorCode::BadRequest);
    EXPECT_EQ(clan.Say(clan.bob, first.Id, R"({"groupName":")" + std::string(3000, 'x') + "\"}").Code(),
              ErrorCode::TooLarge);

    // Together with "hello" this makes twelve chat messages, m0 to m10 being the last eleven. A
    // limit of ten therefore returns m10 down to m1 and drops m0 and "hello". Cid may read them
    // although he has not entered the chat.
    for (int i = 0; i < 11; ++i) clan.Say(clan.ann, first.Id, R"({"groupName":"m)" + std::to_string(i) + "\"}");
    auto history = Await<std::vector<protocol::ChatMessage>>(
        clan.cid.client, [&](auto d, auto f) { clan.cid.client.ChatHistory(clan.group, 10, false, d, f); });
    ASSERT_TRUE(history.value);
    ASSERT_EQ(history.value->size(), 10u);
    EXPECT_EQ(history.value->front().Data, R"({"groupName":"m10"})");  // newest first
    EXPECT_EQ(history.value->back().Data, R"({"groupName":"m1"})");

    // Presence ends with the connection.
    clan.bob.client.Disconnect();
    EXPECT_TRUE(WaitUntil([&] {
        auto seen = clan.ann.Seen(clan.ann.presences);
        // The emptiness checks must come first: back() and leaves[0] are undefined on an empty
        // list, and the last presence may still be one about a join.
        return !seen.empty() && !seen.back().leaves.empty() && seen.back().leaves[0].UserId == clan.bob.id;
    }));
    EXPECT_TRUE(WaitUntil([&] { return clan.bob.Count(clan.bob.disconnects) == 1; }));
}

TEST(ServerChat, HelpRequestsCountAnswersOnceEachUpToFive) {
    TestServer server;
    Clan clan(server);
    auto topic = clan.Enter(clan.ann).Id;
    clan.Enter(clan.bob);
    // The sender fills in a count and a helper himself. The server must ignore both: the first
    // answer below brings the count to 1 and not 4, and "forged" is missing from the stored data.
    auto asked = clan.Say(clan.ann, topic, R"({"help":3, "helpers":["forged"]})");
    ASSERT_TRUE(asked.value);
    const std::string id = asked.value->MessageId;
    const std::string answer = R"({"id":")" + id + "\"}";

    EXPECT_EQ(clan.ann.Call("set_helps", answer).Code(), ErrorCode::Forbidden);  // own request
    ASSERT_TRUE(clan.bob.Call("set_helps", answer).value);
    EXPECT_EQ(clan.bob.Call("set_helps", answer).Code(), ErrorCode::AlreadyDone);  // repeated
    Player outsider(server, "dev-out");
    EXPECT_EQ(outsider.Call("set_helps", answer).Code(), ErrorCode::Forbidden);

    // Everyone in the group hears the new count; the asker gets a life from the helper.
    auto progress = [&](Player& p) {
        for (const auto& n : p.Seen(p.notices)) {
            // Stops at the first notice 102, the one with count 1. Later answers do not change
            // what this returns.
            if (n.Code == 102) return n.Content;
        }
        return std::string();
    };
    EXPECT_TRUE(WaitUntil([&] { return !progress(clan.cid).empty(); }));
    // Cid neither asked, answered nor entered the chat; being in the group is enough to be told.
    EXPECT_EQ(progress(clan.cid), R"({"message_id":")" + id + R"(","help":1})");
    auto notices = Await<std::vector<protocol::Notice>>(
        clan.ann.client, [&](auto d, auto f) { clan.ann.client.ListNotices(100, d, f); });
    ASSERT_TRUE(notices.value);
    ASSERT_EQ(notices.value->size(), 1u);  // 102 is never stored
    EXPECT_EQ((*notices.value)[0].Code, 103);
    EXPECT_EQ((*notices.value)[0].SenderId, clan.bob.id);
    // A stored notice stays in the list until its owner removes it by id.
    ASSERT_TRUE(AwaitEmpty(clan.ann.client, [&](auto d, auto f) {
                    clan.ann.client.RemoveNotices({(*notices.value)[0].Id}, d, f);
                }).value);
    auto after = Await<std::vector<protocol::Notice>>(clan.ann.client,
                                                      [&](auto d, auto f) { clan.ann.client.ListNotices(100, d, f); });
    ASSERT_TRUE(after.value);
    EXPECT_TRUE(after.value->empty());

    // The stored request started at zero and keeps its helpers; four more answers fill it.
    for (int i = 0; i < 4; ++i) {
        // Each answer needs a new player, since one player counts once. The helper is destroyed at
        // the end of each round, but his answer stays counted: 1 + 4 = 5.
        Player helper(server, "dev-helper-" + std::to_string(i));
        ASSERT_TRUE(
            AwaitEmpty(helper.client, [&](auto d, auto f) { helper.client.JoinGroup(clan.group, d, f); }).value);
        ASSERT_TRUE(helper.Call("set_helps", answer).value) << i;
    }
    // Cid has not answered before, so here AlreadyDone means that the request is full and not that
    // he repeated himself.
    EXPECT_EQ(clan.cid.Call("set_helps", answer).Code(), ErrorCode::AlreadyDone);  // the sixth
    // Joins came after the request, so look it up by id.
    auto history = Await<std::vector<protocol::ChatMessage>>(
        clan.cid.client, [&](auto d, auto f) { clan.cid.client.ChatHistory(clan.group, 20, false, d, f); });
    ASSERT_TRUE(history.value);
    auto request =
        std::find_if(history.value->begin(), history.value->end(), [&](const auto& m) { return m.MessageId == id; });
    ASSERT_NE(request, history.value->end());
    EXPECT_NE(request->Data.find(R"("help":5)"), std::string::npos);
    EXPECT_NE(request->Data.find(clan.bob.id), std::string::npos);
    EXPECT_EQ(request->Data.find("forged"), std::string::npos);

    auto board = Await<std::vector<protocol::ScoreRecord>>(clan.ann.client, [&](auto d, auto f) {
        // The limit of 0 does not mean no records: all five helpers, bob and the four new ones,
        // come back.
        clan.ann.client.ListBoard({clan.group + "_helps", 0, false, {}, "", ""}, d, f);
    });
    ASSERT_TRUE(board.value);
    EXPECT_EQ(board.value->size(), 5u);
}
