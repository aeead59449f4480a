#pragma once
// The mobile analytics service's client as the game's analytics fan-out calls it: a session from
// start to quit, the user id, custom events with typed parameters, level-ups and tutorial steps.

#include "platform/analytics/AnalyticsValue.h"

#include <string_view>

namespace tartlet {

class MobileAnalytics {
public:
    virtual ~MobileAnalytics() = default;

    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void CustomEvent(std::string_view name, const AnalyticsParams& params) = 0;
    virtual void LevelUp(int level, const AnalyticsParams& params) = 0;
    virtual void TutorialStep(int step) = 0;
};

}  // namespace tartlet
