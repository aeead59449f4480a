/*
 * Time is the system clock plus an offset while frozenMs_ is negative, and frozenMs_ itself
 * otherwise, so 0 counts as frozen.
 */
#include "server/ServerClock.h"

#include <chrono>

namespace tartlet::server {

std::int64_t ServerClock::SystemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t ServerClock::NowMs() const {
    std::int64_t frozen = frozenMs_.load();
    return frozen >= 0 ? frozen : SystemMs() + offsetMs_.load();
}

void ServerClock::Set(std::int64_t epochMs) {
    // With the system at 1000, Set(5000) stores 4000, and 200 ms later NowMs gives 5200.
    offsetMs_ = epochMs - SystemMs();
    frozenMs_ = -1;
}

void ServerClock::Freeze(std::int64_t epochMs) {
    frozenMs_ = epochMs;
}

void ServerClock::Advance(std::int64_t ms) {
    if (frozenMs_.load() >= 0) {
        frozenMs_ += ms;
    } else {
        offsetMs_ += ms;
    }
}

void ServerClock::Run() {
    if (frozenMs_.load() >= 0) Set(frozenMs_.load());
}

}  // namespace tartlet::server
