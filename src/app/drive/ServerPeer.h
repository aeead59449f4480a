#pragma once
// A private game server for one driver run, in this process, on a free loopback port. Its clock
// is frozen and set to the app's clock after every step and every clock jump, so server and game
// agree on the time however fast the driver steps. `server start` makes it and points the app at
// it (restarting the app if one runs, since the app reads its settings once); `server stop` takes
// it away, as a player's connection would lose it; the next `server start` brings it back on the
// same port with the same state. Before each step the driver waits until the game's realtime
// client has every answer it is owed, so scripts against the live server are deterministic. The
// server pushes its clock once a second of real time; the driver steps game time much faster, so
// the peer pushes it once a second of game time too, or the game's watchdog (which wants a push
// every few game seconds) would cut the connection in the middle of a journey.

#include "app/drive/Driver.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace tartlet::server {
class Server;
}

namespace tartlet::drive {

/// The longest one step waits, in real time, for the game's realtime client to have every answer
/// it is owed. The client ends every request by itself (answered, failed with its socket, or timed
/// out after its own 10 s), so the wait ends with it whatever the machine's load; past this
/// guard the client has broken that promise, and the step fails.
inline constexpr std::chrono::milliseconds kAnswerGuard{30000};

/// Waits until the running game's realtime client owes no answer, so that each reply lands in the
/// next step. Throws DriveError past kAnswerGuard.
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
    std::uint16_t port_ = 0;     // 0 until the first start picks one
    std::int64_t pushedMs_ = 0;  // the server's clock at the last push the peer made
};

}  // namespace tartlet::drive
