#pragma once
// The retention milestones, counted from the install date that the save keeps: a second session
// on the install day, and days 1, 7, 14 and 30. The first start of this component in a run checks
// once (later starts, on any instance, do nothing); the run that records the install date reports
// nothing. Each milestone is reported once unless BypassChecks. RunDebug takes "now" and the
// install date from two date texts, for trying the windows by hand. AnalyticsQADisabler switches
// the analytics service's release configuration object on.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class AnaliticsController : public Component {
public:
    static void Describe(Schema<AnaliticsController>& schema);

    /// Resets the once-a-run check, for a test that starts a fresh app in the same process.
    static void ResetRun() { _mapLoadedFirstTime = true; }

    bool RunDebug = true;
    bool BypassChecks = true;
    std::string DebugCurrentDate;
    std::string DebugInstallDate;

protected:
    void OnStarted() override;

private:
    static inline bool _mapLoadedFirstTime = true;
};

class AnalyticsQADisabler : public Component {
public:
    static void Describe(Schema<AnalyticsQADisabler>& schema);

    Ref<Object> analyticsRelease;
    Ref<Object> analyticsQA;

protected:
    void OnCreated() override;
};

}  // namespace tartlet
