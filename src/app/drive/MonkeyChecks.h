#pragma once
// What the monkey holds the game to after every action, beyond the driver's engine-fault check:
// the wallet and lives never go below zero, and the screen never stays without a way out (nothing
// a player could press) for longer than any loading or cascade takes. MonkeyChecks.cpp registers
// both as MonkeyChecks; the pieces are here so tests can ask them directly. It also lays out the
// advanced save the monkey may start from.

#include <optional>
#include <string>

namespace tartlet::drive {

class Driver;

/// Game seconds in a row without anything to press before the screen counts as a dead end. A
/// scene switch behind the clouds, or the longest cascade, takes a few seconds.
inline constexpr double kNoWayOutSeconds = 120;

/// What is below zero in the loaded save (coins, premium currency, stars, lives); none when all is well.
std::optional<std::string> NegativeBalance();

/// Whether the screen offers a press now: a visible, uncovered, interactable button or toggle.
bool HasWayOut(Driver& driver);

/// Starts the app and turns its save into a player well on the way: past level 20 (where the clans,
/// the crown and the tournament open), with coins, premium currency and full lives; then restarts
/// so the game comes up on it. Throws DriveError when the save does not load.
void MakeAdvancedSave(Driver& driver);

}  // namespace tartlet::drive
