#pragma once
// The engine's log. Lines go to the sinks that the platform installs (a quiet terminal and a
// full rotated file in the data folder); before that, warnings and errors go to stderr.
// Engine faults are counted, because tests, the driver and the bot fail on any of them.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace tartlet {

enum class LogLevel { Debug, Info, Warning, Error, Fault };

namespace Log {

/// Where lines go. The platform replaces it; tests may capture it.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);
/// Also sees every line that passes the level, whatever the sink: the test driver names the fault
/// that failed a run with it, and echoes the log when a script asks.
void SetObserver(Sink observer);
void SetLevel(LogLevel minimum);
LogLevel Level();

void Write(LogLevel level, std::string_view text);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An engine fault: a broken contract (an empty handle used, an unknown name, a bad scene).
/// It is logged at the Fault level and counted.
void Fault(std::string_view text);
int FaultCount();
void ResetFaultCount();

}  // namespace Log
}  // namespace tartlet
