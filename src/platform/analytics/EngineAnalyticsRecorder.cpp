/*
 * Writes each custom event as one line, with its parameters as a nested object of typed values.
 */
#include "platform/analytics/EngineAnalyticsRecorder.h"

#include "platform/analytics/JsonRecord.h"

namespace tartlet {

void EngineAnalyticsRecorder::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    recorder_.Record("customEvent", [&](JsonRecord& line) {
        line.Text("name", name);
        line.Params("params", params);
    });
}

}  // namespace tartlet
