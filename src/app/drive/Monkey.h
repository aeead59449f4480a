#pragma once
// The monkey: random input against the running app, to find what breaks. Each action is a tap
// (mostly on something drawn, sometimes anywhere), a drag, the back key, a pause of game time, a
// minimise and restore, or a clock jump, drawn from a generator seeded by the caller, so the same
// seed repeats the same run. After every action the driver's engine-fault check and every
// registered MonkeyCheck (the game adds a negative balance and a screen with no way out) must pass;
// the first failure names the action and the few before it, and saves a screenshot.

#include <cstdint>

namespace tartlet::drive {

class Driver;

/// Runs `actions` random actions on the driver's app (starting it if needed); false on a failure.
bool RunMonkey(Driver& driver, int actions, std::uint64_t seed);

}  // namespace tartlet::drive
