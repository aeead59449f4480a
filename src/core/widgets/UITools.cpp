/*
 * Splits milliseconds by integer division, so fractions of a second are dropped.
 */
#include "core/widgets/UITools.h"

#include <fmt/format.h>

std::string UITools::msToTime(std::int64_t ms) {
    const std::int64_t h = ms / 3'600'000;
    const std::int64_t m = ms / 60'000 - h * 60;
    // For 3,661,000: h is 1, m is 61 - 60 = 1, s is 3661 - 3660 = 1.
    const std::int64_t s = ms / 1000 - (ms / 60'000) * 60;
    const std::string seconds = fmt::format("{}{}", s < 10 ? "0" : "", s);
    if (h % 24 == 0) return fmt::format("{}:{}", m, seconds);
    return fmt::format("{}:{}{}:{}", h % 24, m < 10 ? "0" : "", m, seconds);
}
