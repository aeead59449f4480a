/*
 * Turns each call into one line named after it, with the arguments as members. The lambdas capture
 * by reference, which holds because Record runs them before it returns.
 */
#include "platform/analytics/AttributionRecorder.h"

#include "platform/analytics/JsonRecord.h"

namespace tartlet {

void AttributionRecorder::SetDeveloperKey(std::string_view key) {
    // The key is reduced to a flag before the line is built; an empty key gives keyGiven false.
    const bool given = !key.empty();
    recorder_.Record("setDeveloperKey", [&](JsonRecord& line) { line.Flag("keyGiven", given); });
}

void AttributionRecorder::SetAppId(std::string_view appId) {
    recorder_.Record("setAppId", [&](JsonRecord& line) { line.Text("appId", appId); });
}

void AttributionRecorder::Init(std::string_view developerKey, std::string_view callbackReceiver) {
    const bool given = !developerKey.empty();
    recorder_.Record("init", [&](JsonRecord& line) {
        line.Flag("keyGiven", given);
        line.Text("receiver", callbackReceiver);
    });
}

void AttributionRecorder::TrackAppLaunch() {
    // Without a fill the line holds just seq, t and call.
    recorder_.Record("trackAppLaunch");
}

void AttributionRecorder::SetDebug(bool on) {
    recorder_.Record("setDebug", [&](JsonRecord& line) { line.Flag("on", on); });
}

void AttributionRecorder::SetCustomerUserId(std::string_view userId) {
    recorder_.Record("setCustomerUserId", [&](JsonRecord& line) { line.Text("userId", userId); });
}

void AttributionRecorder::TrackEvent(std::string_view name, const AnalyticsTexts& values) {
    recorder_.Record("trackEvent", [&](JsonRecord& line) {
        line.Text("name", name);
        // Becomes a nested object, in which a name given twice keeps its first place and its last
        // value.
        line.Params("values", values);
    });
}

}  // namespace tartlet
