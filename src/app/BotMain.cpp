// tartlet-bot: plays levels of a catalogue with the bot player and prints one line of statistics
// a level. It runs the real "Game" scene with no window, sound or server, on a fixed step of 1/60 s
// and a simulated clock, over a throw-away data folder whose player has every lesson done and lives
// to spare. The scene's own test runner and results store play each level's tries at the fast
// speed, as a run from the level scene does. It is not part of the shipped game.
//
//   tartlet-bot [--catalogue FILE] [--levels A-B] [--tries N] [--seed S] [--jobs J]
//
// Levels are numbered from 1 within the first chapter. The standard output gets one header line,
// then one line a level in level order; progress goes to the standard error when it is a terminal.
// A game that hangs or raises an engine fault counts as an Error; its level and game seed are printed
// on the standard error with the command that plays it again: the same level, run seed and tries up
// to it (a level's games follow one another in one app, so a game is replayed in its place).
// Exit status: 0, 1 after any Error, 2 for a catalogue that cannot be read.
//
// Jobs are child processes, each playing every J-th level in one app; each game's seed depends only
// on the run's seed, the level and the try, and goes in before the level scene is built, so a
// level's line depends neither on the number of jobs nor on the levels played before it.
#include "app/App.h"
#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "match3/levels/LevelManager.h"
#include "meta/tutorial/TutorialMan.h"
#include "platform/AtomicFile.h"
#include "tools/bot/BotResults.h"
#include "tools/bot/BotTestRunner.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr float kStep = 1.0f / 60;
constexpr double kGameSecondsPerGame = 30 * 60;  // a game longer than this much game time hangs
constexpr std::uint64_t kLevelSeedFactor = 1000003;
constexpr int kExitError = 1;
constexpr int kExitCatalogue = 2;
constexpr const char* kLevelScene = "Game";
// The booster lessons of the level's start panel, each kept as a flag of its own.
constexpr const char* kBoosterLessons[] = {"tut_step_AddLine", "tut_step_AddBomb", "tut_step_AddSuper"};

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

/// The throw-away player of a run: every lesson done, and lives to spare for every try.
void PrepareSave() {
    if (tartlet::TutorialMan* tutorial = tartlet::TutorialMan::inst.get()) {
        for (const auto& step : tutorial->steps) tutorial->CloseStepById(step.id);
        tutorial->Save();
    }
    for (const char* lesson : kBoosterLessons) Exp::PlayerData::SetBool(lesson, true);
    if (GameSave::inst) GameSave::inst->numLife(GameSave::inst->maxNumLife);
}

/// One job's games. The scene's own runner and store play them, as a run from the level scene
/// does: the store counts every game and reloads the level for the next try, at the fast speed.
class Job : private tartlet::EngineSystem {
public:
    Job(const Options& options, const std::string& catalogueText, tartlet::App& app)
        : options_(options), catalogue_(catalogueText), app_(app), engine_(app.engine()) {
        store_.FastSpeed = store_.Speed = kFastSpeed;
        store_.DisableLogAndWarning = true;
        store_.loadLevel = [this](int) { Load(); };
        engine_.sceneLoaded.Add([this](tartlet::Scene&) { OnSceneLoaded(); });
        engine_.AddSystem(this);
    }

    /// Plays the level's tries into its row; false after any Error.
    bool PlayLevel(int level) {
        store_.RemoveData(level);
        store_.BeginLevel = store_.EndLevel = store_.CurrentLevel = level;
        store_.CurrentTry = 1;
        store_.TotalTries = 0;
        store_.TryCount = options_.tries;
        store_.Running = true;
        level_ = level;
        bool clean = true;
        Load();
        while (store_.Running) {
            const int played = GamesPlayed();
            const int faults = tartlet::Log::FaultCount();
            const std::uint64_t seed = seed_;
            const double gameStart = engine_.time().time;
            while (store_.Running && GamesPlayed() == played && tartlet::Log::FaultCount() == faults &&
                   engine_.time().time - gameStart < kGameSecondsPerGame) {
                app_.Frame(kStep, tartlet::InputFrame{});
            }
            gameSeconds_ += engine_.time().time - gameStart;
            const char* why = nullptr;
            if (GamesPlayed() == played) {
                why = tartlet::Log::FaultCount() != faults ? "engine fault" : "game never ended";
                store_.AddData(Match3::BotMatchResult::Error, -1, -1);
            } else if (Errors() > errorsSeen_) {
                why = "no move for 10 s at the fast speed";
            }
            errorsSeen_ = Errors();
            if (why) {
                clean = false;
                std::fprintf(stderr,
                             "\ntartlet-bot: Error on level %d, try %d, seed %llu (%s); replay: tartlet-bot%s%s "
                             "--levels %d --seed %llu --tries %d\n",
                             level, played + 1, static_cast<unsigned long long>(seed), why,
                             options_.catalogue.empty() ? "" : " --catalogue ", options_.catalogue.c_str(), level,
                             static_cast<unsigned long long>(options_.seed), played + 1);
            }
            if (::isatty(2)) std::fprintf(stderr, "\rlevel %d try %d/%d   ", level, played + 1, options_.tries);
        }
        errorsSeen_ = 0;
        return clean;
    }

