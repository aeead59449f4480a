#pragma once
// The server's state in one SQLite file (<data dir>/state.db) in WAL mode. A committed transaction
// survives the process being killed, so the server answers a write only after its commit. Every
// value reaches SQL as a bound parameter; statements are prepared once and reused. Used only from
// the game-logic thread.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace tartlet::server {

class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// A prepared statement, reset and with its bindings cleared. Do not hold two uses of the same
    /// text at once (a loop over one query must not run the same query inside).
    SQLite::Statement& Prepare(const std::string& sql);
    SQLite::Database& Raw() { return db_; }

private:
    void CreateSchema();

    SQLite::Database db_;
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> statements_;
};

}  // namespace tartlet::server
