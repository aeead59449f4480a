// tartlet-drive: the test driver. It runs the real app offscreen at 540 x 960 on a fixed step of
// 1/60 s, with a simulated clock, no sound and a fixed seed, and reads a script of one command a
// line. It is not part of the shipped game.
//
//   tartlet-drive [--data-dir D] [--set k=v] [--seed N] [--scene S] [--out DIR] SCRIPT
//   tartlet-drive --monkey N [--seed S] [SCRIPT]      random input (after the script, if any)
//       --monkey-save new|advanced   from the save as it is, or from a player past level 20
//       --monkey-offline             no private server coming and going among the actions
//   --watch                     show the run in a window at real speed, for a person to follow
//
// Script syntax: words separated by spaces; "double quotes" hold a text (with \" and \\);
// `#` starts a comment. A target is an object's NAME, the end of its path (Popup/Close), a
// "Label" that a text on screen reads (tapping it means its button), or X,Y window pixels.
// Times are game seconds, with an optional unit: 0.5, 90s, 5m, 2h, 1d.
//
//   start [SCENE]               start the app (again) in SCENE; without it, the first command does
//   restart                     a fresh app on the same data folder; the clock goes on
//   tap TARGET                  press and release; fails when the object is hidden, off screen or covered,
//                               or its button is not interactable
//   drag FROM TO [SECONDS]      press, move on every step, release
//   type "text"  paste "text"  backspace [COUNT]  back  minimise  restore
//   wait SECONDS
//   wait until CONDITION [timeout SECONDS]      (default 10 s of game time)
//   expect CONDITION
//   clock +SECONDS              jump the clock (negative goes back)
//   fails ["message"] COMMAND   the command must fail (an engine fault still fails the run)
//   set KEY VALUE               a preference: a whole number, a number, or "text"
//   tree [NAME]                 print the active objects with components, texts and tap points
//   screenshot FILE             the last frame as a PNG, in the output folder
//   log debug|info|warning|error|off    echo the app's log
//   server start|stop           a private game server, its clock the game's; the app is pointed at it
//   swap C,R C,R                brought by the board
//   player N                    the following lines go to player N: 2 and up are further games in
//                               child processes, in step with this one (start the server first)
//
// Conditions: exists T, visible T, shows "Text", text NAME "Value", pref KEY VALUE|none,
// scene NAME, not CONDITION; modules add more (app/drive/Registry.h).
//
// A failure prints "SCRIPT:LINE: what", saves SCRIPT-lineN.png in the output folder and exits 1.
// An engine fault fails the line at which it happens. Without --data-dir the run gets a fresh
// temporary data folder, removed afterwards unless the run failed.
#include "app/CommonOptions.h"
#include "app/drive/Driver.h"
#include "app/drive/Monkey.h"
#include "app/drive/PlayerPeer.h"
#include "app/drive/Registry.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

std::string Vocabulary() {
    std::string text = "\nCommands:\n";
    for (const auto& command : tartlet::drive::Registry::Commands()) {
        text += fmt::format("  {:<40} {}\n", command.usage, command.help);
    }
    text += "Conditions (for expect and wait until; `not` negates):\n";
    for (const auto& condition : tartlet::drive::Registry::Conditions()) text += "  " + condition.usage + "\n";
    return text;
}

/// WIDTHxHEIGHT in whole pixels, both above zero; nothing for any other text.
std::optional<glm::ivec2> ReadSize(std::string_view text) {
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    auto whole = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size() || value <= 0) return std::nullopt;
        return value;
    };
    const std::optional<int> width = whole(text.substr(0, by)), height = whole(text.substr(by + 1));
    if (!width || !height) return std::nullopt;
    return glm::ivec2{*width, *height};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tartlet-drive: runs the game offscreen on a fixed step and drives it with a script."};
    tartlet::drive::DriveOptions options;
    options.app.seed = 1;
    tartlet::AddCommonOptions(cli, options.app);
    std::string script;
    std::string scene;
    int monkey = 0;
    cli.add_option("SCRIPT", script, "The script to run (see tests/journeys/README.md)");
    cli.add_option("--scene", scene, "The first scene (default: the game's)");
    cli.add_option("--out", options.outputFolder, "Folder for screenshots (default: drive-out)");
    cli.add_flag("--watch", options.watch, "Show the run in a window at real speed (needs a display)");
    std::string size;
    cli.add_option("--size", size, "The offscreen window as WIDTHxHEIGHT pixels (default: 540x960)")
        ->check([](const std::string& text) {
            return ReadSize(text) ? std::string() : std::string("expected WIDTHxHEIGHT, such as 540x1200");
        });
    cli.add_option("--monkey", monkey, "Random actions to make (after the script, if any)")
        ->check(CLI::NonNegativeNumber);
    std::string monkeySave = "new";
    cli.add_option("--monkey-save", monkeySave,
                   "The monkey starts from the save as it is (new) or a player past level 20")
        ->check(CLI::IsMember({"new", "advanced"}));
    bool offline = false;
    cli.add_flag("--monkey-offline", offline, "No private game server coming and going among the monkey's actions");
    int player = -1;
    cli.add_option("--player", player, "Run as a further player, fed by the first (internal: the reply pipe)")
        ->group("");
    cli.footer(Vocabulary());
    CLI11_PARSE(cli, argc, argv);
    if (player >= 0) {
        if (!options.watch) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        try {
            return tartlet::drive::RunAsPlayer(options, player);
        } catch (const tartlet::drive::DriveError& error) {
            std::cerr << "tartlet-drive (player): " << error.what() << "\n";
            return 1;
        }
    }
    if (script.empty() && monkey == 0) {
        std::cerr << "tartlet-drive: give a SCRIPT or --monkey N (see --help)\n";
        return 2;
    }

    if (!options.watch) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!scene.empty()) options.app.firstScene = scene;
    if (const std::optional<glm::ivec2> screen = ReadSize(size)) options.screenSize = *screen;

    std::string text;
    if (!script.empty()) {
        std::ifstream file(script);
        if (!file) {
            std::cerr << "tartlet-drive: cannot read " << script << "\n";
            return 2;
        }
        std::ostringstream read;
        read << file.rdbuf();
        text = read.str();
        options.scriptName = script;
    }
    try {
        tartlet::drive::Driver driver(options);
        if (!script.empty() && !driver.RunScript(text)) return 1;
        const tartlet::drive::MonkeyOptions monkeyOptions{.advancedSave = monkeySave == "advanced", .server = !offline};
        if (monkey > 0 && !tartlet::drive::RunMonkey(driver, monkey, options.app.seed, monkeyOptions)) return 1;
        if (!driver.Finish()) return 1;
    } catch (const tartlet::drive::DriveError& error) {
        std::cerr << "tartlet-drive: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
