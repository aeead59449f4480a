/*
 * Turns two settings into one set of limits and gives it to four recorders, each with its own file
 * in the same folder. They keep a reference to the clock, so the clock must outlive the set.
 */
#include "platform/analytics/AnalyticsRecorders.h"

#include "platform/Settings.h"

#include <algorithm>

namespace tartlet {

JsonLinesFile::Limits AnalyticsRecorders::LimitsFrom(const Settings& settings) {
    JsonLinesFile::Limits limits;
    const int bytes = settings.GetInt("analytics.maxFileBytes", static_cast<int>(limits.maxFileBytes));
    const int kept = settings.GetInt("analytics.keptFiles", static_cast<int>(limits.keptFiles));
    // A negative setting is raised to 0 before the cast, which would otherwise wrap it to a huge
    // size: -1 ends as kMinFileBytes, not kMaxFileBytes.
    limits.maxFileBytes =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(bytes, 0)), kMinFileBytes, kMaxFileBytes);
    limits.keptFiles = std::min<std::size_t>(static_cast<std::size_t>(std::max(kept, 0)), kMaxKeptFiles);
    // Must follow the clamp above: with files of 4096 bytes the default line limit of 65536 falls
    // to 4096.
    limits.maxLineBytes = std::min(limits.maxLineBytes, limits.maxFileBytes);
    return limits;
}

AnalyticsRecorders AnalyticsRecorders::Make(const Settings& settings, const std::filesystem::path& dataFolder,
                                            const Clock& clock) {
    const auto limits = LimitsFrom(settings);
    const auto folder = dataFolder / "analytics";
    AnalyticsRecorders made;
    made.attribution =
        std::make_unique<AttributionRecorder>(JsonLinesFile(folder / "attribution.jsonl", limits), clock);
    made.mobile = std::make_unique<MobileAnalyticsRecorder>(JsonLinesFile(folder / "mobile.jsonl", limits), clock);
    made.engine = std::make_unique<EngineAnalyticsRecorder>(JsonLinesFile(folder / "engine.jsonl", limits), clock);
    made.backOffice = std::make_unique<BackOfficeRecorder>(JsonLinesFile(folder / "backoffice.jsonl", limits), clock);
    return made;
}

}  // namespace tartlet
