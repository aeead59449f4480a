#pragma once
// The results store of a bot test run: the run's settings (levels, tries a level, speeds, the log
// switch), its progress, and one statistics row (BotResult) a tested level. It is a data asset
// (assets/data/bot/BotResults.yaml): loaded once, shared by every level scene's runner, and
// changed in memory only, so a run outlives the scene reloads between its tries.
//
// The runner (BotRunnerComponent, or tartlet-bot) hands each game's outcome to AddData, which
// counts it in the level's row and moves the run on: the next try reloads the level scene through
// `loadLevel`, and past EndLevel the run is over. Level numbers are 1-based within the chapter.

#include "engine/core/DateTime.h"
#include "tools/bot/BotResult.h"
#include "tools/bot/BotRunner.h"

#include <functional>
#include <vector>

namespace tartlet {
template <typename T>
class Schema;
}

namespace Match3 {

struct BotResults {
    /// The columns that the ordering query sorts by.
    enum class Column {
        Id,
        WinRate,
        GamesCount,
        WinCount,
        LoseCount,
        ErrorCount,
        MinScore,
        MediumScore,
        MedianScore,
        MaxScore,
        MinSteps,
        MediumSteps,
        MedianSteps,
        MaxSteps
    };

    static void Describe(tartlet::Schema<BotResults>& schema);

    int BeginLevel = 0;
    int EndLevel = 10;
    int TryCount = 10;
    int CurrentLevel = 0;
    int CurrentTry = 1;
    int TotalTries = 0;
    bool Running = false;
    float Speed = 100;
    float FastSpeed = 100;
    float NormalSpeed = 1;
    float SlowSpeed = 0.1f;
    std::vector<BotResult> Results;
    int LastUsedRowCount = 5;
    /// Rows the ordering query returns; one value for every store, the last one loaded winning.
    static inline int RowCount = 5;
    tartlet::DateTime StartTime;
    bool DisableLogAndWarning = false;

    // Kept here, so that it carries on across the scene loads of a run: the log level from before
    // the run (-1: none saved).
    int logLevelBefore = -1;

    /// Loads the next try of level `level` (1-based); the default selects it and loads "Game".
    std::function<void(int level)> loadLevel;

    /// When the store is loaded: RowCount takes LastUsedRowCount.
    void OnEnabled();
    /// Counts one game of CurrentLevel (score and steps -1 for none) and moves the run on.
    void AddData(BotMatchResult result, int score, int steps);
    /// Every row of the level goes.
    void RemoveData(int level);
    /// Every row filled again.
    void Update();
    void Clear();
    /// The row of a level, or none.
    const BotResult* Row(int level) const;

    void LogStarted();
    void LogLevelStarted() const;
    void LogStopped() const;
    void LogFinished() const;

    /// The rows ordered by a column (equal values keep their order), cut to RowCount; `rows` is not
    /// changed.
    static std::vector<BotResult> Sorted(const std::vector<BotResult>& rows, Column column, bool descending);
    // The ordering queries, one a column and direction (Wr is WinRate; the Steps columns are the
    // moves left), each Sorted on its column.
    using Rows = std::vector<BotResult>;
    static Rows SortIdAsc(const Rows& rows) { return Sorted(rows, Column::Id, false); }
    static Rows SortIdDesc(const Rows& rows) { return Sorted(rows, Column::Id, true); }
    static Rows SortWrAsc(const Rows& rows) { return Sorted(rows, Column::WinRate, false); }
    static Rows SortWrDesc(const Rows& rows) { return Sorted(rows, Column::WinRate, true); }
    static Rows SortGamesCountAsc(const Rows& rows) { return Sorted(rows, Column::GamesCount, false); }
    static Rows SortGamesCountDesc(const Rows& rows) { return Sorted(rows, Column::GamesCount, true); }
    static Rows SortWinCountAsc(const Rows& rows) { return Sorted(rows, Column::WinCount, false); }
    static Rows SortWinCountDesc(const Rows& rows) { return Sorted(rows, Column::WinCount, true); }
    static Rows SortLoseCountAsc(const Rows& rows) { return Sorted(rows, Column::LoseCount, false); }
    static Rows SortLoseCountDesc(const Rows& rows) { return Sorted(rows, Column::LoseCount, true); }
    static Rows SortErrorCountAsc(const Rows& rows) { return Sorted(rows, Column::ErrorCount, false); }
    static Rows SortErrorCountDesc(const Rows& rows) { return Sorted(rows, Column::ErrorCount, true); }
    static Rows SortMinScoreAsc(const Rows& rows) { return Sorted(rows, Column::MinScore, false); }
    static Rows SortMinScoreDesc(const Rows& rows) { return Sorted(rows, Column::MinScore, true); }
    static Rows SortMediumScoreAsc(const Rows& rows) { return Sorted(rows, Column::MediumScore, false); }
    static Rows SortMediumScoreDesc(const Rows& rows) { return Sorted(rows, Column::MediumScore, true); }
    static Rows SortMedianScoreAsc(const Rows& rows) { return Sorted(rows, Column::MedianScore, false); }
    static Rows SortMedianScoreDesc(const Rows& rows) { return Sorted(rows, Column::MedianScore, true); }
    static Rows SortMaxScoreAsc(const Rows& rows) { return Sorted(rows, Column::MaxScore, false); }
    static Rows SortMaxScoreDesc(const Rows& rows) { return Sorted(rows, Column::MaxScore, true); }
    static Rows SortMinStepsAsc(const Rows& rows) { return Sorted(rows, Column::MinSteps, false); }
    static Rows SortMinStepsDesc(const Rows& rows) { return Sorted(rows, Column::MinSteps, true); }
    static Rows SortMediumStepsAsc(const Rows& rows) { return Sorted(rows, Column::MediumSteps, false); }
    static Rows SortMediumStepsDesc(const Rows& rows) { return Sorted(rows, Column::MediumSteps, true); }
    static Rows SortMedianStepsAsc(const Rows& rows) { return Sorted(rows, Column::MedianSteps, false); }
    static Rows SortMedianStepsDesc(const Rows& rows) { return Sorted(rows, Column::MedianSteps, true); }
    static Rows SortMaxStepsAsc(const Rows& rows) { return Sorted(rows, Column::MaxSteps, false); }
    static Rows SortMaxStepsDesc(const Rows& rows) { return Sorted(rows, Column::MaxSteps, true); }
};

}  // namespace Match3
