#include "platform/realtime/RealtimeClient.h"

#include "platform/realtime/RealtimeTransport.h"
#include "protocol/Limits.h"
#include "protocol/MessageTypes.h"
#include "protocol/RecordsJson.h"

#include <atomic>
#include <charconv>
#include <deque>
#include <map>
#include <mutex>

namespace tartlet {

using protocol::Frame;
using protocol::Json;
namespace request = protocol::request;

namespace {

constexpr auto kTimeoutCheck = std::chrono::milliseconds(50);
using SteadyTime = std::chrono::steady_clock::time_point;

struct Nothing {};

}  // namespace

std::optional<RealtimeSession> RealtimeSession::Restore(std::string_view token) {
    // "<user id>.<expiry ms>.<secret>", as the server writes it.
    auto first = token.find('.');
    if (first == std::string_view::npos || first == 0) return std::nullopt;
    auto second = token.find('.', first + 1);
    if (second == std::string_view::npos || second + 1 >= token.size()) return std::nullopt;
    RealtimeSession session{std::string(token), std::string(token.substr(0, first)), 0, false};
    auto expiry = token.substr(first + 1, second - first - 1);
    auto [end, error] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), session.expiresAtMs);
    if (error != std::errc() || end != expiry.data() + expiry.size()) return std::nullopt;
    return session;
}

class RealtimeClient::Impl {
public:
    using Finish = std::function<void(const Frame* reply, const RealtimeError* error)>;

    struct Pending {
        std::uint64_t id;
        std::string frame;
        SteadyTime deadline;
        Finish finish;
    };

    explicit Impl(RealtimeOptions given) : options(std::move(given)) {}

    ~Impl() { transport.reset(); }  // joins the network thread before anything here goes

    void Start() {
        transport = RealtimeTransport::Make(
            options, {[this] { OnOpened(); }, [this](const RealtimeError& error) { OnOpenFailed(error); },
                      [this](std::string frame) { OnFrame(frame); }, [this](std::string reason) { OnClosed(reason); }});
        transport->PostEvery(kTimeoutCheck, [this] { ExpireOverdue(); });
        if (options.onReady) transport->Post(options.onReady);
    }

    void Log(RealtimeLogLevel level, std::string_view text) const {
        if (options.logger) options.logger(level, text);
    }

