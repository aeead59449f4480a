#pragma once
// The command-line options that every program shares: the data folder and the settings.

#include "app/App.h"

#include <CLI/CLI.hpp>

namespace tartlet {

inline void AddCommonOptions(CLI::App& cli, AppOptions& options) {
    cli.add_option_function<std::string>(
        "--data-dir", [&options](const std::string& folder) { options.dataDir = folder; },
        "Folder for the save, preferences and log (default: $XDG_DATA_HOME/tartlet). Two players on one "
        "machine use two folders.");
    cli.add_option("--settings", options.settingsFiles, "A settings file laid over the shipped one (repeatable)");
    cli.add_option("--set", options.assignments, "One setting, key=value (repeatable; wins over files)");
    cli.add_option("--seed", options.seed, "Seed of the random numbers (0: from the clock)");
}

/// The level editor's run: its scene first, and the developer tools shown (developer=true).
inline void UseEditor(AppOptions& options) {
    options.firstScene = "EditorScene";
    options.assignments.insert(options.assignments.begin(), "developer=true");
}

}  // namespace tartlet
