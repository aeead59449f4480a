// Accounts and sessions: device and social logins, registration, linking, session tokens and
// the users' own records.
#include "protocol/Limits.h"
#include "protocol/Utf8.h"
#include "server/Crypto.h"
#include "server/GameServiceImpl.h"
#include "server/ServerSettings.h"
#include "server/SocialDirectory.h"

#include <charconv>

namespace tartlet::server {
namespace {

// Maps a device id or a verified social token to a row in users, and that row to a session token a
// connection can present later. Authenticate and Register both read the key with ReadAccountKey,
// look it up with FindAccount and end in IssueSession. The token gives a connection no identity
// until ConnectSession finds its hash in the tokens table and sets connection.userId and
// userConnections_. Link, SelfFetch and SelfUpdate then work on the row of request.UserId().
constexpr std::int64_t kMsPerDay = 24LL * 3600 * 1000;
constexpr int kTokensKeptPerUser = 20;
constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kMaxLanguageBytes = 16;

// A token reads "<user id>.<expiry ms>.<secret>", so that the client can show its user id and
// expiry offline; only its hash is stored, and the secret makes it unguessable.
struct TokenParts {
    // Taken from the token's own text, so it proves nothing until ConnectSession has compared it
    // with the stored row.
    std::string userId;
    std::int64_t expiresMs = 0;
};

// Cuts at the first two dots: "u1.1700.ab" has them at 2 and 7, which gives user "u1" and expiry
// 1700. The secret is left unread, because the lookup hashes the whole token.
std::optional<TokenParts> SplitToken(std::string_view token) {
    auto first = token.find('.');
    // Without a first dot the search starts at npos and fails again; npos + 1 would wrap to 0 and
    // search from the start.
    auto second = token.find('.', first == std::string_view::npos ? first : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
    TokenParts parts{std::string(token.substr(0, first)), 0};
    auto expiry = token.substr(first + 1, second - first - 1);
    auto [end, error] = std::from_chars(expiry.data(), expiry.data() + expiry.size(), parts.expiresMs);
    // The number must fill the whole middle part: "12x" stops early and an empty part is an error,
    // so both are refused.
    if (error != std::errc() || end != expiry.data() + expiry.size()) return std::nullopt;
    return parts;
}

}  // namespace

// Returns the users column to search and the value to look for. A device id wins when both fields
// are sent, and only its hash leaves this method; a social token counts only after Verify has
// turned it into an id.
GameServiceImpl::AccountKey GameServiceImpl::ReadAccountKey(const Json& payload) const {
    std::string device = OptionalText(payload, "device_id", protocol::kMaxAuthIdBytes);
    if (!device.empty()) return {"device_hash", crypto::Sha256Hex("device:" + device)};
    std::string token = OptionalText(payload, "social_token", protocol::kMaxAuthIdBytes);
    if (token.empty()) throw ServiceError{ErrorCode::BadRequest, "device_id or social_token needed"};
    auto socialId = social_.Verify(token);
    if (!socialId) throw ServiceError{ErrorCode::BadToken, "social token refused"};
    return {"social_id", *socialId};
}

std::optional<std::string> GameServiceImpl::FindAccount(const AccountKey& key) {
    // The column name comes from ReadAccountKey's two literals, never from the payload.
    auto& query = db_.Prepare("SELECT id FROM users WHERE " + key.column + " = ?");
    query.bind(1, key.value);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

// Runs in three steps: drop the user's expired tokens, insert the new one, then trim to the newest
// ones. The reply is the only place the readable token goes, since the table receives its hash.
Json GameServiceImpl::IssueSession(const std::string& userId, bool created) {
    const std::int64_t now = NowMs();
    // With session_days at 30 the product is 2,592,000,000 ms, more than 32 bits with a sign can
    // hold, so the arithmetic has to stay in 64 bits.
    const std::int64_t expires = now + settings_.Integer("session_days") * kMsPerDay;
    const std::string token = userId + "." + std::to_string(expires) + "." + crypto::RandomHex(kSecretBytes);
    auto& prune = db_.Prepare("DELETE FROM tokens WHERE user_id = ? AND expires_ms <= ?");
    prune.bind(1, userId);
    // The bound is inclusive, matching ConnectSession, which also refuses a token whose expiry
    // equals the current time.
    prune.bind(2, now);
    prune.exec();
    auto& insert = db_.Prepare("INSERT INTO tokens(hash, user_id, expires_ms) VALUES(?, ?, ?)");
    insert.bind(1, crypto::Sha256Hex(token));
    insert.bind(2, userId);
    insert.bind(3, expires);
    insert.exec();
    // Bound the tokens of one account: the oldest go first.
    auto& trim = db_.Prepare(
        "DELETE FROM tokens WHERE user_id = ?1 AND hash NOT IN "
        "(SELECT hash FROM tokens WHERE user_id = ?1 ORDER BY expires_ms DESC LIMIT ?2)");
    // Rank goes by expiry: with 20 rows kept, a 21st token pushes out the row that would expire
    // first.
    trim.bind(1, userId);
    trim.bind(2, kTokensKeptPerUser);
    trim.exec();
    return Json{{"token", token}, {"user_id", userId}, {"expires_ms", expires}, {"created", created}};
}

// Never creates an account; an unknown key is answered with UserNotFound, and the client has to
// call Register.
Json GameServiceImpl::Authenticate(Request& request) {
    auto userId = FindAccount(ReadAccountKey(request.payload));
    if (!userId) throw ServiceError{ErrorCode::UserNotFound, "no account for this id"};
    return IssueSession(*userId, false);
}

Json GameServiceImpl::Register(Request& request) {
    AccountKey key = ReadAccountKey(request.payload);
    // Registering an id that has an account logs into it: two devices racing to register lose nothing.
    if (auto existing = FindAccount(key)) return IssueSession(*existing, false);
    // The id is made once, outside the loop, so a retry changes nothing but the handle.
    const std::string userId = NewId();
    for (int attempt = 0;; ++attempt) {
        try {
            auto& insert = db_.Prepare("INSERT INTO users(id, handle, fullname, language, " + key.column +
                                       ", created_ms) VALUES(?, ?, '', '', ?, ?)");
            insert.bind(1, userId);
            insert.bind(2, "p" + crypto::RandomHex(5));
            insert.bind(3, key.value);
            insert.bind(4, NowMs());
            insert.exec();
            break;
        } catch (const SQLite::Exception&) {
            // Attempts 0 to 3 make four tries. Any SQLite error lands here, so a lasting failure
            // is tried four times and then rethrown to the caller.
            if (attempt >= 3) throw;  // a handle collision is retried with a new handle
        }
    }
    return IssueSession(userId, true);
}

Json GameServiceImpl::ConnectSession(Request& request) {
    const std::string token = TextField(request.payload, "token", protocol::kMaxAuthIdBytes);
    auto parts = SplitToken(token);
    if (!parts) throw ServiceError{ErrorCode::BadToken, "malformed token"};
    auto& query = db_.Prepare("SELECT user_id, expires_ms FROM tokens WHERE hash = ?");
    query.bind(1, crypto::Sha256Hex(token));
    if (!query.executeStep()) throw ServiceError{ErrorCode::BadToken, "unknown token"};
    std::string userId = query.getColumn(0).getString();
    std::int64_t expires = query.getColumn(1).getInt64();
    // The stored row decides both owner and expiry; the user id written in the token only has to
    // agree with it.
    if (userId != parts->userId || expires <= NowMs()) throw ServiceError{ErrorCode::BadToken, "token expired"};

    Connection& connection = request.connection;
    // A connection may change accounts. It must leave the old user's topics and index entry before
    // userId is overwritten below, as that is the key to the old entry.
    if (!connection.userId.empty() && connection.userId != userId) {
        // Loops over a copy, because DropPresence erases from connection.topics while this runs.
        for (auto topics = connection.topics; const auto& topic : topics) DropPresence(request.id, topic);
        userConnections_[connection.userId].erase(request.id);
    }
    connection.userId = userId;
    userConnections_[userId].insert(request.id);
    return Json{{"user_id", userId}, {"session_id", connection.sessionId}, {"server_ms", NowMs()}};
}

Json GameServiceImpl::Link(Request& request) {
    const std::string token = TextField(request.payload, "social_token", protocol::kMaxAuthIdBytes);
    auto socialId = social_.Verify(token);
    if (!socialId) throw ServiceError{ErrorCode::BadToken, "social token refused"};
    auto owner = FindAccount({"social_id", *socialId});
    // Linking an id the account already holds passes and writes the same value again; only another
    // owner is refused.
    if (owner && *owner != request.UserId()) throw ServiceError{ErrorCode::AlreadyExists, "social id is taken"};
    auto& update = db_.Prepare("UPDATE users SET social_id = ? WHERE id = ?");
    update.bind(1, *socialId);
    update.bind(2, request.UserId());
    update.exec();
    return Json::object();
}

std::optional<protocol::User> GameServiceImpl::LoadUser(const std::string& userId) {
    auto& query = db_.Prepare("SELECT id, fullname, handle FROM users WHERE id = ?");
    query.bind(1, userId);
    if (!query.executeStep()) return std::nullopt;
    return protocol::User{query.getColumn(0).getString(), query.getColumn(1).getString(),
                          query.getColumn(2).getString()};
}

// Starts from the same User record that UsersFetch returns for others, then adds the language and
// social id, which only the owner gets. A NULL social id is sent as an empty string.
Json GameServiceImpl::SelfFetch(Request& request) {
    auto user = LoadUser(request.UserId());
    if (!user) throw ServiceError{ErrorCode::UserNotFound, "account gone"};
    Json json = *user;
    auto& query = db_.Prepare("SELECT language, COALESCE(social_id, '') FROM users WHERE id = ?");
    query.bind(1, request.UserId());
    if (query.executeStep()) {
        json["Language"] = query.getColumn(0).getString();
        json["SocialId"] = query.getColumn(1).getString();
    }
    return json;
}

// Unknown ids are left out without an error, so the answer can be shorter than the list asked for.
Json GameServiceImpl::UsersFetch(Request& request) {
    Json users = Json::array();
    std::set<std::string> seen;
    for (const auto& id : TextList(request.payload, "ids")) {
        if (!seen.insert(id).second) continue;  // an id asked twice is answered once
        if (auto user = LoadUser(id)) users.push_back(*user);
    }
    return Json{{"users", users}};
}

Json GameServiceImpl::SelfUpdate(Request& request) {
    // A UTF-8 character takes at most 4 bytes, so this limit turns away oversized input early; the
    // character count below applies the real limit.
    std::string name = TextField(request.payload, "fullname", protocol::kMaxDisplayNameChars * 4);
    if (protocol::Utf8Length(name) > protocol::kMaxDisplayNameChars) {
        throw ServiceError{ErrorCode::TooLarge, "name is too long"};
    }
    std::string language = OptionalText(request.payload, "language", kMaxLanguageBytes);
    // Writes both columns on each call. BoardList's language filter compares against this
    // language.
    auto& update = db_.Prepare("UPDATE users SET fullname = ?, language = ? WHERE id = ?");
    update.bind(1, name);
    update.bind(2, language);
    update.bind(3, request.UserId());
    update.exec();
    return Json::object();
}

}  // namespace tartlet::server
