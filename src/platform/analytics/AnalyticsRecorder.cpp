/*
 * Builds one JSON object per call, lets the caller's fill add its members after seq, t and call,
 * and hands the finished line to the file.
 */
#include "platform/analytics/AnalyticsRecorder.h"

#include "engine/Log.h"
#include "engine/core/Clock.h"
#include "platform/analytics/JsonRecord.h"

#include <cmath>

namespace tartlet {

AnalyticsRecorder::AnalyticsRecorder(JsonLinesFile file, const Clock& clock) : file_(std::move(file)), clock_(clock) {}

void AnalyticsRecorder::Record(std::string_view call, const std::function<void(JsonRecord&)>& fill) noexcept {
    try {
        JsonRecord record;
        // The number is taken before the line is finished, so a dropped line leaves a gap: if 5
        // fails, the next one is 6.
        record.Int("seq", static_cast<std::int64_t>(++sequence_));
        record.Int("t", static_cast<std::int64_t>(std::floor(clock_.UnixSeconds() * 1000.0)));
        record.Text("call", call);
        if (fill) fill(record);
        // The file counts its own failures, so the result is ignored here.
        file_.Append(record.Line());
    } catch (...) {
        ++buildFailures_;
        try {
            Log::Warning("AnalyticsRecorder - could not record {} in {}", call, file_.path().filename().string());
        } catch (...) {
            // the log itself failed: nothing is left to tell, and a recorder never throws
        }
    }
}

}  // namespace tartlet
