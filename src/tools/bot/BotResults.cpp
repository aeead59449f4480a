/*
 * Runs through a range of levels, a set number of tries each, and collects one BotResult row per
 * level. Each finished game enters through AddData, which records it, moves on to the next try or
 * level and starts the next game, until the last level is done and Running turns false.
 * CurrentLevel and CurrentTry hold the position in the run and decide which row a game counts for.
 * Sorted, Row and Update work on the rows without touching that position.
 */
#include "tools/bot/BotResults.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/levels/LevelManager.h"

#include <algorithm>

namespace Match3 {
namespace {

constexpr const char* kLevelScene = "Game";

// The switch has no default; the empty text after it covers a value outside the three names.
const char* OutcomeName(BotMatchResult result) {
    switch (result) {
    case BotMatchResult::Win: return "Win";
    case BotMatchResult::Fail: return "Fail";
    case BotMatchResult::Error: return "Error";
    }
    return "";
}

// Without a current engine there is no game clock, and the time in the log lines is then empty.
std::string LocalNow() {
    return tartlet::Engine::hasCurrent() ? tartlet::Engine::current().clock().Now().ToText() : std::string();
}

// Brings each column to float so that Sorted needs a single comparison. Attempts has no case here.
float Value(const BotResult& row, BotResults::Column column) {
    using Column = BotResults::Column;
    switch (column) {
    case Column::Id: return static_cast<float>(row.Id);
    case Column::WinRate: return row.WinRate;
    case Column::GamesCount: return static_cast<float>(row.GamesCount);
    case Column::WinCount: return static_cast<float>(row.WinCount);
    case Column::LoseCount: return static_cast<float>(row.LoseCount);
    case Column::ErrorCount: return static_cast<float>(row.ErrorCount);
    case Column::MinScore: return static_cast<float>(row.MinScore);
    case Column::MediumScore: return row.MediumScore;
    case Column::MedianScore: return row.MedianScore;
    case Column::MaxScore: return static_cast<float>(row.MaxScore);
    case Column::MinSteps: return static_cast<float>(row.MinStepsLeaved);
    case Column::MediumSteps: return row.MediumStepsLeaved;
    case Column::MedianSteps: return row.MedianStepsLeaved;
    case Column::MaxSteps: return static_cast<float>(row.MaxStepsLeaved);
    }
    return 0;
}

}  // namespace

// Registers the settings of a run. The rows and the position in the run are not listed, nor is
// RowCount, which OnEnabled takes from LastUsedRowCount.
void BotResults::Describe(tartlet::Schema<BotResults>& schema) {
    schema.Field("BeginLevel", &BotResults::BeginLevel);
    schema.Field("EndLevel", &BotResults::EndLevel);
    schema.Field("TryCount", &BotResults::TryCount);
    schema.Field("Speed", &BotResults::Speed);
    schema.Field("FastSpeed", &BotResults::FastSpeed);
    schema.Field("NormalSpeed", &BotResults::NormalSpeed);
    schema.Field("SlowSpeed", &BotResults::SlowSpeed);
    schema.Field("LastUsedRowCount", &BotResults::LastUsedRowCount);
    schema.Field("DisableLogAndWarning", &BotResults::DisableLogAndWarning);
}

void BotResults::OnEnabled() {
    RowCount = LastUsedRowCount;
}

// Call it once per finished game: it also advances the run and loads the next level. A game is
// recorded under CurrentLevel as it stands on entry, so that value must not change while the game
// is played.
void BotResults::AddData(BotMatchResult result, int score, int steps) {
    if (!Running) {
        // "Do not add data while the bot is off."
        tartlet::Log::Error("Не вызывай добавление информации, если бот выключен");
        return;
    }
    auto row =
        std::find_if(Results.begin(), Results.end(), [this](const BotResult& r) { return r.Id == CurrentLevel; });
    if (row == Results.end()) {
        Results.emplace_back();
        Results.back().Id = CurrentLevel;
        // Adding a row may move the vector's storage, which makes the old iterator invalid, so it
        // is taken again.
        row = Results.end() - 1;
    }
    row->Add(result, score, steps);
    // "Data added: ..."
    tartlet::Log::Warning("Добавлена информация: Id: {0}, Status: {1}, Score: {2}", CurrentLevel, OutcomeName(result),
                          score);
    ++CurrentTry;
    ++TotalTries;
    // Tries count from 1 to TryCount inclusive. With TryCount 3, the third game raises CurrentTry
    // to 4, which resets it to 1 and moves from level 5 to level 6.
    if (CurrentTry > TryCount) {
        CurrentTry = 1;
        ++CurrentLevel;
    }
    // EndLevel itself is still played. After it nothing more is loaded, and with Running off a
    // later call stops at the guard above.
    if (CurrentLevel > EndLevel) {
        LogFinished();
        TotalTries = 0;
        Running = false;
        return;
    }
    // In a run whose tries start at 1, the value is 1 here only just after moving to a new level.
    if (CurrentTry == 1) LogLevelStarted();
    // A loadLevel function, when set, replaces both the level selection and the scene load below.
    if (loadLevel) {
        loadLevel(CurrentLevel);
        return;
    }
    // Levels are numbered from 1 in the run, while the manager is given one less: level 1 selects
    // 0.
    if (LevelManager::inst) LevelManager::inst->selectLevel(CurrentLevel - 1);
    if (tartlet::Engine::hasCurrent()) tartlet::Engine::current().LoadScene(kLevelScene);
}

void BotResults::RemoveData(int level) {
    // Goes from the back, so erasing a row moves only rows already visited. The test before the
    // decrement lets the unsigned index stop at zero and also handles an empty list.
    for (auto k = Results.size(); k-- > 0;) {
        if (Results[k].Id == level) Results.erase(Results.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Derives the columns again from the counts and lists, for rows that were changed other than
// through Add.
void BotResults::Update() {
    for (BotResult& row : Results) row.Fill();
}

// Drops the rows only; a run in progress keeps its level and try and goes on with new rows.
void BotResults::Clear() {
    Results.clear();
}

// Returns null when the level has no row. The pointer leads into Results, so adding or removing
// rows can make it invalid.
const BotResult* BotResults::Row(int level) const {
    auto row = std::find_if(Results.begin(), Results.end(), [level](const BotResult& r) { return r.Id == level; });
    return row == Results.end() ? nullptr : &*row;
}

// The run's milestones are written as errors, so that they stay when the log keeps only errors.
void BotResults::LogStarted() {
    // Without an engine StartTime keeps its earlier value, and that is what the line below prints.
    if (tartlet::Engine::hasCurrent()) StartTime = tartlet::Engine::current().clock().Now();
    tartlet::Log::Error("#BOT Started at {0}", StartTime.ToText());
}

void BotResults::LogLevelStarted() const {
    tartlet::Log::Error("#BOT Started level {0} at {1}", CurrentLevel, LocalNow());
}

void BotResults::LogStopped() const {
    tartlet::Log::Error("#BOT Stopped at {0}", LocalNow());
}

void BotResults::LogFinished() const {
    tartlet::Log::Error("#BOT Finished at {0}", LocalNow());
}

// Returns copies in the wanted order, at most RowCount of them, and leaves the given rows as they
// are.
std::vector<BotResult> BotResults::Sorted(const std::vector<BotResult>& rows, Column column, bool descending) {
    // Positions sorted with the position as the tie-break: a stable order without the standard
    // library's stable sort, whose buffer this library version deprecates.
    std::vector<std::size_t> order(rows.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const float va = Value(rows[a], column), vb = Value(rows[b], column);
        // Equal values fall back to the position in both directions, so descending is not simply
        // ascending reversed. Win rates 50, 70, 50 give the positions 1, 0, 2 descending and 0, 2,
        // 1 ascending.
        if (va != vb) return descending ? va > vb : va < vb;
        return a < b;
    });
    // A negative RowCount is raised to 0 before the cast, which would otherwise turn it into a
    // huge number and keep every row. The limit applies after sorting, so the first rows of the
    // order are kept.
    const std::size_t kept = std::min(order.size(), static_cast<std::size_t>(std::max(RowCount, 0)));
    std::vector<BotResult> sorted;
    sorted.reserve(kept);
    for (std::size_t k = 0; k < kept; ++k) sorted.push_back(rows[order[k]]);
    return sorted;
}

}  // namespace Match3
