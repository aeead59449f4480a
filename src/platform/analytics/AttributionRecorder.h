#pragma once
// Our attribution stand-in: every call becomes a line of `attribution.jsonl` (see
// AnalyticsRecorder). Of the developer key only whether one was given is recorded.

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AttributionTracker.h"

namespace tartlet {

class AttributionRecorder : public AttributionTracker {
public:
    AttributionRecorder(JsonLinesFile file, const Clock& clock) : recorder_(std::move(file), clock) {}

    void SetDeveloperKey(std::string_view key) override;
    void SetAppId(std::string_view appId) override;
    void Init(std::string_view developerKey, std::string_view callbackReceiver) override;
    void TrackAppLaunch() override;
    void SetDebug(bool on) override;
    void SetCustomerUserId(std::string_view userId) override;
    void TrackEvent(std::string_view name, const AnalyticsTexts& values) override;

    const AnalyticsRecorder& recorder() const { return recorder_; }

private:
    AnalyticsRecorder recorder_;
};

}  // namespace tartlet
