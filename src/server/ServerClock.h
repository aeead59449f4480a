#pragma once
// The server's clock in epoch milliseconds. Every rule that depends on time (token expiry, daily
// claims, tournament and crown cycles, chat times, the clock push) reads it here, so a test can
// move time. It is set only from inside the process (tests, the test_clock_ms setting), never
// by a client. Safe to read and set from any thread.

#include <atomic>
#include <cstdint>

namespace tartlet::server {

class ServerClock {
public:
    std::int64_t NowMs() const;

    /// Jumps to `epochMs`; the clock keeps running from there.
    void Set(std::int64_t epochMs);
    /// Stops the clock at `epochMs` until Set, Advance or Run.
    void Freeze(std::int64_t epochMs);
    void Advance(std::int64_t ms);
    /// Back to the system clock (plus any offset set before).
    void Run();

private:
    static std::int64_t SystemMs();

    std::atomic<std::int64_t> offsetMs_{0};
    std::atomic<std::int64_t> frozenMs_{-1};  // -1 = running
};

}  // namespace tartlet::server
