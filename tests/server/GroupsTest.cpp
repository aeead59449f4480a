/*
 * Checks the life of a group: creating, joining, leaving, kicking, editing and searching, and who
 * is allowed to do each. Several players act on one server, and a change made by one is read back
 * through another, so the tests see what the server stored. The client's own group requests are
 * used next to calls by name, which take and return JSON text. OwnGroups and Join wrap the two
 * requests that the tests repeat most.
 */
#include "ServerFixture.h"

using namespace tartlet;
using namespace tartlet::testing;

namespace {

std::vector<protocol::UserGroup> OwnGroups(Player& player) {
    auto own = Await<std::vector<protocol::UserGroup>>(
        player.client, [&](auto done, auto failed) { player.client.OwnGroups(done, failed); });
    // A failed request looks like being in no group, so tests check the size before they read an
    // element.
    return own.value.value_or(std::vector<protocol::UserGroup>{});
}

Outcome<Ok> Join(Player& player, const std::string& group) {
    return AwaitEmpty(player.client, [&](auto done, auto failed) { player.client.JoinGroup(group, done, failed); });
}

}  // namespace

TEST(ServerGroups, CreatorIsAdminAndMembersJoinLeaveAndCount) {
    TestServer server;
    Player ann(server, "dev-ann");
    Player bob(server, "dev-bob");
    const std::string group = ann.MakeGroup("Bakers");
    ASSERT_FALSE(group.empty());

    auto annGroups = OwnGroups(ann);
    ASSERT_EQ(annGroups.size(), 1u);
    EXPECT_EQ(annGroups[0].State, protocol::GroupState::Admin);
    EXPECT_EQ(annGroups[0].group.CreatorId, ann.id);
    // The test chooses only the name. The icon and the level come with MakeGroup, so a change
    // there has to be matched here.
    EXPECT_EQ(annGroups[0].group.AvatarUrl, "3");
    EXPECT_EQ(annGroups[0].group.Metadata, R"({"groupMminLevel":50})");
    EXPECT_EQ(annGroups[0].group.Count, 1);

    EXPECT_TRUE(Join(bob, group).value);
    auto bobGroups = OwnGroups(bob);
    ASSERT_EQ(bobGroups.size(), 1u);  // the join is immediate
    EXPECT_EQ(bobGroups[0].group.Count, 2);
    EXPECT_EQ(bobGroups[0].State, protocol::GroupState::Member);

    auto members = Await<std::vector<protocol::GroupMember>>(
        bob.client, [&](auto done, auto failed) { bob.client.GroupMembers(group, done, failed); });
    ASSERT_TRUE(members.value);
    ASSERT_EQ(members.value->size(), 2u);
    // Bob asks, yet the admin is listed first.
    EXPECT_EQ((*members.value)[0].user.Id, ann.id);
    EXPECT_EQ((*members.value)[0].State, protocol::GroupState::Admin);

    // The only admin cannot leave, even alone; a member can.
    auto annLeaves =
        AwaitEmpty(ann.client, [&](auto done, auto failed) { ann.client.LeaveGroup(group, done, failed); });
    // Compared as a number: 13 is the value of GroupLastAdmin.
    EXPECT_EQ(static_cast<int>(annLeaves.Code()), 13);
    EXPECT_TRUE(
        AwaitEmpty(bob.client, [&](auto done, auto failed) { bob.client.LeaveGroup(group, done, failed); }).value);
    EXPECT_TRUE(OwnGroups(bob).empty());
}

