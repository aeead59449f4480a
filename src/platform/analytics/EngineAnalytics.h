#pragma once
// The engine's own analytics as the game's analytics fan-out calls it: custom events with a map of
// named values.

#include "platform/analytics/AnalyticsValue.h"

#include <string_view>

namespace tartlet {

class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;
    virtual void CustomEvent(std::string_view name, const AnalyticsParams& params) = 0;
};

}  // namespace tartlet
