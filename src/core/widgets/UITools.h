#pragma once
// The duration text of timers (goal times, task lists): minutes and seconds, with hours once
// there are any. Hours wrap at 24, so a whole day reads 0:00.

#include <cstdint>
#include <string>

class UITools {
public:
    /// 65,000 -> "1:05"; 3,661,000 -> "1:01:01"; 90,000,000 (25 h) -> "1:00:00".
    static std::string msToTime(std::int64_t milliseconds);
};
