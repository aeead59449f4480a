/*
 * Tests the engine's clock against a window open at both ends: from 100 to 200, 100.9 floors to
 * 100 and fails.
 */
#include "core/text/TimeUtility.h"

#include "engine/core/Engine.h"

#include <cmath>

bool TimeUtility::IsCurrentTimeBetweenTwoDates(std::int64_t startTime, std::int64_t endTime) {
    const double seconds = tartlet::Engine::current().clock().UnixSeconds();
    const auto now = static_cast<std::int64_t>(std::floor(seconds));
    return startTime < now && now < endTime;
}
