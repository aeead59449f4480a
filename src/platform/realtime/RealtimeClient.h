#pragma once
// The realtime game-server client. The game builds one with its settings; building connects
// nothing. Every operation returns at once and ends in exactly one call of its result or its
// error handler, in the order the operations were called, also when the server is unreachable,
// the connection drops or no answer comes in time. Those handlers never run inside the call:
// they wait in a queue until the game calls Poll() on its main thread.
//
// !!! The four push handlers (notice, chat, presence, disconnection) are different: they run on
// !!! the client's NETWORK THREAD, as soon as the push arrives. Keep them short and thread-safe:
// !!! hand what they receive to the main thread (the game's GameServer queues an action).
//
// One socket carries everything. It opens with the first request (authenticate, register or
// connect) and is session-less until Connect answers true; from then on the server pushes
// notifications, chat and presence to it. Losing it after that runs the disconnection handler.

#include "protocol/Records.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

using protocol::ErrorCode;
using RealtimeError = protocol::Error;

enum class RealtimeLogLevel { Debug, Info, Warning, Error };

struct RealtimeOptions {
    std::string serverKey;
    std::string host = "127.0.0.1";
    std::uint16_t port = 443;
    bool tls = true;
    /// PEM file of the certificates to trust (the server's own for a self-signed one); empty:
    /// the system's authorities. The host name (or address) must match the certificate.
    std::string caFile;
    int requestTimeoutMs = 10000;  // from the call to the answer, the socket's opening included
    /// Log lines of the client; called on either thread. Never gets a token or the key.
    std::function<void(RealtimeLogLevel, std::string_view)> logger;
    /// Called once on the network thread when it has started (it only logs in the game).
    std::function<void()> onReady;
};

/// A login: token, user id and expiry, readable offline.
struct RealtimeSession {
    std::string token;
    std::string userId;
    std::int64_t expiresAtMs = 0;  // epoch ms, UTC
    bool created = false;          // true when this login made the account

    bool HasExpired(std::int64_t nowUtcMs) const { return nowUtcMs >= expiresAtMs; }
    /// Rebuilds a session from its token text; nullopt for text that is no token.
    static std::optional<RealtimeSession> Restore(std::string_view token);
};

/// Who logs in: a device id or a social token (exactly one).
struct RealtimeAuth {
    std::string deviceId;
    std::string socialToken;
    static RealtimeAuth Device(std::string id) { return {std::move(id), {}}; }
    static RealtimeAuth Social(std::string token) { return {{}, std::move(token)}; }
};

class RealtimeClient {
public:
    template <typename T>
    using Done = std::function<void(T)>;
    using DoneEmpty = std::function<void()>;
    using Failed = std::function<void(const RealtimeError&)>;

    explicit RealtimeClient(RealtimeOptions options);
    /// Closes the socket and stops the network thread; results not yet polled are dropped.
    ~RealtimeClient();
    RealtimeClient(const RealtimeClient&) = delete;
    RealtimeClient& operator=(const RealtimeClient&) = delete;

    /// Runs the queued results and errors, oldest first, on the calling thread. Results that
    /// arrive meanwhile wait for the next call. Returns how many ran.
    int Poll();

    // Accounts and sessions.
    void Authenticate(RealtimeAuth who, Done<RealtimeSession> done, Failed failed);  // UserNotFound: no account
    void Register(RealtimeAuth who, Done<RealtimeSession> done, Failed failed);      // new account, empty name
    void Link(std::string socialToken, DoneEmpty done, Failed failed);               // needs Connect first
    /// true once the session is bound to the socket; false for a refused token or no server.
    void Connect(const RealtimeSession& session, Done<bool> done);
    /// Closes the socket; the disconnection handler runs when a session was connected.
    void Disconnect();
    bool IsConnected() const;
    /// Operations whose result is not yet queued for Poll: waiting for the socket, sent and not
    /// answered, or answered and waiting for an earlier one. A test driver waits for 0.
    int Owed() const;
    /// The server's clock as last seen, epoch ms (0 before the first sight).
    std::int64_t ServerTimeMs() const;

    // Push handlers: run on the NETWORK THREAD (see the top of this file). Replaceable any time;
    // a setter waits for a running handler to return, so the old one never runs after it.
    void SetNoticeHandler(std::function<void(const protocol::Notice&)> handler);
    void SetChatHandler(std::function<void(const protocol::ChatMessage&)> handler);
    void SetPresenceHandler(std::function<void(const protocol::PresenceEvent&)> handler);
    void SetDisconnectHandler(std::function<void(const std::string& reason)> handler);

    // Users.
    void FetchSelf(Done<protocol::User> done, Failed failed);
    void FetchUsers(std::vector<std::string> ids, Done<std::vector<protocol::User>> done, Failed failed);
    void UpdateSelf(std::string displayName, std::string language, DoneEmpty done, Failed failed);

    // Storage: the own records only.
    void WriteStorage(protocol::StorageKey key, std::vector<protocol::StorageOp> ops,
                      Done<std::vector<protocol::StorageAck>> done, Failed failed);
    void ReadStorage(protocol::StorageKey key, std::string ownerId, Done<std::vector<protocol::StorageObject>> done,
                     Failed failed);

    // Groups.
    void ListGroups(protocol::GroupListQuery query, Done<std::vector<protocol::Group>> done, Failed failed);
    void OwnGroups(Done<std::vector<protocol::UserGroup>> done, Failed failed);
    void GroupMembers(std::string groupId, Done<std::vector<protocol::GroupMember>> done, Failed failed);
    void JoinGroup(std::string groupId, DoneEmpty done, Failed failed);
    void LeaveGroup(std::string groupId, DoneEmpty done, Failed failed);  // GroupLastAdmin for the admin
    void KickFromGroup(std::string groupId, std::string userId, DoneEmpty done, Failed failed);

    // Chat of the own group.
    void JoinChat(std::string groupId, Done<protocol::ChatChannel> done, Failed failed);
    void SendChat(std::string topicId, std::string dataJson, Done<protocol::ChatAck> done, Failed failed);
    /// Newest first unless `forward`; names the group, so it may go before JoinChat answers.
    void ChatHistory(std::string groupId, int limit, bool forward, Done<std::vector<protocol::ChatMessage>> done,
                     Failed failed);

    // Boards and notifications.
    void ListBoard(protocol::BoardQuery query, Done<std::vector<protocol::ScoreRecord>> done, Failed failed);
    void ListNotices(int limit, Done<std::vector<protocol::Notice>> done, Failed failed);
    void RemoveNotices(std::vector<std::string> ids, DoneEmpty done, Failed failed);

    /// A named server call with a text payload; the answer is text ("" or "{}" = nothing).
    void Call(std::string name, std::string payload, Done<std::string> done, Failed failed);

    class Impl;

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace tartlet
