#pragma once
// One game server: state, rules, web endpoints and the port they share. Construction opens the
// data folder (state.db, the certificate made on first use) and binds the port, so a second
// server on the same port fails there. Start runs it on its own threads; Stop, or destruction,
// closes every connection and returns once the threads are gone. Tests run it in-process and set
// its clock; tartlet-server (app/ServerMain.cpp) runs it until SIGTERM.

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tartlet::server {

class ServerClock;
class ServerSettings;

class Server {
public:
    explicit Server(const ServerSettings& settings);  // throws std::runtime_error
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    void Start();
    void Stop();

    std::uint16_t Port() const;  // the bound port, also when the setting asked for 0
    /// The certificate the game should trust (empty without TLS).
    std::filesystem::path CertificateFile() const;
    ServerClock& Clock();
    /// Sends every connection the clock now, as the server does each second of real time: a
    /// caller that moves a frozen clock faster than that (the test driver) pushes it in its own
    /// time, so a client that watches for the clock's pushes does not take itself for cut off.
    void PushClock();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tartlet::server
