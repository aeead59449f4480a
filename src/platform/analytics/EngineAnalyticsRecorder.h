#pragma once
// Our engine-analytics stand-in: every event becomes a line of `engine.jsonl` (see AnalyticsRecorder).

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/EngineAnalytics.h"

namespace tartlet {

class EngineAnalyticsRecorder : public EngineAnalytics {
public:
    EngineAnalyticsRecorder(JsonLinesFile file, const Clock& clock) : recorder_(std::move(file), clock) {}

    void CustomEvent(std::string_view name, const AnalyticsParams& params) override;

    const AnalyticsRecorder& recorder() const { return recorder_; }

private:
    AnalyticsRecorder recorder_;
};

}  // namespace tartlet
