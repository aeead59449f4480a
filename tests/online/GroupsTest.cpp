/*
 * Checks the group, chat and help calls of GameServer against a TestServer, and the readers that
 * turn group and chat text into values. Most tests start from Connected, and those that need an
 * own group call Found, which founds one and fetches it into myGroup. Member, chat, edit and help
 * calls depend on that group being set. Answers come back through callbacks or OnMessage while
 * frames run, so tests set a flag or fill a variable and step until it changes. A second Player
 * acts as another account for joining and removing.
 */
#include "OnlineFixture.h"
#include "online/GroupData.h"

#include <nlohmann/json.hpp>

namespace tartlet::testing {
namespace {

// Also the minimum level expected of the group that Player::MakeGroup creates, so changing it here
// alone breaks the search test.
constexpr int kLevel = 50;

class GroupsTest : public OnlineTest {
protected:
    // Uses EXPECT because the fatal ASSERT macros only work in functions returning void. After a
    // failed connect the test therefore goes on with an unconnected game.
    GameServer& Connected(TestServer& server) {
        PointAt(server);
        GameServer& game = AddGameServer();
        EXPECT_TRUE(Step([&] { return game.isConnected; }));
        return game;
    }

    /// Founds a group as the game and waits until it is the own group.
    void Found(GameServer& game, const std::string& name) {
        // An empty optional means no answer yet, which keeps a refusal (false) apart from a
        // timeout.
        std::optional<bool> made;
        game.SendNewGroup(name, "4", "ours", true, kLevel, [&](bool ok) { made = ok; });
        ASSERT_TRUE(Step([&] { return made.has_value(); }));
        ASSERT_TRUE(*made);
        bool fetched = false;
        game.GetMyGroup([&](const auto&) { fetched = true; });
        ASSERT_TRUE(Step([&] { return fetched; }));
        // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(game.myGroup.has_value());
    }
};

TEST_F(GroupsTest, GroupFormSendsIdFirstNeverPrivateAndTheCountryBeforeTheProbe) {
    GameServer& game = AddGameServer();
    const std::string id = "g1";
    // The payload is compared as text, so the order of the members counts too. groupLang holds
    // "USA" here because no country has been fetched yet.
    EXPECT_EQ(game.GroupPayload(&id, "Tarts", "3", "d", kLevel),
              R"({"id":"g1","groupName":"Tarts","groupIcon":"3","groupDescription":"d","groupIsPrivate":false,)"
              R"("groupMminLevel":50,"groupLang":"USA"})");
    // A null id leaves the member out altogether, so groupName comes first. The 14 characters run
    // up to the opening quote of its value.
    EXPECT_EQ(game.GroupPayload(nullptr, "T", "0", "", 0).substr(0, 14), R"({"groupName":")");
}

TEST_F(GroupsTest, DoubleTapFoundsOneGroupAndTheCreatorIsItsLastAdmin) {
    TestServer server;
    GameServer& game = Connected(server);
    int answers = 0;
    game.SendNewGroup("Bakers", "4", "ours", true, kLevel, [&](bool) { ++answers; });
    // The flag is set within the call itself, before any frame runs, and that is what makes the
    // second tap a no-op. The second callback is dropped, not answered with false.
    EXPECT_TRUE(game.creatingGroup());
    game.SendNewGroup("Bakers", "4", "ours", true, kLevel, [&](bool) { ++answers; });  // ignored
    ASSERT_TRUE(Step([&] { return !game.creatingGroup(); }));
    // Extra frames give a second answer the chance to arrive before the count is checked.
    Run(5, kStep);
    EXPECT_EQ(answers, 1);

    bool fetched = false;
    game.GetMyGroup([&](const std::optional<protocol::UserGroup>& group) {
        // Set before the assertions, since a failed ASSERT leaves only the lambda and the wait
        // below would otherwise run until its time is up.
        fetched = true;
        ASSERT_TRUE(group.has_value());
        EXPECT_EQ(group->group.Name, "Bakers");
        EXPECT_EQ(group->group.CreatorId, game.userId);
        EXPECT_EQ(group->State, protocol::GroupState::Admin);
    });
    ASSERT_TRUE(Step([&] { return fetched; }));

    std::optional<bool> left;
    game.LeaveGroup(game.myGroup->group.Id, [&](bool ok) { left = ok; });
    ASSERT_TRUE(Step([&] { return left.has_value(); }));
    EXPECT_FALSE(*left);
    EXPECT_TRUE(Logged("Unable to leave as last admin."));
}

TEST_F(GroupsTest, NoGroupCallsBackWithNoneAndTheGroupReadersAskNothing) {
    TestServer server;
    GameServer& game = Connected(server);
    std::optional<bool> none;
    game.GetMyGroup([&](const auto& group) { none = !group.has_value(); });
    ASSERT_TRUE(Step([&] { return none.has_value(); }));
    EXPECT_TRUE(*none);

    std::optional<bool> edited;
    game.SendEditGroup("x", "1", "", false, 0, [&](bool ok) { edited = ok; });
    // Checked without a step: with no group the refusal comes from inside the call.
    EXPECT_EQ(edited, std::optional<bool>(false));
    // One flag serves three callbacks. Without a group none of them runs, not even with an empty
    // result, so a caller must not wait on them.
    bool members = false;
    game.ListGroupMembers([&](const auto&) { members = true; });
    game.EnterGroupChat([&] { members = true; });
    game.GetHistoryMassage();
    game.GetHepls({game.userId}, [&](const auto&) { members = true; });
    Run(10, kStep);
    EXPECT_FALSE(members);
}

TEST_F(GroupsTest, ReconnectKeepsTheOwnGroupReadable) {
    TestServer server;
    GameServer& game = Connected(server);
    ASSERT_NO_FATAL_FAILURE(Found(game, "Keepers"));
    const std::string id = game.myGroup->group.Id;

    CountDisconnects(game);
    game.realtime()->Disconnect();
    bool lost = false;
    // The condition is evaluated again as frames pass, so even a short gap in myGroup is
    // remembered in lost, where a check after the reconnect would miss it.
    ASSERT_TRUE(Step([&] {
        if (!game.myGroup) lost = true;
        return disconnects_ == 1 && game.isConnected && LoggedContaining("Group: name 'Keepers'");
    }));
    EXPECT_FALSE(lost);
    EXPECT_EQ(game.myGroup->group.Id, id);
}

TEST_F(GroupsTest, FindJoinMembersKickAndTheSummaryCache) {
    TestServer server;
    GameServer& game = Connected(server);
    Player other(server, "other-device");
    const std::string theirs = other.MakeGroup("Crumbs");
    ASSERT_FALSE(theirs.empty());

    std::string found;
    game.FindGroup("Cru", [&](const std::string& reply) { found = reply; });
    ASSERT_TRUE(Step([&] { return !found.empty(); }));
    auto groups = nlohmann::json::parse(found);
    ASSERT_TRUE(groups.is_array());
    EXPECT_EQ(groups.at(0).value("id", ""), theirs);
    // The metadata is itself JSON held as text inside the reply, so it is parsed a second time by
    // GroupMinLevel.
    EXPECT_EQ(GroupMinLevel(groups.at(0).value("metadata", "")), kLevel);

    std::optional<bool> joined;
    game.JoinToGroup(theirs, [&](bool ok) { joined = ok; });
    ASSERT_TRUE(Step([&] { return joined.has_value(); }));
    ASSERT_TRUE(*joined);
    bool fetched = false;
    game.GetMyGroup([&](const auto&) { fetched = true; });
    ASSERT_TRUE(Step([&] { return fetched; }));
    ASSERT_TRUE(game.myGroup.has_value());
    EXPECT_EQ(game.myGroup->group.Id, theirs);
    EXPECT_EQ(game.myGroup->group.Count, 2);

    std::vector<protocol::GroupMember> members;
    game.ListGroupMembers([&](const auto& list) { members = list; });
    ASSERT_TRUE(Step([&] { return !members.empty(); }));
    EXPECT_EQ(members.size(), 2u);

    // Two askers in one frame: one request carries the id twice, both hear back.
    int heard = 0;
    auto ask = [&] {
        game.StartRoutine(game.GetGropuFromCache(theirs, [&](const MyGroupSelf& summary) {
            ++heard;
            EXPECT_EQ(summary.name, "Crumbs");
            EXPECT_EQ(summary.avatar, "3");
        }));
    };
    ask();
    ask();
    // The routine runs up to its first wait inside StartRoutine, so both ids are queued before any
    // frame. The list keeps duplicates and is empty again once the answer is in.
    EXPECT_EQ(game.getCacheGroupIds.size(), 2u);
    ASSERT_TRUE(Step([&] { return heard == 2; }));
    EXPECT_TRUE(game.getCacheGroupIds.empty());
    ask();  // cached: at once
    EXPECT_EQ(heard, 3);

    // The member cannot remove the admin; the admin removes the member.
    std::optional<bool> kicked;
    game.KickFromGroup(theirs, other.id, [&](bool ok) { kicked = ok; });
    ASSERT_TRUE(Step([&] { return kicked.has_value(); }));
    EXPECT_FALSE(*kicked);
    // The same kick from the other side: the founder's client removes the game's user, and a value
    // in removed means success.
    auto removed = AwaitEmpty(
        other.client, [&](auto done, auto failed) { other.client.KickFromGroup(theirs, game.userId, done, failed); });
    EXPECT_TRUE(removed.value.has_value());
}

TEST_F(GroupsTest, ChatTextHelpRequestHistoryAndTheHelpBoard) {
    TestServer server;
    GameServer& game = Connected(server);
    ASSERT_NO_FATAL_FAILURE(Found(game, "Talkers"));
    std::vector<protocol::ChatMessage> seen;
    // Own messages come back through OnMessage as well, and the rest of the test counts on it.
    game.OnMessage.Add([&](const protocol::ChatMessage& message) { seen.push_back(message); });

    bool entered = false;
    game.EnterGroupChat([&] { entered = true; });
    ASSERT_TRUE(Step([&] { return entered; }));
    EXPECT_FALSE(game.groupTopicId.empty());
    EXPECT_EQ(game.onlineUsers, std::vector<std::string>{game.userId});

    game.SendToChat("hello");
    game.SendToChatHelp();
    ASSERT_TRUE(Step([&] { return seen.size() >= 2; }));
    EXPECT_EQ(ChatData::Parse(seen[0].Data).text, "hello");
    EXPECT_FALSE(ChatData::Parse(seen[0].Data).help);
    EXPECT_TRUE(ChatData::Parse(seen[1].Data).help);

    // More than ten: the newest ten, oldest first.
    for (int i = 0; i < 10; ++i) game.SendToChat("m" + std::to_string(i));
    ASSERT_TRUE(Step([&] { return seen.size() >= 12; }));
    // History arrives through the same event as live messages, so the old ones must go first.
    // Twelve were sent and ten come back: "hello" and the help request fall out, leaving m0 to m9.
    seen.clear();
    game.GetHistoryMassage();
    ASSERT_TRUE(Step([&] { return seen.size() >= 10; }));
    // A few more frames would let an eleventh message show up before the exact count.
    Run(5, kStep);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(ChatData::Parse(seen.front().Data).text, "m0");
    EXPECT_EQ(ChatData::Parse(seen.back().Data).text, "m9");

    bool helps = false;
    game.GetHepls({game.userId}, [&](const auto& records) {
        helps = true;
        EXPECT_TRUE(records.empty());  // nobody answered yet
    });
    ASSERT_TRUE(Step([&] { return helps; }));
}

struct ReaderCase {
    const char* data;
    bool help;
    int count;
    std::size_t helpers;
    const char* text;
};

TEST(GroupDataTest, ReadersOfForeignTextNeverThrowAndFallBack) {
    // The presence of help makes a message a request, even when its value is 0. The count is read
    // from a number or from digits in text ("3" gives 3), is capped at 5 (99 gives 5) and falls
    // back to 0 ("many"). Of the helpers only texts are kept, so ["a","b",7] gives 2, and a value
    // that is no array gives none. Broken JSON, an array at the top or a groupName that is no text
    // leaves everything empty.
    const ReaderCase cases[] = {
        {R"({"groupName":"hi"})", false, 0, 0, "hi"},
        {R"({"help":0, "helpers":[]})", true, 0, 0, ""},
        {R"({"help":"3","helpers":["a","b",7]})", true, 3, 2, ""},
        {R"({"help":99,"helpers":"x"})", true, 5, 0, ""},
        {R"({"help":"many"})", true, 0, 0, ""},
        {"not json", false, 0, 0, ""},
        {"[1,2]", false, 0, 0, ""},
        {R"({"groupName":5})", false, 0, 0, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.data);
        const ChatData data = ChatData::Parse(row.data);
        EXPECT_EQ(data.help, row.help);
        EXPECT_EQ(data.helpCount, row.count);
        EXPECT_EQ(data.helpers.size(), row.helpers);
        EXPECT_EQ(data.text, row.text);
    }
    constexpr int kEmblems = 12;
    // With 12 emblems the valid numbers are 0 to 11. Trailing characters, negative numbers and
    // values too large for an int fall back to 0, which is itself a valid emblem.
    EXPECT_EQ(GroupEmblem("3", kEmblems), 3);
    for (const char* bad : {"", "12", "-1", "3x", "http://x", "99999999999"}) EXPECT_EQ(GroupEmblem(bad, kEmblems), 0);
    EXPECT_EQ(GroupMinLevel(R"({"groupMminLevel":100})"), 100);
    // "null" and "[50]" are valid JSON but not objects, so they take the fallback as well.
    for (const char* bad : {"", "{}", "null", R"({"groupMminLevel":"a"})", "[50]"}) EXPECT_EQ(GroupMinLevel(bad), 0);
}

}  // namespace
}  // namespace tartlet::testing
