#pragma once
// JSON forms of the shared records and of the frame envelope. Heavy (nlohmann): include it only
// from the client's and the server's source files, never from a header others include.

#include "protocol/Records.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace tartlet::protocol {

using Json = nlohmann::ordered_json;

// The library's own macro serves only its unordered type; this one serves ours. Reading fills a
// missing member with the record's default, so older peers stay readable.
#define TARTLET_JSON_RECORD(Type, ...)                                                          \
    inline void to_json(Json& nlohmann_json_j, const Type& nlohmann_json_t) {                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
    }                                                                                           \
    inline void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) {                 \
        Type nlohmann_json_default_obj;                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
    }

TARTLET_JSON_RECORD(User, Id, Fullname, Handle)
TARTLET_JSON_RECORD(Group, Id, Name, Description, Count, AvatarUrl, Metadata, Private, CreatorId)
TARTLET_JSON_RECORD(ChatMessage, MessageId, UserId, Type, Data, CreatedAt, Topic)
TARTLET_JSON_RECORD(Presence, UserId, SessionId, Username)
TARTLET_JSON_RECORD(Notice, Id, Code, Subject, Content, SenderId)
TARTLET_JSON_RECORD(ScoreRecord, OwnerId, Score, Handle)
TARTLET_JSON_RECORD(StorageKey, bucket, collection, key)
TARTLET_JSON_RECORD(StorageAck, key, version)
TARTLET_JSON_RECORD(StorageObject, key, owner, value, version, readPermission, writePermission)

void to_json(Json& json, const UserGroup& value);
void from_json(const Json& json, UserGroup& value);
void to_json(Json& json, const GroupMember& value);
void from_json(const Json& json, GroupMember& value);
void to_json(Json& json, const PresenceEvent& value);
void from_json(const Json& json, PresenceEvent& value);
void to_json(Json& json, const ChatChannel& value);
void from_json(const Json& json, ChatChannel& value);
void to_json(Json& json, const ChatAck& value);
void from_json(const Json& json, ChatAck& value);
void to_json(Json& json, const StorageOp& value);
void from_json(const Json& json, StorageOp& value);
void to_json(Json& json, const BoardQuery& value);
void from_json(const Json& json, BoardQuery& value);
void to_json(Json& json, const GroupListQuery& value);
void from_json(const Json& json, GroupListQuery& value);
void to_json(Json& json, const Error& value);
void from_json(const Json& json, Error& value);

/// One frame as read from the wire.
struct Frame {
    enum class Kind { Request, Reply, Failure, Push };
    Kind kind = Kind::Request;
    std::uint64_t id = 0;  // requests, replies and failures
    std::string type;      // request or push name
    Json payload = Json::object();
    Error error;  // failures
};

std::string EncodeRequest(std::uint64_t id, std::string_view type, const Json& payload);
std::string EncodeReply(std::uint64_t id, const Json& payload);
std::string EncodeFailure(std::uint64_t id, const Error& error);
std::string EncodePush(std::string_view type, const Json& payload);

/// nullopt for text that is not JSON or not one of the four shapes. A request without a
/// payload gets an empty object; a payload that is not an object is malformed, and so is a
/// frame that fails NumbersFit.
std::optional<Frame> DecodeFrame(std::string_view text);

/// False when the document holds a number with a fraction or an exponent (a JSON float) outside
/// the range of a 32-bit integer. Every number of the protocol is an integer and the readers
/// convert floats to integers, which is undefined past the target's range; an integer too large
/// for 64 bits also reads as a float. Integers written as integers always fit.
bool NumbersFit(const Json& json);

}  // namespace tartlet::protocol