    // Queues a request; `decode` turns the answer's payload into the result.
    template <typename T, typename Decode>
    void Send(std::string_view type, Json payload, Done<T> done, Failed failed, Decode decode) {
        const std::uint64_t id = nextId++;
        Finish finish = [this, id, done = std::move(done), failed = std::move(failed), decode = std::move(decode)](
                            const Frame* reply, const RealtimeError* error) {
            if (!error) {
                try {
                    Complete(id, [done, value = decode(reply->payload)]() mutable {
                        if (done) done(std::move(value));
                    });
                    return;
                } catch (const std::exception&) {
                    RealtimeError malformed{ErrorCode::Internal, "malformed answer"};
                    Complete(id, [failed, malformed] {
                        if (failed) failed(malformed);
                    });
                    return;
                }
            }
            Complete(id, [failed, failure = *error] {
                if (failed) failed(failure);
            });
        };
        std::string frame = protocol::EncodeRequest(id, type, payload);
        if (frame.size() > protocol::kMaxFrameBytes) {
            RealtimeError tooLarge{ErrorCode::TooLarge, "request too large"};
            finish(nullptr, &tooLarge);
            return;
        }
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.requestTimeoutMs);
        transport->Post([this, pending = Pending{id, std::move(frame), deadline, std::move(finish)}]() mutable {
            Dispatch(std::move(pending));
        });
    }

    template <typename Decode>
    void SendEmpty(std::string_view type, Json payload, DoneEmpty done, Failed failed, Decode decode) {
        Send<Nothing>(
            type, std::move(payload),
            [done = std::move(done)](Nothing) {
                if (done) done();
            },
            std::move(failed), std::move(decode));
    }

    // Results wait for every earlier request, so the game sees them in the order it asked.
    void Complete(std::uint64_t id, std::function<void()> action) {
        std::lock_guard lock(queueMutex);
        ready.emplace(id, std::move(action));
        for (auto it = ready.begin(); it != ready.end() && it->first == nextRelease; it = ready.erase(it)) {
            mainQueue.push_back(std::move(it->second));
            ++nextRelease;
        }
    }

    int Poll() {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(queueMutex);
            batch.swap(mainQueue);
        }
        for (auto& action : batch) action();
        return static_cast<int>(batch.size());
    }

    // Network thread from here on.
    void Dispatch(Pending pending) {
        if (socket == Socket::Open) {
            transport->Send(pending.frame);
            inFlight.emplace(pending.id, std::move(pending));
            return;
        }
        waiting.push_back(std::move(pending));
        if (socket == Socket::Closed) {
            socket = Socket::Opening;
            transport->Open();
        }
    }

    void OnOpened() {
        socket = Socket::Open;
        auto queued = std::move(waiting);
        waiting.clear();
        for (auto& pending : queued) {
            transport->Send(pending.frame);
            inFlight.emplace(pending.id, std::move(pending));
        }
    }

    void OnOpenFailed(const RealtimeError& error) {
        socket = Socket::Closed;
        Log(RealtimeLogLevel::Warning, "cannot reach the game server: " + error.message);
        auto queued = std::move(waiting);
        waiting.clear();
        for (auto& pending : queued) pending.finish(nullptr, &error);
    }

    void OnClosed(const std::string& reason) {
        socket = Socket::Closed;
        RealtimeError lost{ErrorCode::Disconnected, reason};
        auto open = std::move(inFlight);
        inFlight.clear();
        for (auto& [id, pending] : open) pending.finish(nullptr, &lost);
        if (!waiting.empty()) {  // asked after the loss: a new socket
            socket = Socket::Opening;
            transport->Open();
        }
        if (bound.exchange(false)) {
            Log(RealtimeLogLevel::Info, "disconnected: " + reason);
            Raise(disconnectHandler, reason);
        }
    }

    void OnFrame(const std::string& text) {
        auto frame = protocol::DecodeFrame(text);
        if (!frame) {
            Log(RealtimeLogLevel::Warning, "malformed frame from the server");
            return;
        }
        if (frame->kind == Frame::Kind::Push) {
            OnPush(*frame);
            return;
        }
        auto it = inFlight.find(frame->id);
        if (it == inFlight.end()) return;  // answered after its time-out
        Pending pending = std::move(it->second);
        inFlight.erase(it);
        if (frame->kind == Frame::Kind::Failure) {
            pending.finish(nullptr, &frame->error);
        } else {
            pending.finish(&*frame, nullptr);
        }
    }

    void OnPush(const Frame& frame) {
        try {
            if (frame.type == protocol::push::Clock) {
                serverTime = frame.payload.at("ms").get<std::int64_t>();
            } else if (frame.type == protocol::push::Notice) {
                Raise(noticeHandler, frame.payload.get<protocol::Notice>());
            } else if (frame.type == protocol::push::Chat) {
                Raise(chatHandler, frame.payload.get<protocol::ChatMessage>());
            } else if (frame.type == protocol::push::Presence) {
                Raise(presenceHandler, frame.payload.get<protocol::PresenceEvent>());
            }
        } catch (const Json::exception&) {
            Log(RealtimeLogLevel::Warning, "malformed push from the server");
        }
    }

    void ExpireOverdue() {
        const auto now = std::chrono::steady_clock::now();
        RealtimeError late{ErrorCode::Timeout, "no answer in time"};
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (it->deadline > now) {
                ++it;
                continue;
            }
            auto pending = std::move(*it);
            it = waiting.erase(it);
            pending.finish(nullptr, &late);
        }
        for (auto it = inFlight.begin(); it != inFlight.end();) {
            if (it->second.deadline > now) {
                ++it;
                continue;
            }
            auto pending = std::move(it->second);
            it = inFlight.erase(it);
            pending.finish(nullptr, &late);
        }
    }

    // A handler runs under the lock that setting one takes, so once a setter has returned the
    // old handler never runs again (the game may then destroy what it used).
    template <typename F, typename Value>
    void Raise(const F& slot, const Value& value) {
        std::lock_guard lock(handlerMutex);
        if (slot) slot(value);
    }

    enum class Socket { Closed, Opening, Open };

    RealtimeOptions options;
    std::unique_ptr<RealtimeTransport> transport;
    // Network thread only.
    Socket socket = Socket::Closed;
    std::deque<Pending> waiting;
    std::map<std::uint64_t, Pending> inFlight;
    // Shared between the threads.
    std::atomic<bool> bound{false};
    std::atomic<std::int64_t> serverTime{0};
    std::atomic<std::uint64_t> nextId{1};
    std::mutex queueMutex;
    std::map<std::uint64_t, std::function<void()>> ready;
    std::uint64_t nextRelease = 1;
    std::deque<std::function<void()>> mainQueue;
    std::recursive_mutex handlerMutex;  // a handler may replace handlers
    std::function<void(const protocol::Notice&)> noticeHandler;
    std::function<void(const protocol::ChatMessage&)> chatHandler;
    std::function<void(const protocol::PresenceEvent&)> presenceHandler;
    std::function<void(const std::string&)> disconnectHandler;
};

