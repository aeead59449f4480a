/*
 * Opens or creates the SQLite file, sets its durability and locking options, creates the tables
 * that are absent, and hands out cached prepared statements. The constructor does all the setup,
 * so Prepare can rely on the schema from its first call. The cache lives as long as the Database
 * and is keyed by the exact SQL text.
 */
#include "server/Database.h"

namespace tartlet::server {
namespace {

// How long a statement waits for a lock held by another connection before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;

// Run at each start, so each statement has to tolerate what already exists. IF NOT EXISTS leaves
// an existing table as it is: a column added here does not reach an older file. UNIQUE on
// members.user_id limits a user to one group, while the nullable device_hash and social_id may be
// NULL in many rows. In scores_rank equal scores are ordered by the lower seq first.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users(
    id TEXT PRIMARY KEY, handle TEXT UNIQUE NOT NULL, fullname TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '', device_hash TEXT UNIQUE, social_id TEXT UNIQUE,
    created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens(
    hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, expires_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS tokens_user ON tokens(user_id, expires_ms);
CREATE TABLE IF NOT EXISTS storage(
    owner TEXT NOT NULL, bucket TEXT NOT NULL, collection TEXT NOT NULL, key TEXT NOT NULL,
    value TEXT NOT NULL, version INTEGER NOT NULL, PRIMARY KEY(owner, bucket, collection, key));
CREATE TABLE IF NOT EXISTS groups_(
    id TEXT PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, avatar_url TEXT NOT NULL,
    metadata TEXT NOT NULL, private INTEGER NOT NULL, creator_id TEXT NOT NULL, lang TEXT NOT NULL,
    created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS members(
    group_id TEXT NOT NULL, user_id TEXT NOT NULL UNIQUE, state INTEGER NOT NULL,
    joined_ms INTEGER NOT NULL, PRIMARY KEY(group_id, user_id));
CREATE TABLE IF NOT EXISTS messages(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE NOT NULL, group_id TEXT NOT NULL,
    user_id TEXT NOT NULL, type INTEGER NOT NULL, data TEXT NOT NULL, created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS messages_group ON messages(group_id, seq);
CREATE TABLE IF NOT EXISTS scores(
    board TEXT NOT NULL, owner TEXT NOT NULL, score INTEGER NOT NULL, seq INTEGER NOT NULL,
    PRIMARY KEY(board, owner));
CREATE INDEX IF NOT EXISTS scores_rank ON scores(board, score DESC, seq ASC);
CREATE TABLE IF NOT EXISTS notices(
    seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE NOT NULL, user_id TEXT NOT NULL,
    code INTEGER NOT NULL, subject TEXT NOT NULL, content TEXT NOT NULL, sender_id TEXT NOT NULL,
    created_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS notices_user ON notices(user_id, seq);
CREATE TABLE IF NOT EXISTS claims(
    kind TEXT NOT NULL, user_id TEXT NOT NULL, period TEXT NOT NULL, PRIMARY KEY(kind, user_id, period));
)sql";

}  // namespace

Database::Database(const std::filesystem::path& file)
    : db_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // Set before the journal mode, because switching to WAL may itself have to wait for a lock.
    db_.setBusyTimeout(kBusyTimeoutMs);
    db_.exec("PRAGMA journal_mode=WAL");
    // NORMAL in WAL mode loses nothing when the process dies; only a power cut can undo the
    // last commits. That is the promise the server makes (acknowledged writes survive kill -9).
    db_.exec("PRAGMA synchronous=NORMAL");
    db_.exec("PRAGMA foreign_keys=ON");
    CreateSchema();
}

void Database::CreateSchema() {
    db_.exec(kSchema);
}

SQLite::Statement& Database::Prepare(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        // The map holds pointers, so a returned reference stays valid when later statements are
        // added. SQL with values pasted into it would add an entry for each value.
        it = statements_.emplace(sql, std::make_unique<SQLite::Statement>(db_, sql)).first;
    } else {
        // SQLite refuses to bind to a statement that is still being stepped, so the reset is
        // needed before the caller binds. Clearing makes a parameter the caller leaves out NULL
        // instead of its previous value.
        it->second->reset();
        it->second->clearBindings();
    }
    return *it->second;
}

}  // namespace tartlet::server
