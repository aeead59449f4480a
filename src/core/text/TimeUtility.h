#pragma once
// The date window of the seasonal themes: is the app's UTC clock strictly between two moments?
// The moments are whole seconds since 1970-01-01 00:00 UTC, as the themes' scene data gives them.

#include <cstdint>

class TimeUtility {
public:
    /// True when startTime < now < endTime, now in whole seconds (the fraction dropped).
    static bool IsCurrentTimeBetweenTwoDates(std::int64_t startTime, std::int64_t endTime);
};