namespace {

RealtimeSession ReadSession(const Json& payload) {
    auto session = RealtimeSession::Restore(payload.at("token").get<std::string>());
    if (!session) throw std::invalid_argument("token");
    session->created = payload.value("created", false);
    return *session;
}

Json AuthPayload(const RealtimeAuth& who) {
    if (!who.deviceId.empty()) return Json{{"device_id", who.deviceId}};
    return Json{{"social_token", who.socialToken}};
}

template <typename T>
auto ListOf(const char* member) {
    return [member](const Json& payload) { return payload.at(member).get<std::vector<T>>(); };
}

auto Ignore() {
    return [](const Json&) { return Nothing{}; };
}

}  // namespace

RealtimeClient::RealtimeClient(RealtimeOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {
    impl_->Start();
}

RealtimeClient::~RealtimeClient() = default;

int RealtimeClient::Poll() {
    // A result may destroy this client (the game replaces it); the state lives until Poll ends.
    auto keep = impl_;
    return keep->Poll();
}

void RealtimeClient::Authenticate(RealtimeAuth who, Done<RealtimeSession> done, Failed failed) {
    impl_->Send<RealtimeSession>(request::Authenticate, AuthPayload(who), std::move(done), std::move(failed),
                                 ReadSession);
}

void RealtimeClient::Register(RealtimeAuth who, Done<RealtimeSession> done, Failed failed) {
    impl_->Send<RealtimeSession>(request::Register, AuthPayload(who), std::move(done), std::move(failed), ReadSession);
}

void RealtimeClient::Link(std::string socialToken, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::Link, Json{{"social_token", socialToken}}, std::move(done), std::move(failed), Ignore());
}

void RealtimeClient::Connect(const RealtimeSession& session, Done<bool> done) {
    Impl* impl = impl_.get();
    // A refused token or an unreachable server is `false`, never an error.
    auto result = std::make_shared<Done<bool>>(std::move(done));
    impl->Send<bool>(
        request::Connect, Json{{"token", session.token}},
        [result](bool connected) {
            if (*result) (*result)(connected);
        },
        [result](const RealtimeError&) {
            if (*result) (*result)(false);
        },
        [impl](const Json& payload) {
            impl->bound = true;
            if (payload.contains("server_ms")) impl->serverTime = payload["server_ms"].get<std::int64_t>();
            return true;
        });
}

void RealtimeClient::Disconnect() {
    Impl* impl = impl_.get();
    impl->transport->Post([impl] {
        if (impl->socket != Impl::Socket::Closed) impl->transport->Close();
    });
}

bool RealtimeClient::IsConnected() const {
    return impl_->bound;
}

std::int64_t RealtimeClient::ServerTimeMs() const {
    return impl_->serverTime;
}

void RealtimeClient::SetNoticeHandler(std::function<void(const protocol::Notice&)> handler) {
    std::lock_guard lock(impl_->handlerMutex);
    impl_->noticeHandler = std::move(handler);
}

void RealtimeClient::SetChatHandler(std::function<void(const protocol::ChatMessage&)> handler) {
    std::lock_guard lock(impl_->handlerMutex);
    impl_->chatHandler = std::move(handler);
}

void RealtimeClient::SetPresenceHandler(std::function<void(const protocol::PresenceEvent&)> handler) {
    std::lock_guard lock(impl_->handlerMutex);
    impl_->presenceHandler = std::move(handler);
}

void RealtimeClient::SetDisconnectHandler(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(impl_->handlerMutex);
    impl_->disconnectHandler = std::move(handler);
}

void RealtimeClient::FetchSelf(Done<protocol::User> done, Failed failed) {
    impl_->Send<protocol::User>(request::SelfFetch, Json::object(), std::move(done), std::move(failed),
                                [](const Json& payload) { return payload.get<protocol::User>(); });
}

void RealtimeClient::FetchUsers(std::vector<std::string> ids, Done<std::vector<protocol::User>> done, Failed failed) {
    impl_->Send<std::vector<protocol::User>>(request::UsersFetch, Json{{"ids", ids}}, std::move(done),
                                             std::move(failed), ListOf<protocol::User>("users"));
}

void RealtimeClient::UpdateSelf(std::string displayName, std::string language, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::SelfUpdate, Json{{"fullname", displayName}, {"language", language}}, std::move(done),
                     std::move(failed), Ignore());
}

void RealtimeClient::WriteStorage(protocol::StorageKey key, std::vector<protocol::StorageOp> ops,
                                  Done<std::vector<protocol::StorageAck>> done, Failed failed) {
    Json payload{{"bucket", key.bucket}, {"collection", key.collection}, {"key", key.key}, {"ops", ops}};
    impl_->Send<std::vector<protocol::StorageAck>>(request::StorageWrite, std::move(payload), std::move(done),
                                                   std::move(failed), ListOf<protocol::StorageAck>("acks"));
}

