/*
 * Keeps a log level as a component field and hands each change to the static Log.
 */
#include "engine/overlay/LogFilter.h"

namespace tartlet {

void LogFilter::Describe(Schema<LogFilter>& schema) {
    schema.Field("level", &LogFilter::level_);
    schema.Operation("SetLevel", &LogFilter::SetLevel);
}
TARTLET_COMPONENT(LogFilter)

void LogFilter::level(LogLevel value) {
    level_ = value;
    Log::SetLevel(value);
}

void LogFilter::SetLevel(const std::string& name) {
    const auto& names = EnumNames<LogLevel>::names;
    // The matching index is cast to the level, so the names must stand in the enum's order.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == names[i]) {
            level(static_cast<LogLevel>(i));
            return;
        }
    }
    Log::Warning("LogFilter - no log level '{}'", name);
}

}  // namespace tartlet
