#pragma once
// The game server's rules: accounts and sessions, storage, groups, chat, boards, notifications
// and the named server calls. The network layer opens and closes connections and hands each text
// frame to Handle; everything here runs on one logic thread, one request at a time, so the
// requests of a connection are answered in order and two claims never race. Replies and pushes
// leave through each connection's Outbox.

#include "server/Outbox.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace tartlet::server {

class Database;
class ServerClock;
class ServerSettings;
class SocialDirectory;
class GameServiceImpl;

class GameService {
public:
    GameService(const ServerSettings& settings, Database& db, const ServerClock& clock, const SocialDirectory& social);
    ~GameService();
    GameService(const GameService&) = delete;
    GameService& operator=(const GameService&) = delete;

    void Open(ConnectionId id, std::shared_ptr<Outbox> outbox);
    void Close(ConnectionId id);
    /// One text frame from the connection; answers through its outbox.
    void Handle(ConnectionId id, std::string_view frame);
    /// The clock push, once a second, to every open connection.
    void Tick();
    /// Asks every connection to close (the server is stopping).
    void CloseAll(std::string_view reason);
    /// Drops every connection without a word; only once the network threads are gone.
    void Forget();

    std::size_t ConnectionCount() const;

private:
    std::unique_ptr<GameServiceImpl> impl_;
};

}  // namespace tartlet::server