void RealtimeClient::ReadStorage(protocol::StorageKey key, std::string ownerId,
                                 Done<std::vector<protocol::StorageObject>> done, Failed failed) {
    Json payload{{"bucket", key.bucket}, {"collection", key.collection}, {"key", key.key}, {"owner", ownerId}};
    impl_->Send<std::vector<protocol::StorageObject>>(request::StorageRead, std::move(payload), std::move(done),
                                                      std::move(failed), ListOf<protocol::StorageObject>("objects"));
}

void RealtimeClient::ListGroups(protocol::GroupListQuery query, Done<std::vector<protocol::Group>> done,
                                Failed failed) {
    impl_->Send<std::vector<protocol::Group>>(request::GroupsList, Json(query), std::move(done), std::move(failed),
                                              ListOf<protocol::Group>("groups"));
}

void RealtimeClient::OwnGroups(Done<std::vector<protocol::UserGroup>> done, Failed failed) {
    impl_->Send<std::vector<protocol::UserGroup>>(request::GroupsMine, Json::object(), std::move(done),
                                                  std::move(failed), ListOf<protocol::UserGroup>("groups"));
}

void RealtimeClient::GroupMembers(std::string groupId, Done<std::vector<protocol::GroupMember>> done, Failed failed) {
    impl_->Send<std::vector<protocol::GroupMember>>(request::GroupMembers, Json{{"group_id", groupId}}, std::move(done),
                                                    std::move(failed), ListOf<protocol::GroupMember>("members"));
}

void RealtimeClient::JoinGroup(std::string groupId, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::GroupJoin, Json{{"group_id", groupId}}, std::move(done), std::move(failed), Ignore());
}

void RealtimeClient::LeaveGroup(std::string groupId, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::GroupLeave, Json{{"group_id", groupId}}, std::move(done), std::move(failed), Ignore());
}

void RealtimeClient::KickFromGroup(std::string groupId, std::string userId, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::GroupKick, Json{{"group_id", groupId}, {"user_id", userId}}, std::move(done),
                     std::move(failed), Ignore());
}

void RealtimeClient::JoinChat(std::string groupId, Done<protocol::ChatChannel> done, Failed failed) {
    impl_->Send<protocol::ChatChannel>(request::ChatJoin, Json{{"group_id", groupId}}, std::move(done),
                                       std::move(failed),
                                       [](const Json& payload) { return payload.get<protocol::ChatChannel>(); });
}

void RealtimeClient::SendChat(std::string topicId, std::string dataJson, Done<protocol::ChatAck> done, Failed failed) {
    impl_->Send<protocol::ChatAck>(request::ChatSend, Json{{"topic", topicId}, {"data", dataJson}}, std::move(done),
                                   std::move(failed),
                                   [](const Json& payload) { return payload.get<protocol::ChatAck>(); });
}

void RealtimeClient::ChatHistory(std::string groupId, int limit, bool forward,
                                 Done<std::vector<protocol::ChatMessage>> done, Failed failed) {
    impl_->Send<std::vector<protocol::ChatMessage>>(
        request::ChatHistory, Json{{"group_id", groupId}, {"limit", limit}, {"forward", forward}}, std::move(done),
        std::move(failed), ListOf<protocol::ChatMessage>("messages"));
}

void RealtimeClient::ListBoard(protocol::BoardQuery query, Done<std::vector<protocol::ScoreRecord>> done,
                               Failed failed) {
    impl_->Send<std::vector<protocol::ScoreRecord>>(request::BoardList, Json(query), std::move(done), std::move(failed),
                                                    ListOf<protocol::ScoreRecord>("records"));
}

void RealtimeClient::ListNotices(int limit, Done<std::vector<protocol::Notice>> done, Failed failed) {
    impl_->Send<std::vector<protocol::Notice>>(request::NoticesList, Json{{"limit", limit}}, std::move(done),
                                               std::move(failed), ListOf<protocol::Notice>("notices"));
}

void RealtimeClient::RemoveNotices(std::vector<std::string> ids, DoneEmpty done, Failed failed) {
    impl_->SendEmpty(request::NoticesRemove, Json{{"ids", ids}}, std::move(done), std::move(failed), Ignore());
}

void RealtimeClient::Call(std::string name, std::string payload, Done<std::string> done, Failed failed) {
    impl_->Send<std::string>(request::Rpc, Json{{"name", name}, {"payload", payload}}, std::move(done),
                             std::move(failed),
                             [](const Json& answer) { return answer.value("payload", std::string()); });
}

}  // namespace tartlet