TEST(ServerGroups, OneGroupAPlayerAndFiftyAGroup) {
    TestServer server;
    Player ann(server, "dev-ann");
    const std::string group = ann.MakeGroup("Full");
    // The temporary Player is gone at the end of this statement, but the group stays on the
    // server. It serves below as a second group with room left.
    const std::string other = Player(server, "dev-zed").MakeGroup("Other");
    EXPECT_EQ(ann.Call("new_group", R"({"groupName":"Second"})").Code(), ErrorCode::AlreadyInGroup);
    // Ann is already in a group, yet the answer is BadRequest, so a name made of blanks is refused
    // before membership is looked at.
    EXPECT_EQ(ann.Call("new_group", R"({"groupName":"  "})").Code(), ErrorCode::BadRequest);

    // One socket connects 49 sessions in turn to fill the group.
    RealtimeClient filler(server.Options());
    // Ann and 49 fillers make 50. Connecting the same client with the next session changes which
    // account it acts for, while the earlier accounts stay in the group.
    for (int i = 0; i < 49; ++i) {
        auto session = Await<RealtimeSession>(filler, [&](auto done, auto failed) {
            filler.Register(RealtimeAuth::Device("filler-" + std::to_string(i)), done, failed);
        });
        ASSERT_TRUE(session.value);
        ASSERT_EQ(Await<bool>(filler, [&](auto done, auto) { filler.Connect(*session.value, done); }).value,
                  std::optional(true));
        // The first filler takes a detour through the other group to show that the limit of one
        // group holds for joining as well as for creating. He has to leave it again, or the join
        // at the end of this round would be refused.
        if (i == 0)
            EXPECT_EQ(AwaitEmpty(filler, [&](auto d, auto f) { filler.JoinGroup(other, d, f); }).value.has_value(),
                      true);
        if (i == 0)
            EXPECT_EQ(AwaitEmpty(filler, [&](auto d, auto f) { filler.JoinGroup(group, d, f); }).Code(),
                      ErrorCode::AlreadyInGroup);
        if (i == 0) ASSERT_TRUE(AwaitEmpty(filler, [&](auto d, auto f) { filler.LeaveGroup(other, d, f); }).value);
        ASSERT_TRUE(AwaitEmpty(filler, [&](auto d, auto f) { filler.JoinGroup(group, d, f); }).value) << i;
    }
    Player late(server, "dev-late");
    EXPECT_EQ(Join(late, group).Code(), ErrorCode::GroupFull);

    // The list shows non-full groups only, smallest first.
    auto list = Await<std::vector<protocol::Group>>(
        late.client, [&](auto done, auto failed) { late.client.ListGroups({}, done, failed); });
    ASSERT_TRUE(list.value);
    // Two groups exist, but the one with 50 members is left out. The other is back to its creator
    // alone.
    ASSERT_EQ(list.value->size(), 1u);
    EXPECT_EQ((*list.value)[0].Id, other);
}

TEST(ServerGroups, OnlyTheAdminKicksAndOnlyTheKickedHearsIt) {
    TestServer server;
    Player ann(server, "dev-ann");
    Player bob(server, "dev-bob");
    Player cid(server, "dev-cid");
    const std::string group = ann.MakeGroup("Kitchen");
    ASSERT_TRUE(Join(bob, group).value);
    ASSERT_TRUE(Join(cid, group).value);
    // All three enter the chat, so that the kick can be followed both as a message and as a change
    // of presence.
    for (Player* p : {&ann, &bob, &cid}) {
        ASSERT_TRUE(
            Await<protocol::ChatChannel>(p->client, [&](auto d, auto f) { p->client.JoinChat(group, d, f); }).value);
    }

    // The refused attempts come before the real kick, while cid is still a member, so Forbidden is
    // about who asks.
    auto byMember = AwaitEmpty(bob.client, [&](auto d, auto f) { bob.client.KickFromGroup(group, cid.id, d, f); });
    EXPECT_EQ(byMember.Code(), ErrorCode::Forbidden);
    // An admin cannot remove herself this way either, which would leave the group without one. The
    // code is Forbidden, not the GroupLastAdmin that leaving gives.
    auto theAdmin = AwaitEmpty(ann.client, [&](auto d, auto f) { ann.client.KickFromGroup(group, ann.id, d, f); });
    EXPECT_EQ(theAdmin.Code(), ErrorCode::Forbidden);
    ASSERT_TRUE(AwaitEmpty(ann.client, [&](auto d, auto f) { ann.client.KickFromGroup(group, cid.id, d, f); }).value);

    auto kicked = [](Player& p) {
        // Goes through the whole list, since messages of other types can arrive in it too.
        for (const auto& m : p.Seen(p.chats)) {
            if (m.Type == protocol::ChatMessageType::Kicked) return true;
        }
        return false;
    };
    EXPECT_TRUE(WaitUntil([&] { return kicked(cid); }));
    // Presence tells the others that the kicked member left, with no Kicked message for them.
    EXPECT_TRUE(WaitUntil([&] {
        for (const auto& p : bob.Seen(bob.presences)) {
            if (!p.leaves.empty() && p.leaves[0].UserId == cid.id) return true;
        }
        return false;
    }));
    // The absence is checked last, after cid has his message and bob has the presence. Checked
    // straight after the kick, it could pass merely because nothing had arrived yet.
    EXPECT_FALSE(kicked(ann));
    EXPECT_FALSE(kicked(bob));
    EXPECT_TRUE(OwnGroups(cid).empty());
}

