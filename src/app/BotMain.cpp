// tartlet-bot: plays levels of a catalogue with the bot player and prints one line of statistics
// a level. It runs the real "Game" scene with no window, sound or server, on a fixed step of 1/60 s
// and a simulated clock, over a throw-away data folder. It is not part of the shipped game.
//
//   tartlet-bot [--catalogue FILE] [--levels A-B] [--tries N] [--seed S] [--jobs J]
//
// Levels are numbered from 1 within the first chapter. The standard output gets one header line,
// then one line a level in level order; progress goes to the standard error when it is a terminal.
// A game that hangs or raises an engine fault counts as an Error; its level and game seed are printed
// on the standard error. TODO(replay): an option that plays one game by its game seed.
// Exit status: 0, 1 after any Error, 2 for a catalogue that cannot be read.
//
// Jobs are child processes, each playing every J-th level; each game's seed depends only on the
// run's seed, the level and the try, so the lines do not depend on the number of jobs.
#include "app/App.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "match3/levels/LevelManager.h"
#include "platform/AtomicFile.h"
#include "tools/bot/BotResult.h"
#include "tools/bot/BotRunner.h"
#include "tools/bot/Match3Bot.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kFramesPerGame = 60 * 60 * 30;  // 30 minutes of game time: a game that long hangs
constexpr float kErrorSeconds = 10;
constexpr float kFastSpeed = 100;  // the time scale of a fast test run in the game
constexpr std::uint64_t kLevelSeedFactor = 1000003;
constexpr int kExitError = 1;
constexpr int kExitCatalogue = 2;

/// The run's side of the bot: it is always running at the fast speed and keeps the last report.
class ProgramRunner : public Match3::BotRunner {
public:
    bool IsRunning() const override { return true; }
    bool ShouldReport() const override { return true; }
    void ReportProgress(Match3::BotMatchResult result, int score, int movesLeft) override {
        if (!report) report = Report{result, score, movesLeft};
    }
    struct Report {
        Match3::BotMatchResult result;
        int score;
        int movesLeft;
    };
    std::optional<Report> report;
};

struct Options {
    std::string catalogue;
    std::string levels;
    int tries = 10;
    std::uint64_t seed = 1;
    int jobs = 1;
};

std::uint64_t GameSeed(const Options& options, int level, int attempt) {
    return options.seed * kLevelSeedFactor * kLevelSeedFactor + static_cast<std::uint64_t>(level) * kLevelSeedFactor +
           static_cast<std::uint64_t>(attempt) + 1;
}

/// Plays `levels` (1-based) and writes "LEVEL<TAB>LINE" for each to `out`; true with no Error.
bool PlayLevels(const Options& options, const std::string& catalogueText, const std::vector<int>& levels, FILE* out) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tartlet-bot-" + std::to_string(::getpid()));
    tartlet::AppOptions appOptions;
    appOptions.dataDir = folder;
    appOptions.headless = true;
    appOptions.silent = true;
    appOptions.simulatedClock = true;
    appOptions.seed = options.seed;
    appOptions.firstScene = "Game";
    // TODO(bot save): a throw-away save with the tutorials done and lives to spare; the fresh data
    // folder has neither set, and the level scene plays without them.
    std::string error;
    std::unique_ptr<tartlet::App> app = tartlet::App::Create(appOptions, error);
    if (!app) {
        std::fprintf(stderr, "tartlet-bot: %s\n", error.c_str());
        return false;
    }
    tartlet::Log::SetLevel(tartlet::LogLevel::Error);
    tartlet::Engine& engine = app->engine();
    ProgramRunner runner;
    Match3::BotRunner::inst = &runner;
    int wantedLevel = 0;
    std::uint64_t wantedSeed = 0;
    // Every load of the level scene: our catalogue, the level, the seed and an enabled bot.
    engine.sceneLoaded.Add([&](tartlet::Scene& scene) {
        if (!LevelManager::inst) return;
        if (!catalogueText.empty()) LevelManager::inst->LoadFromString(catalogueText);
        LevelManager::inst->selectChapter(0);
        LevelManager::inst->selectLevel(wantedLevel - 1);
        engine.random().Seed(wantedSeed);
        if (tartlet::Object* board = scene.Find("GameField")) {
            auto* bot = board->AddComponent<Match3::Match3Bot>();
            // The game's watchdog waits 10 s of real time at the fast speed; at our step that is
            // this much game time. A long chain of line pieces is no hang.
            bot->_errorDelay = kErrorSeconds * kFastSpeed;
            bot->_nextStepsUpdateAt = engine.time().unscaledTime + bot->_errorDelay;
            bot->enabled(true);
        }
    });
    bool clean = true;
    long long gameFrames = 0;
    const std::clock_t cpuStart = std::clock();
    for (int level : levels) {
        Match3::BotResult row;
        row.Id = level;
        for (int attempt = 0; attempt < options.tries; ++attempt) {
            wantedLevel = level;
            wantedSeed = GameSeed(options, level, attempt);
            runner.report.reset();
            const int faults = tartlet::Log::FaultCount();
            engine.LoadScene("Game");
            int frame = 0;
            for (; frame < kFramesPerGame && !runner.report && tartlet::Log::FaultCount() == faults; ++frame) {
                app->Frame(kStep, tartlet::InputFrame{});
            }
            gameFrames += frame;
            const bool fault = tartlet::Log::FaultCount() != faults;
            if (!runner.report || fault || runner.report->result == Match3::BotMatchResult::Error) {
                clean = false;
                std::fprintf(
                    stderr, "\ntartlet-bot: Error on level %d, seed %llu (%s)\n", level,
                    static_cast<unsigned long long>(wantedSeed),
                    fault ? "engine fault" : (runner.report ? "no move for 1000 s of game time" : "game never ended"));
                row.Add(Match3::BotMatchResult::Error, -1, -1);
            } else {
                row.Add(runner.report->result, runner.report->score, runner.report->movesLeft);
            }
            if (::isatty(2)) std::fprintf(stderr, "\rlevel %d try %d/%d   ", level, attempt + 1, options.tries);
        }
        std::fprintf(out, "%d\t%s\n", level, row.ToString().c_str());
        std::fflush(out);
    }
    // For ./bench: game seconds played for each second of this process's processor time.
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::fprintf(stderr, "tartlet-bot: job %d: %.0f s of game time in %.2f s of processor time\n", ::getpid(),
                 static_cast<double>(gameFrames) * kStep, cpu);
    Match3::BotRunner::inst = nullptr;
    app.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return clean;
}

