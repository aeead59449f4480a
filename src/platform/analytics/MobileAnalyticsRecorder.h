#pragma once
// Our mobile analytics stand-in: every call becomes a line of `mobile.jsonl` (see
// AnalyticsRecorder). An event outside a session is recorded all the same, marked so.

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/MobileAnalytics.h"

namespace tartlet {

class MobileAnalyticsRecorder : public MobileAnalytics {
public:
    MobileAnalyticsRecorder(JsonLinesFile file, const Clock& clock) : recorder_(std::move(file), clock) {}

    void StartSession() override;
    void EndSession() override;
    void SetUserId(std::string_view userId) override;
    void CustomEvent(std::string_view name, const AnalyticsParams& params) override;
    void LevelUp(int level, const AnalyticsParams& params) override;
    void TutorialStep(int step) override;

    bool inSession() const { return inSession_; }
    const AnalyticsRecorder& recorder() const { return recorder_; }

private:
    AnalyticsRecorder recorder_;
    bool inSession_ = false;
};

}  // namespace tartlet
