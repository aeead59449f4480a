#pragma once
// A time left as the header shows it: "m:ss", or "h:mm:ss" when the whole hours (modulo a day)
// are above 0. Seconds always take two digits, minutes two once hours show.

#include <cstdio>
#include <string>

inline std::string ClockText(float milliseconds) {
    constexpr long long kMsPerSecond = 1000;
    constexpr long long kHoursPerDay = 24;
    const long long totalSeconds = static_cast<long long>(milliseconds) / kMsPerSecond;
    const long long hours = (totalSeconds / 3600) % kHoursPerDay;
    const long long minutes = (totalSeconds / 60) % 60;
    const long long seconds = totalSeconds % 60;
    char text[32];
    if (hours > 0) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, seconds);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", totalSeconds / 60 % 60, seconds);
    }
    return text;
}