/// "A-B" or "A"; false for anything else.
bool ParseRange(const std::string& text, int& first, int& last) {
    char dash = 0;
    std::istringstream in(text);
    if (!(in >> first)) return false;
    if (in >> dash) {
        if (dash != '-' || !(in >> last)) return false;
    } else {
        last = first;
    }
    return first >= 1 && last >= first;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tartlet-bot: plays levels with the bot player and prints their statistics."};
    Options options;
    cli.add_option("--catalogue", options.catalogue, "A level catalogue (default: the shipped one)");
    cli.add_option("--levels", options.levels, "Levels A-B, from 1 (default: every level)");
    cli.add_option("--tries", options.tries, "Games a level")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "Seed of the run");
    cli.add_option("--jobs", options.jobs, "Processes playing side by side")->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    std::string text;
    if (!options.catalogue.empty()) {
        const auto file = tartlet::AtomicFile::Read(options.catalogue);
        if (!file.exists) {
            std::fprintf(stderr, "tartlet-bot: cannot read %s\n", options.catalogue.c_str());
            return kExitCatalogue;
        }
        text = file.contents;
    } else {
        const auto file = tartlet::AtomicFile::Read(tartlet::App::FindAssetRoot() / "levels" / "levels.xml");
        text = file.contents;
    }
    LevelManager::RootData root;
    std::string error;
    if (!LevelManager::Parse(text, root, error) || root.chapters.empty()) {
        std::fprintf(stderr, "tartlet-bot: the catalogue cannot be read: %s\n", error.c_str());
        return kExitCatalogue;
    }
    const int count = static_cast<int>(root.chapters.front().levels.size());
    int first = 1, last = count;
    if (!options.levels.empty() && !ParseRange(options.levels, first, last)) {
        std::fprintf(stderr, "tartlet-bot: --levels wants A-B with 1 <= A <= B\n");
        return kExitError;
    }
    last = std::min(last, count);

    std::cout << Match3::BotResult::Header() << "\n" << std::flush;
    std::map<int, std::string> lines;
    bool clean = true;
    std::vector<std::pair<pid_t, FILE*>> children;
    for (int job = 0; job < options.jobs; ++job) {
        std::vector<int> mine;
        for (int level = first + job; level <= last; level += options.jobs) mine.push_back(level);
        if (mine.empty()) continue;
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return kExitError;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            FILE* out = ::fdopen(pipeEnds[1], "w");
            const bool ok = PlayLevels(options, options.catalogue.empty() ? std::string() : text, mine, out);
            std::fclose(out);
            std::_Exit(ok ? 0 : kExitError);
        }
        ::close(pipeEnds[1]);
        children.emplace_back(child, ::fdopen(pipeEnds[0], "r"));
    }
    for (auto& [child, in] : children) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, in)) {
            std::string line(buffer);
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            lines[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
        }
        std::fclose(in);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) clean = false;
    }
    if (::isatty(2)) std::fprintf(stderr, "\n");
    for (const auto& [level, line] : lines) std::cout << line;
    std::cout << std::flush;
    return clean ? 0 : kExitError;
}
