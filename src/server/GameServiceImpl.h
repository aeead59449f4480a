#pragma once
// Inside the game service: the state of open connections and chat topics, the request table, and
// the handlers, one source file a topic (GameServiceAccounts.cpp, GameServiceGroups.cpp, ...).
// Only the service's own files include this header.

#include "protocol/MessageTypes.h"
#include "protocol/RecordsJson.h"
#include "server/Database.h"
#include "server/Outbox.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace tartlet::server {

class ServerClock;
class ServerSettings;
class SocialDirectory;

using protocol::ErrorCode;
using protocol::Json;

/// Thrown by a handler to refuse a request; it becomes the {code, message} answer.
struct ServiceError {
    ErrorCode code;
    std::string message;
};

struct Connection {
    std::shared_ptr<Outbox> outbox;
    std::string sessionId;  // shown in presences; one account may be on two connections
    std::string userId;     // empty until Connect
    std::set<std::string> topics;
};

struct Request {
    ConnectionId id;
    Connection& connection;
    const Json& payload;
    const std::string& UserId() const { return connection.userId; }
};

/// The tournament cycle at one moment (pause, event, reward).
struct TournamentPhase {
    enum class Kind { None, Pause, Event, Reward };
    Kind kind = Kind::None;
    std::int64_t cycle = -1;
    std::int64_t deltaSeconds = 0;  // seconds to the end of the reward phase
    std::string Id() const { return kind == Kind::None ? "-1" : std::to_string(cycle); }
};

class GameServiceImpl {
public:
    GameServiceImpl(const ServerSettings& settings, Database& db, const ServerClock& clock,
                    const SocialDirectory& social);

    void Open(ConnectionId id, std::shared_ptr<Outbox> outbox);
    void Close(ConnectionId id);
    void Handle(ConnectionId id, std::string_view frame);
    void Tick();
    void CloseAll(std::string_view reason);
    void Forget();
    std::size_t ConnectionCount() const { return connections_.size(); }

private:
    using Handler = Json (GameServiceImpl::*)(Request&);
    using Call = std::string (GameServiceImpl::*)(Request&, const Json& args);

    void RegisterHandlers();
    void Answer(Connection& connection, std::string frame);
    void FlushPushes();

    // Accounts and sessions (GameServiceAccounts.cpp).
    Json Authenticate(Request& request);
    Json Register(Request& request);
    Json ConnectSession(Request& request);
    Json Link(Request& request);
    Json SelfFetch(Request& request);
    Json UsersFetch(Request& request);
    Json SelfUpdate(Request& request);
    struct AccountKey {
        std::string column;  // "device_hash" or "social_id"
        std::string value;
    };
    AccountKey ReadAccountKey(const Json& payload) const;
    std::optional<std::string> FindAccount(const AccountKey& key);
    Json IssueSession(const std::string& userId, bool created);
    std::optional<protocol::User> LoadUser(const std::string& userId);

    // Storage (GameServiceStorage.cpp).
    Json StorageWrite(Request& request);
    Json StorageRead(Request& request);

    // Groups (GameServiceGroups.cpp).
    Json GroupsList(Request& request);
    Json GroupsMine(Request& request);
    Json GroupMembers(Request& request);
    Json GroupJoin(Request& request);
    Json GroupLeave(Request& request);
    Json GroupKick(Request& request);
    std::string NewGroup(Request& request, const Json& args);
    std::string EditGroup(Request& request, const Json& args);
    std::string FindGroups(Request& request, const Json& args);
    std::string GroupsByIds(Request& request, const Json& args);
    std::string GroupsOfUsers(Request& request, const Json& args);
    std::optional<protocol::Group> LoadGroup(const std::string& groupId);
    std::optional<std::string> GroupOf(const std::string& userId);
    std::optional<int> MemberState(const std::string& groupId, const std::string& userId);
    std::int64_t MemberCount(const std::string& groupId);
    struct GroupForm;
    GroupForm ReadGroupForm(const Json& args) const;

    // Chat (GameServiceChat.cpp).
    Json ChatJoin(Request& request);
    Json ChatSend(Request& request);
    Json ChatHistory(Request& request);
    std::string SetHelps(Request& request, const Json& args);
    protocol::ChatMessage StoreMessage(const std::string& groupId, const std::string& userId,
                                       protocol::ChatMessageType type, const std::string& data);
    void PushToTopic(const std::string& topic, const std::string& frame);
    void DropPresence(ConnectionId id, const std::string& topic);
    void DropUserPresence(const std::string& userId, const std::string& topic);
    static std::string TopicOf(const std::string& groupId) { return "group." + groupId; }

    // Boards (GameServiceBoards.cpp).
    Json BoardList(Request& request);
    std::string SetScore(Request& request, const Json& args);
    void EnsureScore(const std::string& board, const std::string& owner);
    void WriteScore(const std::string& board, const std::string& owner, std::int64_t score);
    void AddScore(const std::string& board, const std::string& owner, std::int64_t delta);
    std::optional<std::int64_t> PlaceOf(const std::string& board, const std::string& owner);

    // Notifications (GameServiceNotices.cpp).
    Json NoticesList(Request& request);
    Json NoticesRemove(Request& request);
    void SendNotice(const std::string& userId, std::int64_t code, const std::string& subject, const Json& content,
                    const std::string& senderId, bool store);

    // Server calls (GameServiceCalls.cpp): tournament, crowns, daily reward, analytics.
    Json Rpc(Request& request);
    std::string TournamentStatus(Request& request, const Json& args);
    std::string TournamentStars(Request& request, const Json& args);
    std::string TournamentReward(Request& request, const Json& args);
    std::string Crowns(Request& request, const Json& args);
    std::string DailyReward(Request& request, const Json& args);
    std::string ApplyDailyReward(Request& request, const Json& args);
    std::string IdsOfSocialIds(Request& request, const Json& args);
    std::string Analytics(Request& request, const Json& args);
    TournamentPhase PhaseAt(std::int64_t nowMs) const;
    bool Claim(const std::string& kind, const std::string& userId, const std::string& period);
    bool Claimed(const std::string& kind, const std::string& userId, const std::string& period);

    // Pushes wait until the request's transaction has committed.
    void PushToConnection(ConnectionId id, std::string frame);
    void PushToUser(const std::string& userId, const std::string& frame);

    std::string NewId() const;
    std::int64_t NowMs() const;

    const ServerSettings& settings_;
    Database& db_;
    const ServerClock& clock_;
    const SocialDirectory& social_;
    std::unordered_map<std::string, Handler> handlers_;
    std::unordered_map<std::string, Call> calls_;
    std::unordered_map<ConnectionId, Connection> connections_;
    std::unordered_map<std::string, std::set<ConnectionId>> userConnections_;
    std::unordered_map<std::string, std::map<ConnectionId, protocol::Presence>> topics_;
    std::vector<std::pair<ConnectionId, std::string>> pendingPushes_;
    std::int64_t scoreSeq_ = 0;
};

/// The longest group or message id a payload may carry, in bytes.
constexpr std::size_t kMaxIdBytes = 64;

// Reading a payload: each refuses a missing or mistyped field with BadRequest.
std::string TextField(const Json& payload, const char* name, std::size_t maxBytes);
std::string OptionalText(const Json& payload, const char* name, std::size_t maxBytes);
std::int64_t IntegerField(const Json& payload, const char* name);
std::vector<std::string> TextList(const Json& payload, const char* name);
/// A server call's text payload as JSON; "" and "{}" give an empty object.
Json ParseArgs(const std::string& text);

}  // namespace tartlet::server
