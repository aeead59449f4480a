/*
 * Turns each analytics call into one record passed to recorder_, with a lambda that fills in the
 * fields of that call. StartSession and EndSession switch inSession_, while EndSession and
 * CustomEvent read it to mark what arrives outside a session.
 */
#include "platform/analytics/MobileAnalyticsRecorder.h"

#include "platform/analytics/JsonRecord.h"

namespace tartlet {

void MobileAnalyticsRecorder::StartSession() {
    inSession_ = true;
    recorder_.Record("startSession");
}

void MobileAnalyticsRecorder::EndSession() {
    // Read before the flag is cleared, so an EndSession without a start, or a second one in a row,
    // is still recorded but carries outsideSession.
    const bool wasInSession = inSession_;
    inSession_ = false;
    recorder_.Record("endSession", [&](JsonRecord& line) {
        if (!wasInSession) line.Flag("outsideSession", true);
    });
}

void MobileAnalyticsRecorder::SetUserId(std::string_view userId) {
    recorder_.Record("setUserId", [&](JsonRecord& line) { line.Text("userId", userId); });
}

void MobileAnalyticsRecorder::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    recorder_.Record("customEvent", [&](JsonRecord& line) {
        line.Text("name", name);
        line.Params("params", params);
        if (!inSession_) line.Flag("outsideSession", true);
    });
}

void MobileAnalyticsRecorder::LevelUp(int level, const AnalyticsParams& params) {
    recorder_.Record("levelUp", [&](JsonRecord& line) {
        line.Int("level", level);
        line.Params("params", params);
    });
}

void MobileAnalyticsRecorder::TutorialStep(int step) {
    recorder_.Record("tutorialStep", [&](JsonRecord& line) { line.Int("step", step); });
}

}  // namespace tartlet
