/*
 * Works out UTC from the system clock or from a simulated start plus elapsed time, then derives
 * local time from it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace tartlet {
namespace {

double SystemLocalOffset(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    // Seconds east of UTC at that moment, daylight saving included.
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace

Clock::Clock() = default;

Clock Clock::Simulated(DateTime start, double localOffsetSeconds) {
    Clock clock;
    clock.simulated_ = true;
    // Keeps the ticks and marks them as UTC, whatever kind was passed.
    clock.start_ = DateTime(start.ticks(), DateTime::Kind::Utc);
    clock.localOffset_ = localOffsetSeconds;
    return clock;
}

DateTime Clock::UtcNow() const {
    if (simulated_) return start_.AddSeconds(elapsed_ + offset_);
    using namespace std::chrono;
    const double now = duration<double>(system_clock::now().time_since_epoch()).count();
    return DateTime::FromUnixSeconds(now + offset_, DateTime::Kind::Utc);
}

DateTime Clock::Now() const {
    DateTime utc = UtcNow();
    // Looked up for the moved time, so a jump into summer gets summer's offset.
    const double offset = simulated_ ? localOffset_ : SystemLocalOffset(static_cast<std::time_t>(utc.ToUnixSeconds()));
    DateTime local = utc.AddSeconds(offset);
    return DateTime(local.ticks(), DateTime::Kind::Local);
}

}  // namespace tartlet
