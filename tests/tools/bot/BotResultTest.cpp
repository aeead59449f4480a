// One level's row: the counts, the rounded-down columns and the line tartlet-bot prints.
#include "tools/bot/BotResult.h"

#include <gtest/gtest.h>

namespace {

using Match3::BotMatchResult;
using Match3::BotResult;

// Builds a row by adding the wins first and then the losses, the way a run adds its games one by
// one. Wins beyond the given scores pass -1, which counts the game but records no score. The tests
// then read the derived columns or the printed line, which Add keeps up to date.
BotResult Row(int wins, int losses, std::vector<int> scores = {}) {
    BotResult row;
    row.Id = 4;
    for (int k = 0; k < wins; ++k)
        row.Add(BotMatchResult::Win, k < static_cast<int>(scores.size()) ? scores[k] : -1, -1);
    for (int k = 0; k < losses; ++k) row.Add(BotMatchResult::Fail, -1, -1);
    return row;
}

TEST(BotResult, WritesTheRowAsOneLine) {
    BotResult row;
    row.Id = 4;
    row.Add(BotMatchResult::Win, 1200, 3);
    row.Add(BotMatchResult::Fail, -1, -1);
    row.Add(BotMatchResult::Win, 1500, 5);
    // Two wins in three games give 66, cut from 66.7, and 3 / 2 = 1.5 attempts a win. The scores
    // 1200 and 1500 have both mean and median 1350, and the steps 3 and 5 give 4.
    EXPECT_EQ(row.ToString(), "4,66,3,2,1,0,1.5,1200,1350,1350,1500,3,4,4,5");
}

TEST(BotResult, RoundsDownOnWholeNumbers) {
    struct Case {
        int wins, losses;
        std::vector<int> scores;
        float winRate, attempts, medium, median;
    };
    // 2701 / 2 = 1350.5 is cut to 1350. For 10, 20 and 90 the mean is 40 but the median 20, which
    // tells the two columns apart. Without a win, attempts is the number of games.
    const Case cases[] = {
        {2, 0, {1200, 1501}, 100, 1, 1350, 1350},
        {3, 0, {10, 20, 90}, 100, 1, 40, 20},
        {1, 2, {}, 33, 3, 0, 0},
        {0, 3, {}, 0, 3, 0, 0},
        // In single precision 53 / 100 x 100 falls just below 53.
        {53, 47, {}, 53, 100.0f / 53, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " of " << c.wins + c.losses);
        BotResult row = Row(c.wins, c.losses, c.scores);
        EXPECT_EQ(row.WinRate, c.winRate);
        EXPECT_FLOAT_EQ(row.Attempts, c.attempts);
        EXPECT_EQ(row.MediumScore, c.medium);
        EXPECT_EQ(row.MedianScore, c.median);
    }
}

TEST(BotResult, AnErrorCountsAGameWithNoScore) {
    BotResult row;
    row.Add(BotMatchResult::Error, -1, -1);
    EXPECT_EQ(row.GamesCount, 1);
    EXPECT_EQ(row.ErrorCount, 1);
    EXPECT_TRUE(row.Scores.empty());
    EXPECT_EQ(row.ToString(), "0,0,1,0,0,1,1,0,0,0,0,0,0,0,0");
}

}  // namespace
