#pragma once
// The monkey: random input against the running app, to find what breaks. Each action is a tap
// (mostly on something drawn, sometimes anywhere), a drag, the back key, a pause of game time, a
// minimise and restore, a clock jump, or (when asked) the private game server going away or coming
// back, drawn from a generator seeded by the caller, so the same seed repeats the same run. It may
// start from a new save or from an advanced one (MonkeyChecks.h). After every action the driver's engine-fault check
// and every registered MonkeyCheck (the game adds a negative balance and a screen with no way out) must pass; the first
// failure names the action and the few before it, and saves a screenshot.

#include <cstdint>

namespace tartlet::drive {

class Driver;

struct MonkeyOptions {
    bool advancedSave = false;  // start from a player past level 20 rather than the save as it is
    bool server = false;        // a private server that comes and goes among the actions
};

/// Runs `actions` random actions on the driver's app (starting it if needed); false on a failure.
bool RunMonkey(Driver& driver, int actions, std::uint64_t seed, const MonkeyOptions& options = {});

}  // namespace tartlet::drive
