#pragma once
// The log's filter level from scene data or tools: lines below `level` are dropped everywhere
// (terminal and file). It applies when the component is created and when SetLevel is called
// with a level's name ("Debug", "Info", "Warning", "Error").
//
//   - {name: Quiet, LogFilter: {level: Warning}}

#include "engine/Log.h"
#include "engine/core/Component.h"
#include "engine/data/Readers.h"

#include <string>

TARTLET_ENUM(tartlet::LogLevel, "Debug", "Info", "Warning", "Error", "Fault");

namespace tartlet {

class LogFilter : public Component {
public:
    static void Describe(Schema<LogFilter>& schema);

    LogLevel level() const { return level_; }
    /// Sets the log's level now.
    void level(LogLevel value);
    /// By name; an unknown name logs a warning and changes nothing.
    void SetLevel(const std::string& name);

private:
    void OnCreated() override { level(level_); }

    LogLevel level_ = LogLevel::Info;
};

}  // namespace tartlet
