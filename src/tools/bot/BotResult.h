#pragma once
// The statistics of one level over a bot test run: the counts of won, lost and failed games, and
// the scores and moves left of the won ones. The run counts each game (Add), Fill derives the
// columns, and ToString writes the row as one comma-separated line of 15 values, as tartlet-bot
// prints it. The rounded-down columns are computed on whole numbers with 64-bit sums, so that 53
// wins of 100 give 53 and a long run's sums cannot overflow; Attempts keeps its fraction.

#include "tools/bot/BotRunner.h"

#include <string>
#include <vector>

namespace Match3 {

struct BotResult {
    int Id = 0;
    float WinRate = 0;
    int GamesCount = 0;
    int WinCount = 0;
    int LoseCount = 0;
    int ErrorCount = 0;
    float Attempts = 0;
    int MinScore = 0;
    float MediumScore = 0;
    float MedianScore = 0;
    int MaxScore = 0;
    int MinStepsLeaved = 0;
    float MediumStepsLeaved = 0;
    float MedianStepsLeaved = 0;
    int MaxStepsLeaved = 0;
    std::vector<int> Scores;
    std::vector<int> StepsLeaved;

    /// Counts one game; -1 stands for "no score" and "no moves left". Refills the columns.
    void Add(BotMatchResult result, int score, int steps);
    void Fill();
    std::string ToString() const;
    /// The names of the 15 columns, in the order of ToString.
    static std::string Header();
};

}  // namespace Match3
