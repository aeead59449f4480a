/*
 * Carries each request from Send on the calling thread to its handler in Poll. Send numbers and
 * encodes the request and posts it to the network thread, where Dispatch sends it over an open
 * socket or parks it in waiting while one opens. An answer, a lost socket or a time-out takes it
 * out of its container and calls its finish, which hands the outcome to Complete. Complete holds
 * it back until all earlier ids are done, then moves it to mainQueue. Pushes skip these queues:
 * OnPush stores the clock or runs a handler at once.
 */
#pragma once
// Inside the realtime client: the state shared by its two threads and the request machinery.
// The main thread calls in (Send, Poll); the network thread runs everything named On... and the
// timeouts. Only RealtimeClient.cpp and RealtimeClientRequests.cpp include this header.

#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeTransport.h"
#include "protocol/Limits.h"
#include "protocol/MessageTypes.h"
#include "protocol/RecordsJson.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

namespace tartlet {

using protocol::Frame;
using protocol::Json;
namespace request = protocol::request;

class RealtimeClient::Impl {
public:
    // A time-out is noticed at the next check, so a request can outlive its deadline by about this
    // long.
    static constexpr auto kTimeoutCheck = std::chrono::milliseconds(50);
    using SteadyTime = std::chrono::steady_clock::time_point;
    // Result type of requests whose answer carries nothing. It lets them share Send, since
    // Done<void> would not compile.
    struct Nothing {};
    using Finish = std::function<void(const Frame* reply, const RealtimeError* error)>;

    // One request on its way. Whoever takes it out of waiting or inFlight must call finish exactly
    // once, with either a reply or an error: an id that never completes would hold back the
    // results of all later ones.
    struct Pending {
        std::uint64_t id;
        std::string frame;
        SteadyTime deadline;
        Finish finish;
    };

    explicit Impl(RealtimeOptions given) : options(std::move(given)) {}

    // Joins the network thread before anything here goes. The pointer must still name the
    // transport while it is destroyed: work posted before (a request, a disconnect) runs in
    // its destructor and uses it, and unique_ptr::reset would clear it first.
    ~Impl() {
        delete transport.get();
        (void)transport.release();
    }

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
                    // The value is decoded while this lambda is being built, before Complete is
                    // entered, so a decoder that throws reaches the catch with the id still
                    // unreleased.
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
            // This runs on the calling thread, yet the handler does not: finish only queues it,
            // and it waits its turn behind earlier requests like any other result.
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
        // The map is sorted by id, so only its front needs checking. With nextRelease 4, a result
        // for 5 stays in ready; when 4 completes, the loop moves 4 and then 5 to mainQueue and
        // nextRelease becomes 6.
        for (auto it = ready.begin(); it != ready.end() && it->first == nextRelease; it = ready.erase(it)) {
            mainQueue.push_back(std::move(it->second));
            ++nextRelease;
        }
    }

    int Poll() {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(queueMutex);
            // The batch is taken under the lock but run without it, so a handler can call Owed or
            // send a new request without deadlock, and the network thread can go on completing
            // requests meanwhile.
            batch.swap(mainQueue);
        }
        for (auto& action : batch) action();
        return static_cast<int>(batch.size());
    }

    // Network thread from here on.
    void Dispatch(Pending pending) {
        if (socket == Socket::Open) {
            // Sending comes first because the next line moves the frame text away with the rest of
            // pending.
            transport->Send(pending.frame);
            inFlight.emplace(pending.id, std::move(pending));
            return;
        }
        waiting.push_back(std::move(pending));
        // Only a request that finds the socket closed opens it; those that arrive while it is
        // opening just join the queue.
        if (socket == Socket::Closed) {
            socket = Socket::Opening;
            transport->Open();
        }
    }

    void OnOpened() {
        socket = Socket::Open;
        auto queued = std::move(waiting);
        waiting.clear();
        // Sent in the order they were asked, so a Connect goes out ahead of the requests queued
        // behind it.
        for (auto& pending : queued) {
            transport->Send(pending.frame);
            inFlight.emplace(pending.id, std::move(pending));
        }
    }

    void OnOpenFailed(const RealtimeError& error) {
        // Back to Closed, so the next request tries to open the socket again instead of waiting
        // for one that never comes.
        socket = Socket::Closed;
        Log(RealtimeLogLevel::Warning, "cannot reach the game server: " + error.message);
        auto queued = std::move(waiting);
        waiting.clear();
        for (auto& pending : queued) pending.finish(nullptr, &error);
    }

    void OnClosed(const std::string& reason) {
        socket = Socket::Closed;
        RealtimeError lost{ErrorCode::Disconnected, reason};
        // Only requests already sent fail here. Those in waiting never went out, so they stay
        // queued for the next socket.
        auto open = std::move(inFlight);
        inFlight.clear();
        for (auto& [id, pending] : open) pending.finish(nullptr, &lost);
        if (!waiting.empty()) {  // asked after the loss: a new socket
            socket = Socket::Opening;
            transport->Open();
        }
        // exchange reads and clears the flag in one step, so the handler runs once per loss and
        // only if a session was bound. Losing a socket without a session shows only in the
        // requests that fail.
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
        // Taken out of the map before finish runs, so neither a second answer nor a later time-out
        // can finish the same id again.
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
            // The payload is decoded before Raise is entered, so a malformed push never reaches a
            // handler. A type that matches none of these branches is ignored without a log line.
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
            // Moved out first, because erase destroys the element and finish is still needed.
            auto pending = std::move(*it);
            it = waiting.erase(it);
            pending.finish(nullptr, &late);
        }
        // These were already sent, so the server may still carry them out; a late answer finds no
        // entry in OnFrame and is dropped.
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
        // slot refers to the member itself and is read only once the lock is held, so no other
        // thread can replace the handler between the test and the call. The lock also keeps two
        // handlers from overlapping.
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
    // Guards ready, nextRelease and mainQueue, which have to change together.
    std::mutex queueMutex;
    // Finished results that still wait for an earlier id.
    std::map<std::uint64_t, std::function<void()>> ready;
    // Must start at the same value as nextId; if it were lower, Complete would wait for an id
    // nobody was given and release nothing.
    std::uint64_t nextRelease = 1;
    std::deque<std::function<void()>> mainQueue;
    std::recursive_mutex handlerMutex;  // a handler may replace handlers
    std::function<void(const protocol::Notice&)> noticeHandler;
    std::function<void(const protocol::ChatMessage&)> chatHandler;
    std::function<void(const protocol::PresenceEvent&)> presenceHandler;
    std::function<void(const std::string&)> disconnectHandler;

    // Decoders of common answers.
    template <typename T>
    static auto ListOf(const char* member) {
        // The lambda keeps only the pointer, so member must outlive the request, as a string
        // literal does. A missing member or an element of the wrong shape throws, which Send
        // reports as a malformed answer.
        return [member](const Json& payload) { return payload.at(member).get<std::vector<T>>(); };
    }

    static auto Ignore() {
        // The payload is not looked at, so any answer that is not a failure counts as success.
        return [](const Json&) { return Nothing{}; };
    }
};

}  // namespace tartlet
