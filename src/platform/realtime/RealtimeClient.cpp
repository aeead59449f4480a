/*
 * Parses session tokens and turns the account calls into requests on Impl, which holds all the
 * state. Each request names its type, builds a JSON payload and passes a decoder that makes the
 * result from the answer. The other methods read shared state or replace a push handler, taking
 * the matching mutex where the value is not atomic.
 */
#include "platform/realtime/RealtimeClient.h"

#include "platform/realtime/RealtimeClientImpl.h"

#include <charconv>

namespace tartlet {

std::optional<RealtimeSession> RealtimeSession::Restore(std::string_view token) {
    // "<user id>.<expiry ms>.<secret>", as the server writes it.
    auto first = token.find('.');
    if (first == std::string_view::npos || first == 0) return std::nullopt;
    auto second = token.find('.', first + 1);
    if (second == std::string_view::npos || second + 1 >= token.size()) return std::nullopt;
    // For "u7.5000.abc" first is 2 and second is 7, so the user id is "u7" and the expiry text
    // "5000". The third part may hold more dots, since the search stops at the second one.
    RealtimeSession session{std::string(token), std::string(token.substr(0, first)), 0, false};
    auto expiry = token.substr(first + 1, second - first - 1);
    auto [end, error] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), session.expiresAtMs);
    // from_chars stops at the first character that is no digit without reporting an error, so end
    // must also have reached the end of the text: "50x" is refused.
    if (error != std::errc() || end != expiry.data() + expiry.size()) return std::nullopt;
    return session;
}

namespace {

RealtimeSession ReadSession(const Json& payload) {
    auto session = RealtimeSession::Restore(payload.at("token").get<std::string>());
    // Thrown inside the decoder, so Send turns it into a "malformed answer" error for the failed
    // handler.
    if (!session) throw std::invalid_argument("token");
    session->created = payload.value("created", false);
    return *session;
}

Json AuthPayload(const RealtimeAuth& who) {
    // The device id wins when both are set.
    if (!who.deviceId.empty()) return Json{{"device_id", who.deviceId}};
    return Json{{"social_token", who.socialToken}};
}

}  // namespace

RealtimeClient::RealtimeClient(RealtimeOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {
    // Called once Impl is fully built, because the transport's callbacks use it from the network
    // thread.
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
    impl_->SendEmpty(request::Link, Json{{"social_token", socialToken}}, std::move(done), std::move(failed),
                     Impl::Ignore());
}

void RealtimeClient::Connect(const RealtimeSession& session, Done<bool> done) {
    Impl* impl = impl_.get();
    // A refused token or an unreachable server is `false`, never an error.
    auto result = std::make_shared<Done<bool>>(std::move(done));
    // Both handlers share the one callback through result, and only one of them runs, so the
    // caller gets a single answer.
    impl->Send<bool>(
        request::Connect, Json{{"token", session.token}},
        [result](bool connected) {
            if (*result) (*result)(connected);
        },
        [result](const RealtimeError&) {
            if (*result) (*result)(false);
        },
        [impl](const Json& payload) {
            // Set while the answer is decoded, so IsConnected can be true before Poll has
            // delivered the result.
            impl->bound = true;
            if (payload.contains("server_ms")) impl->serverTime = payload["server_ms"].get<std::int64_t>();
            return true;
        });
}

void RealtimeClient::Disconnect() {
    Impl* impl = impl_.get();
    // The socket state belongs to the network thread, so both the check and the close are posted
    // there.
    impl->transport->Post([impl] {
        if (impl->socket != Impl::Socket::Closed) impl->transport->Close();
    });
}

bool RealtimeClient::IsConnected() const {
    return impl_->bound;
}

int RealtimeClient::Owed() const {
    std::lock_guard lock(impl_->queueMutex);
    // Ids are handed out in sequence and released in the same sequence, so the difference is what
    // has not reached mainQueue: nextId 6 and nextRelease 4 mean that 4 and 5 are owed.
    return static_cast<int>(impl_->nextId - impl_->nextRelease);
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

}  // namespace tartlet
