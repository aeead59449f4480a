#pragma once
// The attribution service's client as the game's analytics fan-out calls it: set the developer key
// and the app id, start it (naming the scene object that would receive its callbacks by name),
// track the app launch, switch its debug mode, set the customer user id and track events whose
// values are texts. The key is a setting and a secret: no implementation logs or records it.

#include "platform/analytics/AnalyticsValue.h"

#include <string_view>

namespace tartlet {

class AttributionTracker {
public:
    virtual ~AttributionTracker() = default;

    virtual void SetDeveloperKey(std::string_view key) = 0;
    virtual void SetAppId(std::string_view appId) = 0;
    virtual void Init(std::string_view developerKey, std::string_view callbackReceiver) = 0;
    virtual void TrackAppLaunch() = 0;
    virtual void SetDebug(bool on) = 0;
    virtual void SetCustomerUserId(std::string_view userId) = 0;
    virtual void TrackEvent(std::string_view name, const AnalyticsTexts& values) = 0;
};

}  // namespace tartlet
