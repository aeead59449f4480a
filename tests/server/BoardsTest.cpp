/*
 * Checks the leaderboards: set_score stores a player's score, ListBoard reads a board back by
 * name, and the group board adds up the scores of the members. Owners reduces the records to their
 * owner ids, so a whole ranking can be compared in one line.
 */
#include "ServerFixture.h"

using namespace tartlet;
using namespace tartlet::testing;

namespace {

std::vector<protocol::ScoreRecord> Board(Player& p, protocol::BoardQuery query) {
    auto records =
        Await<std::vector<protocol::ScoreRecord>>(p.client, [&](auto d, auto f) { p.client.ListBoard(query, d, f); });
    // A failed request gives an empty list, just as a board without records does.
    return records.value.value_or(std::vector<protocol::ScoreRecord>{});
}

std::vector<std::string> Owners(const std::vector<protocol::ScoreRecord>& records) {
    std::vector<std::string> owners;
    for (const auto& r : records) owners.push_back(r.OwnerId);
    return owners;
}

}  // namespace

TEST(ServerBoards, PlayersRankBestFirstTiesToTheEarlierAndFilterByOwner) {
    TestServer server;
    Player ann(server, "dev-ann"), bob(server, "dev-bob"), cid(server, "dev-cid");
    // Bob sends his 30 before ann sends hers, and this order settles the tie. Swapping the two
    // lines would swap them in the ranking.
    ASSERT_TRUE(bob.Call("set_score", R"({"score":30})").value);
    ASSERT_TRUE(ann.Call("set_score", R"({"score":30})").value);
    ASSERT_TRUE(cid.Call("set_score", R"({"score":10})").value);
    ASSERT_TRUE(cid.Call("set_score", R"({"score":40})").value);  // replaced, not added

    // The query fields are, in order: board, limit, whether to filter by owner, the owners,
    // language, and the owner whose page is wanted.
    auto all = Board(ann, {"player_l", 50, false, {}, "", ""});
    EXPECT_EQ(Owners(all), (std::vector{cid.id, bob.id, ann.id}));
    // Cid sent 10 and then 40. Adding would have given 50.
    EXPECT_EQ(all[0].Score, 40);
    EXPECT_FALSE(all[0].Handle.empty());
    // The filter names ann first, but the answer keeps the ranking order.
    EXPECT_EQ(Owners(Board(ann, {"player_l", 50, true, {ann.id, cid.id}, "", ""})), (std::vector{cid.id, ann.id}));
    EXPECT_TRUE(Board(ann, {"player_l", 50, true, {}, "", ""}).empty());  // an empty filter gives none
    EXPECT_EQ(Owners(Board(ann, {"player_l", 2, false, {}, "", ""})), (std::vector{cid.id, bob.id}));
    // With two records a page, the pages are cid and bob, then ann, so her page holds her alone.
    EXPECT_EQ(Owners(Board(ann, {"player_l", 2, false, {}, "", ann.id})), (std::vector{ann.id}));  // its page
    EXPECT_TRUE(Board(ann, {"no_such_board", 50, false, {}, "", ""}).empty());

    // The language filter is the account's language.
    AwaitEmpty(bob.client, [&](auto d, auto f) { bob.client.UpdateSelf("Bob", "RU", d, f); });
    EXPECT_EQ(Owners(Board(ann, {"player_l", 50, false, {}, "RU", ""})), (std::vector{bob.id}));
}

TEST(ServerBoards, GroupBoardSumsTheMembersProgress) {
    TestServer server;
    Player ann(server, "dev-ann"), bob(server, "dev-bob"), cid(server, "dev-cid");
    const std::string one = ann.MakeGroup("One");
    const std::string two = cid.MakeGroup("Two");
    ASSERT_TRUE(AwaitEmpty(bob.client, [&](auto d, auto f) { bob.client.JoinGroup(one, d, f); }).value);
    ann.Call("set_score", R"({"score":5})");
    bob.Call("set_score", R"({"score":7})");
    cid.Call("set_score", R"({"score":20})");
    auto groups = Board(ann, {"group_l", 50, false, {}, "", ""});
    ASSERT_EQ(groups.size(), 2u);
    // Group One has 5 + 7 = 12 and group Two has 20, so the group with fewer members leads.
    EXPECT_EQ(groups[0].OwnerId, two);
    EXPECT_EQ(groups[0].Score, 20);
    EXPECT_EQ(groups[1].Score, 12);
    EXPECT_EQ(groups[1].Handle, "One");
    // A member who never sent a score still has a record, so the members screen lists him.
    Player dan(server, "dev-dan");
    ASSERT_TRUE(AwaitEmpty(dan.client, [&](auto d, auto f) { dan.client.JoinGroup(one, d, f); }).value);
    EXPECT_EQ(Board(ann, {"player_l", 50, true, {dan.id}, "", ""}).size(), 1u);
}
