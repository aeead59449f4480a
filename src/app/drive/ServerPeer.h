#pragma once
// A private game server for one driver run, in this process, on a free loopback port. Its clock
// is frozen and set to the app's clock after every step and every clock jump, so server and game
// agree on the time however fast the driver steps. `server start` makes it and points the app at
// it (restarting the app if one runs, since the app reads its settings once); `server stop` takes
// it away, as a player's connection would lose it; the next `server start` brings it back on the
// same port with the same state. Before each step the driver waits until the game's realtime
// client has every answer it is owed, so scripts against the live server are deterministic.

#include "app/drive/Driver.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace tartlet::server {
class Server;
}

namespace tartlet::drive {

/// How long one step waits, in real time, for the game's realtime client to have every answer it is
/// owed (so that a reply lands in the next step whatever the machine's load); a request past it
/// is answered in a later step, as in the game.
inline constexpr std::chrono::milliseconds kAnswerWait{2000};

/// Waits (bounded by kAnswerWait) until the running game's realtime client owes no answer.
void WaitForServerAnswers();

class ServerPeer : public DrivePeer {
public:
    static constexpr std::string_view kName = "server";

    /// Starts a server with its state in a folder of the run, on a free port. Throws DriveError.
    explicit ServerPeer(Driver& driver);
    ~ServerPeer() override;

    /// Takes the server away; `Start` brings it back on the same port with the same state.
    void Stop();
    void Start();
    bool running() const { return server_ != nullptr; }

    std::string name() const override { return std::string(kName); }
    void BeforeStep() override;
    void AfterStep(float seconds) override;
    void JumpClock(double seconds) override;

    std::uint16_t port() const { return port_; }
    std::filesystem::path certificate() const;
    /// The server's clock, epoch milliseconds.
    std::int64_t nowMs() const;

private:
    void FollowAppClock();

    Driver& driver_;
    std::filesystem::path folder_;
    std::unique_ptr<server::Server> server_;
    std::uint16_t port_ = 0;  // 0 until the first start picks one
};

}  // namespace tartlet::drive
