// The level editor's journeys: a wheel turned over a point (the editor scrolls its board so),
// and what the editor wrote: the conditions read the catalogue file "levels.xml" in the run's
// data folder, not the catalogue in memory, so that a journey sees what a save left on disk.
//
//   wheel 480,250 -2                                   two wheel steps down over that pixel
//   expect savedlevel 5 version 2                      the level's edit counter
//   expect savedlevel 2 goals "t_steps 20, t_matchHoney 3"   its goals, in order
//   expect savedlevel 2 portals "in 7 0, out 48 0"     portal entrances and exits: cell, pair
//   expect savedlevel 2 factories "19 100 Airplane"    factory cells: cell, chance, kind
//   expect savedlevel 2 winds "2 2 2"                  the wind of every cell that is not down
//   expect savedlevel 5 steps "3 40 41 -1"             scripted steps: move, two cells, new cell
//   expect savedlevel 5 screens "40 130"               the screens' pivots
//
// Levels are 1-based within the first chapter, as the editor's level label shows them.
#include "app/App.h"
#include "app/drive/Driver.h"
#include "app/drive/Registry.h"
#include "engine/core/Engine.h"
#include "match3/levels/LevelManager.h"
#include "platform/DataFolder.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace tartlet::drive {
namespace {

constexpr std::string_view kUsage =
    "savedlevel N version V | savedlevel N goals|portals|factories|winds|steps|screens \"...\"";
constexpr const char* kFactoryKinds[] = {
    "None", "Airplane", "VerticalBomb", "Super", "CoockieAirplane", "Coockie", "VerticalBombAirplane"};

/// A list of entries, each made by `entry`, joined by ", " as the script writes it.
template <typename List, typename Entry>
std::string Listed(const List& list, Entry entry) {
    std::string text;
    for (const auto& item : list) text += (text.empty() ? "" : ", ") + entry(item);
    return text;
}

int ReadWhole(const Token& token) {
    int number = 0;
    const char* end = token.text.data() + token.text.size();
    auto [stop, error] = std::from_chars(token.text.data(), end, number);
    if (error != std::errc() || stop != end) throw DriveError(fmt::format("usage: {}", kUsage));
    return number;
}

/// Level `number` (1-based) of the first chapter of the saved catalogue.
LevelManager::LevelData SavedLevel(Driver& driver, int number) {
    auto* folder = driver.app().engine().Service<DataFolder>();
    if (!folder) throw DriveError("savedlevel: the app has no data folder");
    const auto path = folder->File(LevelManager::kFileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DriveError(fmt::format("savedlevel: no catalogue file at {}", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    LevelManager::RootData root;
    std::string error;
    if (!LevelManager::Parse(text.str(), root, error)) throw DriveError("savedlevel: the file reads not: " + error);
    if (root.chapters.empty() || number < 1 || number > static_cast<int>(root.chapters[0].levels.size())) {
        throw DriveError(fmt::format("savedlevel: the saved first chapter has no level {}", number));
    }
    return root.chapters[0].levels[number - 1];
}

Verdict SavedLevelIs(Driver& driver, std::span<const Token> arguments) {
    ExpectCount(arguments, 3, 3, kUsage);
    const LevelManager::LevelData level = SavedLevel(driver, ReadWhole(arguments[0]));
    if (arguments[1].text == "version") {
        const int want = ReadWhole(arguments[2]);
        return {level.levelVer == want, fmt::format("version {}", level.levelVer)};
    }
    std::string found;
    if (arguments[1].text == "goals") {
        found =
            Listed(level.requirements, [](const auto& goal) { return fmt::format("{} {}", goal.stat, goal.count); });
    } else if (arguments[1].text == "portals") {
        found = Listed(level.enters, [](const auto& at) { return fmt::format("in {} {}", at.itr, at.id); });
        const std::string exits =
            Listed(level.exits, [](const auto& at) { return fmt::format("out {} {}", at.itr, at.id); });
        if (!exits.empty()) found += (found.empty() ? "" : ", ") + exits;
    } else if (arguments[1].text == "factories") {
        found = Listed(level.factories, [](const LevelManager::Factory& factory) {
            const auto kind = static_cast<std::size_t>(factory.type);
            return fmt::format("{} {} {}", factory.itr, factory.chance,
                               kind < std::size(kFactoryKinds) ? kFactoryKinds[kind] : std::to_string(kind));
        });
    } else if (arguments[1].text == "winds") {
        std::istringstream words(level.field.wind);
        for (std::string word; words >> word;) {
            if (word != "0") found += (found.empty() ? "" : " ") + word;
        }
    } else if (arguments[1].text == "steps") {
        found = Listed(level.steps, [](const auto& step) {
            return fmt::format("{} {} {} {}", step.step, step.itrStart, step.itrEnd, step.itrNew);
        });
    } else if (arguments[1].text == "screens") {
        for (const auto& display : level.displays)
            found += fmt::format("{}{}", found.empty() ? "" : " ", display.pivot);
    } else {
        throw DriveError(fmt::format("usage: {}", kUsage));
    }
    return {found == arguments[2].text, fmt::format("{} \"{}\"", arguments[1].text, found)};
}

void Wheel(Driver& driver, const ScriptLine& line) {
    auto arguments = line.arguments();
    ExpectCount(arguments, 2, 2, "wheel X,Y STEPS");
    const std::optional<glm::vec2> pixel = ReadPoint(arguments[0]);
    if (!pixel) throw DriveError("usage: wheel X,Y STEPS (window pixels, whole steps)");
    // The pointer comes over the pixel first: the wheel goes to what lies under it.
    driver.input().pointer.push_back({0, PointerPhase::Move, *pixel});
    driver.input().wheel = static_cast<float>(ReadWhole(arguments[1]));
    driver.Step();
}

void AddEditorChecks() {
    Registry::AddCommand({"wheel", "wheel X,Y STEPS", "turns the mouse wheel over a pixel (positive: up)", Wheel});
    Registry::AddCondition({"savedlevel", std::string(kUsage), SavedLevelIs});
}
TARTLET_DRIVE_EXTENSION(AddEditorChecks)

}  // namespace
}  // namespace tartlet::drive
