#pragma once
// Our back-office stand-in: the bridge's seven calls become lines of `backoffice.jsonl` (see
// AnalyticsRecorder). "sendEvent" is recorded with its three parameter texts read back into typed
// objects, so {"doubles": {"gross": 0.5}, "longs": {"level_id": 12}, "texts": {...}}; a value that
// does not read as its type stays a text. The push token is a secret: only whether one was given is
// recorded. A refused call is logged by method name only.

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/BackOfficeBridge.h"

namespace tartlet {

class BackOfficeRecorder : public BackOfficeBridge {
public:
    BackOfficeRecorder(JsonLinesFile file, const Clock& clock) : recorder_(std::move(file), clock) {}

    bool CallStatic(std::string_view method, const std::vector<BridgeArgument>& arguments) override;

    const AnalyticsRecorder& recorder() const { return recorder_; }
    std::size_t refusedCount() const { return refused_; }

private:
    bool Refuse(std::string_view method);

    AnalyticsRecorder recorder_;
    std::size_t refused_ = 0;
};

}  // namespace tartlet
