#pragma once
// The four analytics stand-ins of the Linux build, made together from the settings. They write to
// the data folder's `analytics/` folder: attribution.jsonl, mobile.jsonl, engine.jsonl and
// backoffice.jsonl, each rotated at `analytics.maxFileBytes` with `analytics.keptFiles` older files
// kept. The app makes one set, installs each as the service of its interface and keeps it for the
// run. Nothing leaves the machine from here; the game server's "analytics" call is the only
// analytics that goes out, to our own server.

#include "platform/analytics/AttributionRecorder.h"
#include "platform/analytics/BackOfficeRecorder.h"
#include "platform/analytics/EngineAnalyticsRecorder.h"
#include "platform/analytics/MobileAnalyticsRecorder.h"

#include <filesystem>
#include <memory>

namespace tartlet {

class Settings;

struct AnalyticsRecorders {
    static constexpr std::size_t kMinFileBytes = 4 * 1024;
    static constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr std::size_t kMaxKeptFiles = 9;

    /// The bound of each file, from the settings, clamped to sane values.
    static JsonLinesFile::Limits LimitsFrom(const Settings& settings);
    static AnalyticsRecorders Make(const Settings& settings, const std::filesystem::path& dataFolder,
                                   const Clock& clock);

    std::unique_ptr<AttributionRecorder> attribution;
    std::unique_ptr<MobileAnalyticsRecorder> mobile;
    std::unique_ptr<EngineAnalyticsRecorder> engine;
    std::unique_ptr<BackOfficeRecorder> backOffice;
};

}  // namespace tartlet
