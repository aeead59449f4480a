/*
 * Checks the rules of stored saves through a real client and server: how operations combine, how
 * versions count and what a failed write leaves behind. Write and Read both wait for the answer
 * and use one fixed key, so successive calls in a test act on the same object. Each test starts
 * its own server with an empty folder, so versions begin at "1".
 */
#include "ServerFixture.h"

using namespace tartlet;
using namespace tartlet::testing;
using protocol::StorageOp;
using protocol::StorageOpKind;

namespace {

const protocol::StorageKey kStorageSave{"myapp9", "saves", "savegame"};

Outcome<std::vector<protocol::StorageAck>> Write(Player& player, std::vector<StorageOp> ops) {
    return Await<std::vector<protocol::StorageAck>>(
        player.client, [&](auto done, auto failed) { player.client.WriteStorage(kStorageSave, ops, done, failed); });
}

Outcome<std::vector<protocol::StorageObject>> Read(Player& player, const std::string& owner) {
    return Await<std::vector<protocol::StorageObject>>(
        player.client, [&](auto done, auto failed) { player.client.ReadStorage(kStorageSave, owner, done, failed); });
}

}  // namespace

TEST(ServerStorage, InitSetsMissingMembersReplaceOverwritesAndVersionsGrow) {
    TestServer server;
    Player player(server, "dev-save");
    auto none = Read(player, player.id);
    ASSERT_TRUE(none.value);
    EXPECT_TRUE(none.value->empty());

    // Operations apply in order: Init sets the missing money to 100, then Replace makes it 120.
    // Three operations in one write still raise the version only once.
    auto first = Write(player, {{StorageOpKind::Init, "/money", "100"},
                                {StorageOpKind::Replace, "/money", "120"},
                                {StorageOpKind::Init, "/playerName", "\"QW5u\""}});
    ASSERT_TRUE(first.value);
    ASSERT_EQ(first.value->size(), 1u);
    EXPECT_EQ((*first.value)[0].key.collection, "saves");
    EXPECT_EQ((*first.value)[0].version, "1");

    // Money exists, so this Init leaves 120 alone; f_level is missing and becomes 7.
    auto second = Write(player, {{StorageOpKind::Init, "/money", "5"}, {StorageOpKind::Init, "/f_level", "7"}});
    ASSERT_TRUE(second.value);
    EXPECT_EQ((*second.value)[0].version, "2");
    // The version still rises, from "2" to "3", though the value stays the same.
    auto empty = Write(player, {});  // zero operations are legal
    ASSERT_TRUE(empty.value);
    EXPECT_EQ((*empty.value)[0].version, "3");

    auto read = Read(player, player.id);
    ASSERT_TRUE(read.value);
    ASSERT_EQ(read.value->size(), 1u);
    EXPECT_EQ((*read.value)[0].value, R"({"money":120,"playerName":"QW5u","f_level":7})");
    EXPECT_EQ((*read.value)[0].version, "3");
    EXPECT_EQ((*read.value)[0].readPermission, 1);
}

TEST(ServerStorage, ABadOperationWritesNothing) {
    TestServer server;
    Player player(server, "dev-atomic");
    ASSERT_TRUE(Write(player, {{StorageOpKind::Replace, "/money", "1"}}).value);
    // The first operation is valid by itself, but the second value doesn't parse, so neither is
    // applied: money stays 1 and the version stays "1".
    auto bad = Write(player, {{StorageOpKind::Replace, "/money", "2"}, {StorageOpKind::Replace, "/x", "{not json"}});
    EXPECT_EQ(bad.Code(), ErrorCode::BadRequest);
    // A path has to begin with a slash.
    auto noSlash = Write(player, {{StorageOpKind::Replace, "money", "2"}});
    EXPECT_EQ(noSlash.Code(), ErrorCode::BadRequest);
    auto read = Read(player, player.id);
    ASSERT_TRUE(read.value);
    EXPECT_EQ((*read.value)[0].value, R"({"money":1})");
    EXPECT_EQ((*read.value)[0].version, "1");
}
