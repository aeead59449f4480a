#pragma once
// The app's clock. A real clock reads the system time (plus an offset that the test driver can
// move); a simulated one starts at a given moment and advances only with the engine's unscaled
// frame time, so that a seed and a fixed step give the same game with or without a window.

#include "engine/core/DateTime.h"

namespace tartlet {

class Clock {
public:
    /// The system clock.
    Clock();
    /// A simulated clock starting at `start` (UTC), with local time `localOffsetSeconds` ahead of UTC.
    static Clock Simulated(DateTime start, double localOffsetSeconds = 0);

    DateTime UtcNow() const;
    DateTime Now() const;  // local time
    /// Seconds since the Unix epoch, UTC, with a fraction.
    double UnixSeconds() const { return UtcNow().ToUnixSeconds(); }

    /// Moves the clock (the driver's clock jumps; negative goes back).
    void Jump(double seconds) { offset_ += seconds; }
    /// Called by the app each frame with the real (unscaled) frame time.
    void Advance(double seconds) {
        if (simulated_) elapsed_ += seconds;
    }
    bool simulated() const { return simulated_; }

private:
    bool simulated_ = false;
    DateTime start_;
    double elapsed_ = 0;
    double offset_ = 0;
    double localOffset_ = 0;
};

}  // namespace tartlet
