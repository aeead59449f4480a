#pragma once
// Plain records that the realtime client hands to the game and the server writes on the wire.
// Field names follow the wire names. JSON conversions live in RecordsJson.h, which only the
// client's and the server's own source files include.

#include "protocol/ErrorCode.h"
#include "protocol/Limits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tartlet::protocol {

struct Error {
    ErrorCode code = ErrorCode::Internal;
    std::string message;
};

struct User {
    std::string Id;
    std::string Fullname;  // display name; empty until the player names himself
    std::string Handle;    // unique text
};

struct Group {
    std::string Id;
    std::string Name;
    std::string Description;
    std::int64_t Count = 0;  // current number of members
    std::string AvatarUrl;   // the emblem index as text
    std::string Metadata;    // JSON text {"groupMminLevel": n}
    bool Private = false;
    std::string CreatorId;
};

enum class GroupState : std::int32_t { Admin = 0, Member = 2 };

struct UserGroup {  // one of the own groups
    Group group;
    GroupState State = GroupState::Member;
};

struct GroupMember {
    User user;
    GroupState State = GroupState::Member;
};

enum class ChatMessageType : std::int32_t { Chat = 0, Joined = 1, Added = 2, Left = 3, Kicked = 4, Promoted = 5 };

struct ChatMessage {
    std::string MessageId;
    std::string UserId;
    ChatMessageType Type = ChatMessageType::Chat;
    std::string Data;            // JSON text
    std::int64_t CreatedAt = 0;  // ms since 1970 UTC, server clock
    std::string Topic;
};

struct Presence {
    std::string UserId;
    std::string SessionId;  // one account may be present on two connections
    std::string Username;
};

struct PresenceEvent {
    std::string Topic;
    std::vector<Presence> joins;
    std::vector<Presence> leaves;
};

struct ChatChannel {  // the answer to joining a topic
    std::string Id;
    std::vector<Presence> presences;  // self included
};

struct ChatAck {
    std::string MessageId;
    std::string Topic;
    std::int64_t CreatedAt = 0;
};

struct Notice {
    std::string Id;
    std::int64_t Code = 0;
    std::string Subject;
    std::string Content;  // JSON text
    std::string SenderId;
};

struct ScoreRecord {
    std::string OwnerId;
    std::int64_t Score = 0;
    std::string Handle;
};

struct StorageKey {
    std::string bucket;
    std::string collection;
    std::string key;
};

enum class StorageOpKind { Init, Replace };

struct StorageOp {
    StorageOpKind kind = StorageOpKind::Replace;
    std::string path;   // "/" + member name
    std::string value;  // JSON text
};

struct StorageAck {
    StorageKey key;
    std::string version;
};

struct StorageObject {
    StorageKey key;
    std::string owner;
    std::string value;  // JSON text of the whole record
    std::string version;
    int readPermission = 1;   // 1 = owner only
    int writePermission = 1;  // 1 = owner only
};

struct BoardQuery {
    std::string board;
    int limit = 0;              // 0 = the server's default page
    bool filterOwners = false;  // when true, only `owners` (an empty list gives none)
    std::vector<std::string> owners;
    std::string language;     // empty = any language
    std::string aroundOwner;  // non-empty: the page that holds this owner
};

struct GroupListQuery {
    bool ascending = true;
    int maxCount = kMaxGroupMembers;  // only groups with fewer members than this
    int limit = 30;
};

}  // namespace tartlet::protocol
