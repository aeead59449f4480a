// Chat: one topic per group, members only; presence, messages, history and help requests.
#include "protocol/Limits.h"
#include "server/GameServiceImpl.h"

#include <algorithm>
#include <cstdlib>

namespace tartlet::server {
namespace {

// Stores chat per group and passes it on to the connections present in the group's topic. Presence
// lives in memory and is recorded twice, in topics_ and in each connection's topics, and ChatJoin
// and DropPresence change both together. ChatSend stores a message before pushing it, so the id
// and time in the push are those of the row. ChatJoin, ChatSend, ChatHistory and SetHelps each
// check membership in the database, whatever presence says. SetHelps later rewrites a stored help
// request as answers come in.
constexpr int kDefaultHistory = 10;
constexpr int kKeptMessagesPerGroup = 500;
constexpr int kMaxHelpAnswers = 5;
// A help count kept as text is read in base 10; one too large for any count reads as the largest.
constexpr int kDecimal = 10;
constexpr std::int64_t kNoticeHelpProgress = 102;
constexpr std::int64_t kNoticeLife = 103;
constexpr const char* kTopicPrefix = "group.";

// "group.g7" gives "g7"; a topic without the prefix is refused. Whether the group exists is left
// to the caller's membership check.
std::string GroupOfTopic(const std::string& topic) {
    if (!topic.starts_with(kTopicPrefix)) throw ServiceError{ErrorCode::NotFound, "no such topic"};
    return topic.substr(std::string_view(kTopicPrefix).size());
}

// Reads by position, so the query must select id, user_id, type, data and created_ms in that
// order. The topic is passed in because rows hold only the group id.
protocol::ChatMessage ReadMessage(SQLite::Statement& row, const std::string& topic) {
    return protocol::ChatMessage{row.getColumn(0).getString(),
                                 row.getColumn(1).getString(),
                                 static_cast<protocol::ChatMessageType>(row.getColumn(2).getInt()),
                                 row.getColumn(3).getString(),
                                 row.getColumn(4).getInt64(),
                                 topic};
}

}  // namespace

protocol::ChatMessage GameServiceImpl::StoreMessage(const std::string& groupId, const std::string& userId,
                                                    protocol::ChatMessageType type, const std::string& data) {
    // Built once and used for both the row and the return value, so clients see exactly the id and
    // time that were stored.
    protocol::ChatMessage message{NewId(), userId, type, data, NowMs(), TopicOf(groupId)};
    auto& insert =
        db_.Prepare("INSERT INTO messages(id, group_id, user_id, type, data, created_ms) VALUES(?, ?, ?, ?, ?, ?)");
    insert.bind(1, message.MessageId);
    insert.bind(2, groupId);
    insert.bind(3, userId);
    insert.bind(4, static_cast<int>(type));
    insert.bind(5, data);
    insert.bind(6, message.CreatedAt);
    insert.exec();
    // History is bounded: a group keeps its newest messages.
    auto& trim = db_.Prepare(
        "DELETE FROM messages WHERE group_id = ?1 AND seq <= "
        "(SELECT seq FROM messages WHERE group_id = ?1 ORDER BY seq DESC LIMIT 1 OFFSET ?2)");
    trim.bind(1, groupId);
    // Offset 500 lands on the 501st newest message, and it and all older ones go. With 500 or
    // fewer the subquery is NULL, the comparison is never true and nothing is deleted.
    trim.bind(2, kKeptMessagesPerGroup);
    trim.exec();
    return message;
}

void GameServiceImpl::PushToTopic(const std::string& topic, const std::string& frame) {
    auto it = topics_.find(topic);
    if (it == topics_.end()) return;
    // Walks the live map, so sending a frame must not add or drop presences of this topic.
    for (const auto& [id, presence] : it->second) PushToConnection(id, frame);
}

// Does nothing if the connection isn't present, so callers needn't check first.
void GameServiceImpl::DropPresence(ConnectionId id, const std::string& topic) {
    auto it = topics_.find(topic);
    if (it == topics_.end()) return;
    auto present = it->second.find(id);
    if (present == it->second.end()) return;
    // Copied before the erase, since the leave event below still needs the user and session.
    protocol::Presence left = present->second;
    it->second.erase(present);
    // The connection may already be out of connections_; the topic side is cleaned up all the
    // same.
    if (auto connection = connections_.find(id); connection != connections_.end())
        connection->second.topics.erase(topic);
    // The last one out removes the topic entry, and no event is sent as nobody is left to hear it.
    if (it->second.empty()) {
        topics_.erase(it);
        return;
    }
    // The entry is already erased, so the one leaving isn't told of its own departure.
    PushToTopic(topic, protocol::EncodePush(protocol::push::Presence, protocol::PresenceEvent{topic, {}, {left}}));
}

// A user can be present through several connections, and each is dropped with its own event.
void GameServiceImpl::DropUserPresence(const std::string& userId, const std::string& topic) {
    auto user = userConnections_.find(userId);
    if (user == userConnections_.end()) return;
    for (auto ids = user->second; ConnectionId id : ids) DropPresence(id, topic);
}

Json GameServiceImpl::ChatJoin(Request& request) {
    const std::string groupId = TextField(request.payload, "group_id", kMaxIdBytes);
    // Comes before the topics_ lookup below, which creates a missing entry; an outsider must not
    // leave an empty topic behind.
    if (!MemberState(groupId, request.UserId())) throw ServiceError{ErrorCode::Forbidden, "members only"};
    const std::string topic = TopicOf(groupId);
    auto& present = topics_[topic];
    // Joining is repeated by the game and never left: a second join changes nothing.
    if (!present.contains(request.id)) {
        auto user = LoadUser(request.UserId());
        protocol::Presence self{request.UserId(), request.connection.sessionId, user ? user->Handle : ""};
        // Sent before the joiner is added, so only the others receive it; the joiner sees itself
        // in the presence list of the reply.
        PushToTopic(topic, protocol::EncodePush(protocol::push::Presence, protocol::PresenceEvent{topic, {self}, {}}));
        present.emplace(request.id, self);
        // ConnectSession goes through this set to leave topics when the connection changes
        // accounts; a topic missing here would keep the old user present.
        request.connection.topics.insert(topic);
    }
    protocol::ChatChannel channel{topic, {}};
    for (const auto& [id, presence] : present) channel.presences.push_back(presence);
    return channel;
}

Json GameServiceImpl::ChatSend(Request& request) {
    // The prefix "group." adds 6 bytes to the id, which the 8 extra bytes cover.
    const std::string topic = TextField(request.payload, "topic", kMaxIdBytes + 8);
    const std::string groupId = GroupOfTopic(topic);
    // Membership is what counts here: a member may send without having joined the topic.
    if (!MemberState(groupId, request.UserId())) throw ServiceError{ErrorCode::Forbidden, "members only"};
    const std::string text = TextField(request.payload, "data", protocol::kMaxChatDataBytes);
    // With exceptions off, malformed text gives a discarded value, which isn't an object, so the
    // next check catches both cases.
    Json data = Json::parse(text, nullptr, false);
    if (!data.is_object()) throw ServiceError{ErrorCode::BadRequest, "chat data must be a JSON object"};
    // A new help request starts with no answers, whatever the sender wrote.
    std::string stored = data.contains("help") ? R"({"help":0,"helpers":[]})" : text;
    auto message = StoreMessage(groupId, request.UserId(), protocol::ChatMessageType::Chat, stored);
    // A sender who is present in the topic gets this push as well as the acknowledgement, and the
    // message id shows they are the same.
    PushToTopic(topic, protocol::EncodePush(protocol::push::Chat, message));
    return protocol::ChatAck{message.MessageId, topic, message.CreatedAt};
}

Json GameServiceImpl::ChatHistory(Request& request) {
    // Asked before the topic join has answered, so it names the group.
    const std::string groupId = TextField(request.payload, "group_id", kMaxIdBytes);
    if (!MemberState(groupId, request.UserId())) throw ServiceError{ErrorCode::Forbidden, "members only"};
    int limit = kDefaultHistory;
    if (request.payload.contains("limit")) limit = static_cast<int>(IntegerField(request.payload, "limit"));
    // A limit of 0 or -3 becomes 1 and one above the maximum becomes the maximum; without the
    // field it stays at 10.
    limit = std::clamp(limit, 1, static_cast<int>(protocol::kMaxHistoryLimit));
    const bool forward = request.payload.value("forward", false);
    // Forward starts at the oldest message kept, the default at the newest. A keyword can't be a
    // bound parameter, so it is joined into the SQL as one of these two literals.
    const std::string order = forward ? "ASC" : "DESC";
    auto& query =
        db_.Prepare("SELECT id, user_id, type, data, created_ms FROM messages WHERE group_id = ? ORDER BY seq " +
                    order + " LIMIT ?");
    query.bind(1, groupId);
    query.bind(2, limit);
    Json messages = Json::array();
    const std::string topic = TopicOf(groupId);
    while (query.executeStep()) messages.push_back(ReadMessage(query, topic));
    return Json{{"messages", messages}};
}

// Makes all its checks before the first write, so a refused answer changes neither the message nor
// a score. It then updates the stored request, credits the helper and notifies the group and the
// asker.
std::string GameServiceImpl::SetHelps(Request& request, const Json& args) {
    const std::string messageId = TextField(args, "id", kMaxIdBytes);
    auto& query = db_.Prepare("SELECT group_id, user_id, data FROM messages WHERE id = ? AND type = 0");
    query.bind(1, messageId);
    if (!query.executeStep()) throw ServiceError{ErrorCode::NotFound, "no such help request"};
    const std::string groupId = query.getColumn(0).getString();
    const std::string askerId = query.getColumn(1).getString();
    Json data = Json::parse(query.getColumn(2).getString(), nullptr, false);
    if (!data.is_object() || !data.contains("help")) throw ServiceError{ErrorCode::NotFound, "not a help request"};
    if (!MemberState(groupId, request.UserId())) throw ServiceError{ErrorCode::Forbidden, "members only"};
    if (askerId == request.UserId()) throw ServiceError{ErrorCode::Forbidden, "nobody answers his own request"};

    Json helpers = data.value("helpers", Json::array());
    if (!helpers.is_array()) helpers = Json::array();
    // The list of helper ids in the message is what limits each member to one answer.
    if (std::find(helpers.begin(), helpers.end(), Json(request.UserId())) != helpers.end()) {
        throw ServiceError{ErrorCode::AlreadyDone, "already answered"};
    }
    const auto& help = data["help"];
    // The stored count may be a number or text: "3" reads as 3, while text without leading digits
    // and any other type read as 0.
    std::int64_t count = help.is_number()   ? help.get<std::int64_t>()
                         : help.is_string() ? std::strtoll(help.get<std::string>().c_str(), nullptr, kDecimal)
                                            : 0;
    // Tested before counting up: at 4 the fifth answer is accepted, at 5 the next is refused.
    if (count >= kMaxHelpAnswers) throw ServiceError{ErrorCode::AlreadyDone, "the request has all its answers"};

    ++count;
    helpers.push_back(request.UserId());
    data["help"] = count;
    data["helpers"] = helpers;
    auto& update = db_.Prepare("UPDATE messages SET data = ? WHERE id = ?");
    update.bind(1, data.dump());
    update.bind(2, messageId);
    update.exec();

    // Each group has its own board of helpers, such as "g7_helps"; AddScore creates the row at a
    // member's first answer.
    AddScore(groupId + "_helps", request.UserId(), 1);
    const Json progress{{"message_id", messageId}, {"help", count}};
    auto& members = db_.Prepare("SELECT user_id FROM members WHERE group_id = ?");
    members.bind(1, groupId);
    // The ids are read to the end before any notice goes out, so nothing SendNotice does in the
    // database can disturb a half-read query.
    std::vector<std::string> memberIds;
    while (members.executeStep()) memberIds.push_back(members.getColumn(0).getString());
    // The help count is live only: nobody removes it, so a stored one would crowd out gifts.
    for (const auto& member : memberIds)
        SendNotice(member, kNoticeHelpProgress, "help", progress, request.UserId(), false);
    // Addressed to the asker by id, not through the member list, so it goes out even if the asker
    // has left the group. An asker who is still a member gets the progress notice too.
    SendNotice(askerId, kNoticeLife, "life", Json::object(), request.UserId(), true);
    return Json{{"help", count}}.dump();
}

}  // namespace tartlet::server