    std::string Line(int level) const {
        const Match3::BotResult* row = store_.Row(level);
        return row ? row->ToString() : std::string();
    }
    double gameSeconds() const { return gameSeconds_; }

private:
    static constexpr float kFastSpeed = 100;  // the fast speed of a run from the level scene

    int GamesPlayed() const {
        const Match3::BotResult* row = store_.Row(level_);
        return row ? row->GamesCount : 0;
    }
    int Errors() const {
        const Match3::BotResult* row = store_.Row(level_);
        return row ? row->ErrorCount : 0;
    }

    void Load() {
        seed_ = GameSeed(options_, level_, store_.CurrentTry - 1);
        engine_.LoadScene(kLevelScene);
    }

    /// The old scene is gone and the new one not yet built: the game's seed goes in here, before
    /// the new scene's objects draw their first numbers.
    void OnSceneChanged() override { engine_.random().Seed(seed_); }

    /// Every load of the level scene: our catalogue and level, the run's store.
    void OnSceneLoaded() {
        PrepareSave();
        if (LevelManager::inst) {
            if (!catalogue_.empty()) LevelManager::inst->LoadFromString(catalogue_);
            LevelManager::inst->selectChapter(0);
            LevelManager::inst->selectLevel(level_ - 1);
        }
        if (Match3::BotTestRunner* runner = Match3::BotTestRunner::inst.get()) {
            // The scene's store is the app's shared one; this run keeps its own.
            storeRef_.asset = std::shared_ptr<const Match3::BotResults>(&store_, [](const Match3::BotResults*) {});
            runner->Results = storeRef_;
        }
    }

    const Options& options_;
    const std::string& catalogue_;
    tartlet::App& app_;
    tartlet::Engine& engine_;
    Match3::BotResults store_;
    tartlet::AssetRef<Match3::BotResults> storeRef_;
    int level_ = 0;
    std::uint64_t seed_ = 0;
    int errorsSeen_ = 0;
    double gameSeconds_ = 0;
};

/// Processor seconds this process has used.
double ProcessorSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

/// Plays `levels` (1-based) one after another in one app, and writes "LEVEL<TAB>LINE" for each
/// to `out`; true with no Error. Every load of the level scene starts from the same state and
/// reseeds the game, so a level's line depends neither on the levels played before it nor on
/// how many of them there were.
bool PlayLevels(const Options& options, const std::string& catalogueText, const std::vector<int>& levels, FILE* out) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tartlet-bot-" + std::to_string(::getpid()));
    tartlet::AppOptions appOptions;
    appOptions.dataDir = folder;
    appOptions.headless = true;
    appOptions.silent = true;
    appOptions.simulatedClock = true;
    appOptions.seed = options.seed;
    appOptions.firstScene = kLevelScene;
    std::string error;
    std::unique_ptr<tartlet::App> app = tartlet::App::Create(appOptions, error);
    if (!app) {
        std::fprintf(stderr, "tartlet-bot: %s\n", error.c_str());
        return false;
    }
    tartlet::Log::SetLevel(tartlet::LogLevel::Error);
    bool clean = true;
    double gameSeconds = 0;
    {
        Job job(options, catalogueText, *app);
        for (int level : levels) {
            clean = job.PlayLevel(level) && clean;
            std::fprintf(out, "%d\t%s\n", level, job.Line(level).c_str());
        }
        gameSeconds = job.gameSeconds();
        // The scene's runner holds the job's store and the engine the job's listener: the app
        // goes (quitting stops the run) while the job is still there.
        app.reset();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // For ./bench: game seconds played for each second of processor time, the app's start included.
    const double cpu = ProcessorSeconds();
    std::fprintf(stderr, "tartlet-bot: job %d: %.0f s of game time in %.2f s of processor time (%.0f a second)\n",
                 ::getpid(), gameSeconds, cpu, cpu > 0 ? gameSeconds / cpu : 0.0);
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
