#pragma once
// The driver's vocabulary: commands, conditions and the monkey's checks, by name. The built-in
// ones register from Commands.cpp and Conditions.cpp; game modules add theirs from a file of
// their own in this folder with TARTLET_DRIVE_EXTENSION, so the driver needs no change when the
// board brings `swap`, the server `server` and `player`, or the economy a check on balances:
//
//   void AddSwap() {
//       Registry::AddCommand({"swap", "swap C,R C,R", "swaps two board cells", [](Driver& driver,
//                             const ScriptLine& line) { ... ReadCell(line.arguments()[0]) ... }});
//   }
//   TARTLET_DRIVE_EXTENSION(AddSwap)
//
// A later registration of a name replaces the earlier one, but for a placeholder.

#include "app/drive/Script.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet::drive {

class Driver;

struct Command {
    std::string name;
    std::string usage;
    std::string help;
    std::function<void(Driver&, const ScriptLine&)> run;  // throws DriveError on failure
    bool placeholder = false;  // holds the name for a module to come; never replaces a real command
};

/// Whether a condition holds, and what was found (for the failure message).
struct Verdict {
    bool holds = false;
    std::string found;
};

struct Condition {
    std::string name;
    std::string usage;
    std::function<Verdict(Driver&, std::span<const Token>)> test;  // throws DriveError on bad arguments
};

/// Checked after every monkey action: a message when the game is in a state it must never reach.
struct MonkeyCheck {
    std::string name;
    std::function<std::optional<std::string>(Driver&)> check;
};

class Registry {
public:
    static void AddCommand(Command command);
    static void AddCondition(Condition condition);
    static void AddMonkeyCheck(MonkeyCheck check);

    static const Command* FindCommand(std::string_view name);
    static const Condition* FindCondition(std::string_view name);
    static const std::vector<Command>& Commands();
    static const std::vector<Condition>& Conditions();
    static const std::vector<MonkeyCheck>& MonkeyChecks();
};

/// Evaluates `not CONDITION` and every registered condition on the tokens.
Verdict Evaluate(Driver& driver, std::span<const Token> condition);
/// The condition as the script wrote it, for messages.
std::string Describe(std::span<const Token> tokens);

}  // namespace tartlet::drive

#define TARTLET_DRIVE_CONCAT_INNER(a, b) a##b
#define TARTLET_DRIVE_CONCAT(a, b) TARTLET_DRIVE_CONCAT_INNER(a, b)
/// Runs `function` once at start-up, to register commands, conditions or checks.
#define TARTLET_DRIVE_EXTENSION(function) \
    static const bool TARTLET_DRIVE_CONCAT(driveExtension_, __COUNTER__) = (function(), true);
