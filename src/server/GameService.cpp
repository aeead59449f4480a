/*
 * Dispatches client frames to handlers and sends out the results. GameService only forwards to
 * GameServiceImpl, where Handle decodes a frame, finds its handler by type, checks for a session
 * and runs the handler inside one database transaction. Handlers return the reply and queue pushes
 * for other connections; the queue is sent after the commit and discarded when the request fails.
 * The functions at the end read and check payload fields for handlers, reporting bad input by
 * throwing ServiceError.
 */
#include "server/GameService.h"

#include "protocol/Limits.h"
#include "protocol/MessageTypes.h"
#include "server/Crypto.h"
#include "server/GameServiceImpl.h"
#include "server/ServerClock.h"
#include "server/ServerLog.h"

#include <SQLiteCpp/Transaction.h>

namespace tartlet::server {

namespace request = protocol::request;

GameService::GameService(const ServerSettings& settings, Database& db, const ServerClock& clock,
                         const SocialDirectory& social)
    : impl_(std::make_unique<GameServiceImpl>(settings, db, clock, social)) {}
GameService::~GameService() = default;
void GameService::Open(ConnectionId id, std::shared_ptr<Outbox> outbox) {
    impl_->Open(id, std::move(outbox));
}
void GameService::Close(ConnectionId id) {
    impl_->Close(id);
}
void GameService::Handle(ConnectionId id, std::string_view frame) {
    impl_->Handle(id, frame);
}
void GameService::Tick() {
    impl_->Tick();
}
void GameService::CloseAll(std::string_view reason) {
    impl_->CloseAll(reason);
}
void GameService::Forget() {
    impl_->Forget();
}
std::size_t GameService::ConnectionCount() const {
    return impl_->ConnectionCount();
}

GameServiceImpl::GameServiceImpl(const ServerSettings& settings, Database& db, const ServerClock& clock,
                                 const SocialDirectory& social)
    : settings_(settings), db_(db), clock_(clock), social_(social) {
    RegisterHandlers();
    // Continues the numbering from the highest stored seq, since starting again at 0 after a
    // restart would place new scores ahead of older equal ones in the ranking index. MAX over an
    // empty table is NULL, which COALESCE turns into 0.
    auto& last = db_.Prepare("SELECT COALESCE(MAX(seq), 0) FROM scores");
    if (last.executeStep()) scoreSeq_ = last.getColumn(0).getInt64();
}

void GameServiceImpl::RegisterHandlers() {
    // The frame types a client can send. Handle answers a type without an entry here with
    // UnknownType, so a new request needs both its handler and a line in this table.
    handlers_ = {
        {std::string(request::Authenticate), &GameServiceImpl::Authenticate},
        {std::string(request::Register), &GameServiceImpl::Register},
        {std::string(request::Connect), &GameServiceImpl::ConnectSession},
        {std::string(request::Link), &GameServiceImpl::Link},
        {std::string(request::SelfFetch), &GameServiceImpl::SelfFetch},
        {std::string(request::UsersFetch), &GameServiceImpl::UsersFetch},
        {std::string(request::SelfUpdate), &GameServiceImpl::SelfUpdate},
        {std::string(request::StorageWrite), &GameServiceImpl::StorageWrite},
        {std::string(request::StorageRead), &GameServiceImpl::StorageRead},
        {std::string(request::GroupsList), &GameServiceImpl::GroupsList},
        {std::string(request::GroupsMine), &GameServiceImpl::GroupsMine},
        {std::string(request::GroupMembers), &GameServiceImpl::GroupMembers},
        {std::string(request::GroupJoin), &GameServiceImpl::GroupJoin},
        {std::string(request::GroupLeave), &GameServiceImpl::GroupLeave},
        {std::string(request::GroupKick), &GameServiceImpl::GroupKick},
        {std::string(request::ChatJoin), &GameServiceImpl::ChatJoin},
        {std::string(request::ChatSend), &GameServiceImpl::ChatSend},
        {std::string(request::ChatHistory), &GameServiceImpl::ChatHistory},
        {std::string(request::BoardList), &GameServiceImpl::BoardList},
        {std::string(request::NoticesList), &GameServiceImpl::NoticesList},
        {std::string(request::NoticesRemove), &GameServiceImpl::NoticesRemove},
        {std::string(request::Rpc), &GameServiceImpl::Rpc},
    };
    // A separate table of named calls. Handle looks only in handlers_, so an entry here does not
    // by itself make a frame type. The keys are exact text: changing the spelling of one renames
    // that call.
    calls_ = {
        {"new_group", &GameServiceImpl::NewGroup},
        {"edit_group", &GameServiceImpl::EditGroup},
        {"find_groups", &GameServiceImpl::FindGroups},
        {"get_droups_by_ids", &GameServiceImpl::GroupsByIds},
        {"get_droup_witch_user_ids", &GameServiceImpl::GroupsOfUsers},
        {"get_ids_witch_facebook_ids", &GameServiceImpl::IdsOfSocialIds},
        {"set_score", &GameServiceImpl::SetScore},
        {"set_helps", &GameServiceImpl::SetHelps},
        {"get_t_status", &GameServiceImpl::TournamentStatus},
        {"set_t_stars", &GameServiceImpl::TournamentStars},
        {"reward_t_stars", &GameServiceImpl::TournamentReward},
        {"get_corons", &GameServiceImpl::Crowns},
        {"get_dayly_reward", &GameServiceImpl::DailyReward},
        {"apply_dayly_reward", &GameServiceImpl::ApplyDailyReward},
        {"analytics", &GameServiceImpl::Analytics},
    };
}

void GameServiceImpl::Open(ConnectionId id, std::shared_ptr<Outbox> outbox) {
    // A connection starts without a user, so Handle refuses most request types until userId is
    // set. An id that is already present has its entry replaced. Should RandomHex throw, no entry
    // is added, because the right side of the assignment is evaluated first.
    auto& connection = connections_[id] = Connection{std::move(outbox), crypto::RandomHex(8), {}, {}};
    // The clock at once, so a new client knows the server's time before its first answer.
    connection.outbox->Send(protocol::EncodePush(protocol::push::Clock, Json{{"ms", NowMs()}}));
}

void GameServiceImpl::Close(ConnectionId id) {
    auto it = connections_.find(id);
    if (it == connections_.end()) return;
    // Loops over a copy, so the loop stays valid even if DropPresence changes this connection's
    // own topics.
    for (auto topics = it->second.topics; const auto& topic : topics) DropPresence(id, topic);
    if (!it->second.userId.empty()) {
        auto user = userConnections_.find(it->second.userId);
        // A user may have several connections: with 3 and 7 open, closing 3 leaves 7, and closing
        // 7 then removes the user's entry, so no empty set stays behind.
        if (user != userConnections_.end()) {
            user->second.erase(id);
            if (user->second.empty()) userConnections_.erase(user);
        }
    }
    connections_.erase(it);
    // Sent after the entry is erased, so pushes addressed to the closed connection are dropped
    // while those for the others go out.
    FlushPushes();
}

void GameServiceImpl::CloseAll(std::string_view reason) {
    // Only asks each outbox to close. The entries stay until Close or Forget removes them.
    for (auto& [id, connection] : connections_) connection.outbox->Close(reason);
}

void GameServiceImpl::Forget() {
    // Drops all connection state in memory without sending what is queued or announcing
    // departures; the database is not touched.
    pendingPushes_.clear();
    topics_.clear();
    userConnections_.clear();
    connections_.clear();
}

namespace {

// These types must work while userId is still empty; without the exception for Connect, no session
// could be started.
bool NeedsNoSession(const std::string& type) {
    return type == request::Authenticate || type == request::Register || type == request::Connect;
}

}  // namespace

// The checks run from cheap to costly: known connection, well-formed request, known type, session.
// A frame that fails one of them is refused before a transaction is opened.
void GameServiceImpl::Handle(ConnectionId id, std::string_view text) {
    auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& connection = found->second;
    auto frame = protocol::DecodeFrame(text);
    if (!frame || frame->kind != protocol::Frame::Kind::Request) {
        // Text that could not be decoded has no id to echo, so the failure carries 0. A decoded
        // frame of the wrong kind keeps its own: a reply with id 7 is refused with id 7.
        Answer(connection, protocol::EncodeFailure(frame ? frame->id : 0, {ErrorCode::BadRequest, "malformed frame"}));
        return;
    }
    auto handler = handlers_.find(frame->type);
    if (handler == handlers_.end()) {
        Answer(connection, protocol::EncodeFailure(frame->id, {ErrorCode::UnknownType, "unknown request type"}));
        return;
    }
    if (!NeedsNoSession(frame->type) && connection.userId.empty()) {
        Answer(connection, protocol::EncodeFailure(frame->id, {ErrorCode::NotConnected, "connect a session first"}));
        return;
    }
    Request request{id, connection, frame->payload};
    std::string answer;
    try {
        // Rolls back in its destructor unless commit was reached. An exception leaves this scope
        // first, so the handler's writes are already undone when a catch block runs.
        SQLite::Transaction transaction(db_.Raw());
        Json reply = (this->*handler->second)(request);
        transaction.commit();
        answer = protocol::EncodeReply(frame->id, reply);
    } catch (const ServiceError& error) {
        // The queued pushes describe changes that were just rolled back, so nobody may receive
        // them. The other two catch blocks clear the queue for the same reason.
        pendingPushes_.clear();
        log::Debug("refused {}: {}", frame->type, protocol::ErrorCodeName(error.code));
        answer = protocol::EncodeFailure(frame->id, {error.code, error.message});
    } catch (const Json::exception& error) {
        // The JSON library's exceptions derive from std::exception, so this block has to stand
        // before the general one; otherwise a field of the wrong type would be reported as
        // Internal.
        pendingPushes_.clear();
        log::Debug("refused {}: BadRequest", frame->type);
        answer = protocol::EncodeFailure(frame->id, {ErrorCode::BadRequest, "malformed payload"});
    } catch (const std::exception& error) {
        pendingPushes_.clear();
        // The details go to the log only; the client gets a fixed text.
        log::Error("{} failed: Internal: {}", frame->type, error.what());
        answer = protocol::EncodeFailure(frame->id, {ErrorCode::Internal, "server error"});
    }
    // The connection may have been dropped by nothing here, but look it up again to be safe.
    if (auto again = connections_.find(id); again != connections_.end()) Answer(again->second, std::move(answer));
    // Comes after the answer, so a client sees the reply to its request before any push that the
    // request caused.
    FlushPushes();
}

void GameServiceImpl::Answer(Connection& connection, std::string frame) {
    connection.outbox->Send(std::move(frame));
}

// Only queues. Nothing reaches an outbox until FlushPushes, and an id that is gone by then is
// skipped.
void GameServiceImpl::PushToConnection(ConnectionId id, std::string frame) {
    pendingPushes_.emplace_back(id, std::move(frame));
}

// Queues one copy for each open connection of the user. For a user without a connection the frame
// is dropped, not kept for later.
void GameServiceImpl::PushToUser(const std::string& userId, const std::string& frame) {
    auto it = userConnections_.find(userId);
    if (it == userConnections_.end()) return;
    for (ConnectionId id : it->second) PushToConnection(id, frame);
}

void GameServiceImpl::FlushPushes() {
    // The queue is moved out first, so a push queued during the sending would go into the new
    // queue and not into the one being walked. A moved-from container has no guaranteed content,
    // hence the clear.
    auto pushes = std::move(pendingPushes_);
    pendingPushes_.clear();
    for (auto& [id, frame] : pushes) {
        auto it = connections_.find(id);
        if (it != connections_.end()) it->second.outbox->Send(std::move(frame));
    }
}

void GameServiceImpl::Tick() {
    // Encoded once, so all connections get the same time. It goes straight to the outboxes, not
    // through the push queue.
    const std::string frame = protocol::EncodePush(protocol::push::Clock, Json{{"ms", NowMs()}});
    for (auto& [id, connection] : connections_) connection.outbox->Send(frame);
}

// 12 random bytes, so 24 hex characters. Uniqueness rests on chance; no table is consulted.
std::string GameServiceImpl::NewId() const {
    return crypto::RandomHex(12);
}
std::int64_t GameServiceImpl::NowMs() const {
    return clock_.NowMs();
}

// maxBytes counts bytes, not characters, and is inclusive: with a limit of 4, "éé" just fits. An
// absent, null or non-text field is BadRequest, an over-long one TooLarge, and empty text is
// accepted.
std::string TextField(const Json& payload, const char* name, std::size_t maxBytes) {
    auto it = payload.find(name);
    if (it == payload.end() || !it->is_string()) {
        throw ServiceError{ErrorCode::BadRequest, std::string("missing text field ") + name};
    }
    const auto& text = it->get_ref<const std::string&>();
    if (text.size() > maxBytes) throw ServiceError{ErrorCode::TooLarge, std::string(name) + " is too long"};
    return text;
}

std::string OptionalText(const Json& payload, const char* name, std::size_t maxBytes) {
    // The contains test has to come first, because operator[] on a const object requires the key
    // to exist. Absent and null both give empty text, but a value of another type, such as 5, is
    // still refused by TextField.
    if (!payload.contains(name) || payload[name].is_null()) return {};
    return TextField(payload, name, maxBytes);
}

// Only numbers written as integers pass: 5 is accepted, while 5.0 and "5" are refused.
std::int64_t IntegerField(const Json& payload, const char* name) {
    auto it = payload.find(name);
    if (it == payload.end() || !it->is_number_integer()) {
        throw ServiceError{ErrorCode::BadRequest, std::string("missing integer field ") + name};
    }
    return it->get<std::int64_t>();
}

std::vector<std::string> TextList(const Json& payload, const char* name) {
    auto it = payload.find(name);
    if (it == payload.end() || !it->is_array()) {
        throw ServiceError{ErrorCode::BadRequest, std::string("missing list field ") + name};
    }
    // The count is checked before an entry is copied, so an oversized list costs little. An empty
    // list is valid, and order and duplicates are kept for the caller to deal with.
    if (it->size() > protocol::kMaxIdsPerRequest) throw ServiceError{ErrorCode::TooLarge, "too many ids"};
    std::vector<std::string> list;
    for (const auto& item : *it) {
        if (!item.is_string() || item.get_ref<const std::string&>().size() > protocol::kMaxAuthIdBytes) {
            throw ServiceError{ErrorCode::BadRequest, std::string("bad entry in ") + name};
        }
        list.push_back(item.get<std::string>());
    }
    return list;
}

// Empty text means no arguments and gives an empty object. With exceptions turned off, the parser
// marks bad text as discarded, which lets it share one ServiceError with valid JSON that is not an
// object, such as [1].
Json ParseArgs(const std::string& text) {
    if (text.empty()) return Json::object();
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw ServiceError{ErrorCode::BadRequest, "payload is no JSON object"};
    // DecodeFrame sees JSON carried inside a string as plain text, so its numbers have to be
    // checked here, before a handler converts them. For example {"n":1e12} is refused, while
    // {"n":1000000000000} passes.
    if (!protocol::NumbersFit(json)) throw ServiceError{ErrorCode::BadRequest, "a number out of range"};
    return json;
}

}  // namespace tartlet::server