TEST(ServerGroups, CallsEditFindAndLookUp) {
    TestServer server;
    Player ann(server, "dev-ann");
    Player bob(server, "dev-bob");
    const std::string group = ann.MakeGroup("Sugar Crew");
    ASSERT_TRUE(Join(bob, group).value);

    // One text is sent by both players, so the different answers can only come from who sends it.
    const std::string edit = R"({"id":")" + group +
                             R"(","groupName":"Salt Crew","groupIcon":"5","groupDescription":"new",)"
                             R"("groupIsPrivate":false,"groupMminLevel":100,"groupLang":"US"})";
    EXPECT_EQ(bob.Call("edit_group", edit).Code(), ErrorCode::Forbidden);
    ASSERT_TRUE(ann.Call("edit_group", edit).value);
    auto mine = OwnGroups(bob);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].group.Name, "Salt Crew");
    // The level is not a field of its own: the server puts it into the metadata, which is itself
    // JSON text.
    EXPECT_EQ(mine[0].group.Metadata, R"({"groupMminLevel":100})");

    // The lower-case "salt c" finds "Salt Crew", so case is ignored and the search may run across
    // a space.
    auto found = bob.Call("find_groups", R"({"s":"salt c"})");
    ASSERT_TRUE(found.value);
    // The count is sent as a string, and the metadata as JSON text inside a string, so its quotes
    // are escaped. A reader has to parse it a second time.
    EXPECT_EQ(*found.value,
              R"([{"id":")" + group +
                  R"(","name":"Salt Crew","count":"2","avatar_url":"5","metadata":"{\"groupMminLevel\":100}"}])");
    // No match gives an empty object and not an empty array, so a reader must be ready for both
    // shapes.
    EXPECT_EQ(bob.Call("find_groups", R"({"s":"pepper"})").value, std::optional<std::string>("{}"));

    // The unknown id is left out without an error, and the entries are shorter than those of
    // find_groups: no count and no metadata.
    EXPECT_EQ(bob.Call("get_droups_by_ids", R"({"s":[")" + group + R"(","nope"]})").value,
              std::optional<std::string>(R"([{"id":")" + group + R"(","name":"Salt Crew","avatar_url":"5"}])"));
    // Bob is asked for twice and listed once, and "x", who is no user, is dropped.
    EXPECT_EQ(bob.Call("get_droup_witch_user_ids", R"({"s":[")" + bob.id + R"(",")" + bob.id + R"(","x"]})").value,
              std::optional<std::string>(R"([{"userid":")" + bob.id + R"(","groupid":")" + group + R"("}])"));
    // An empty list of ids is valid input and gives the same "{}" as a search without a match.
    EXPECT_EQ(bob.Call("get_droup_witch_user_ids", R"({"s":[]})").value, std::optional<std::string>("{}"));
}
