/*
 * Keeps the raw counts and values of the games and derives every statistic from them again after
 * each game. Add changes the counts and lists and then calls Fill, which passes the score and step
 * lists through Summarise. That call sorts the lists in place, so they do not keep the order of
 * the games. ToString and Header must list the columns in the same order.
 */
#include "tools/bot/BotResult.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>

namespace Match3 {
namespace {

constexpr int kPercent = 100;

// Rounds towards minus infinity, where plain division rounds towards zero: -7 / 2 gives -3, and
// the correction makes it -4. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// medium is the mean; it and the median hold whole numbers, rounded down by Summarise.
struct Summary {
    int min = 0;
    float medium = 0;
    float median = 0;
    int max = 0;
};

Summary Summarise(std::vector<int>& values) {
    std::sort(values.begin(), values.end());
    Summary s;
    // An empty list gives zeros; going on would read a missing first element and divide by zero.
    if (values.empty()) return s;
    const auto count = static_cast<std::int64_t>(values.size());
    s.min = values.front();
    s.max = values.back();
    // The type of the start value decides the type of the sum, so a plain 0 would add up in int.
    const std::int64_t sum = std::accumulate(values.begin(), values.end(), std::int64_t{0});
    s.medium = static_cast<float>(FloorDiv(sum, count));
    const std::size_t half = values.size() / 2;
    // An even count takes the mean of the two middle values: for 3, 5, 8, 10 that is 13 / 2,
    // rounded down to 6. This relies on the sort above.
    s.median = values.size() % 2 == 1 ? static_cast<float>(values[half])
                                      : static_cast<float>(FloorDiv(std::int64_t{values[half - 1]} + values[half], 2));
    return s;
}

// Up to seven significant digits without trailing zeros: 53 gives "53" and 2.5 gives "2.5". From
// ten million up the exponent form appears, as in "1.234568e+07".
std::string General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

void BotResult::Add(BotMatchResult result, int score, int steps) {
    switch (result) {
    case BotMatchResult::Win: ++WinCount; break;
    case BotMatchResult::Fail: ++LoseCount; break;
    case BotMatchResult::Error: ++ErrorCount; break;
    }
    if (score != -1) Scores.push_back(score);
    if (steps != -1) StepsLeaved.push_back(steps);
    Fill();
}

// Can be called again at any time, since it reads only the three counts and the two lists.
void BotResult::Fill() {
    GamesCount = WinCount + LoseCount + ErrorCount;
    // Games played per win: 100 games with 40 wins give 2.5. Without a win it is the number of
    // games, which avoids dividing by zero.
    Attempts =
        WinCount != 0 ? static_cast<float>(GamesCount) / static_cast<float>(WinCount) : static_cast<float>(GamesCount);
    // Whole percent, rounded down, as the runs print it.
    const std::int64_t percent = GamesCount != 0 ? std::int64_t{WinCount} * kPercent / GamesCount : 0;
    WinRate = static_cast<float>(percent);
    const Summary scores = Summarise(Scores);
    MinScore = scores.min;
    MediumScore = scores.medium;
    MedianScore = scores.median;
    MaxScore = scores.max;
    const Summary steps = Summarise(StepsLeaved);
    MinStepsLeaved = steps.min;
    MediumStepsLeaved = steps.medium;
    MedianStepsLeaved = steps.median;
    MaxStepsLeaved = steps.max;
}

std::string BotResult::ToString() const {
    const std::string values[] = {
        std::to_string(Id),         General(WinRate),           std::to_string(GamesCount),
        std::to_string(WinCount),   std::to_string(LoseCount),  std::to_string(ErrorCount),
        General(Attempts),          std::to_string(MinScore),   General(MediumScore),
        General(MedianScore),       std::to_string(MaxScore),   std::to_string(MinStepsLeaved),
        General(MediumStepsLeaved), General(MedianStepsLeaved), std::to_string(MaxStepsLeaved)};
    std::string line;
    // The Id is never empty text, so the line is empty only before the first value and no comma
    // leads the row.
    for (const std::string& value : values) line += (line.empty() ? "" : ",") + value;
    return line;
}

std::string BotResult::Header() {
    return "Id,WinRate,GamesCount,WinCount,LoseCount,ErrorCount,Attempts,MinScore,MediumScore,MedianScore,"
           "MaxScore,MinStepsLeaved,MediumStepsLeaved,MedianStepsLeaved,MaxStepsLeaved";
}

}  // namespace Match3
