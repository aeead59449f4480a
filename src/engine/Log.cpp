/*
 * Passes lines at or above the minimum level to the observer and then to the sink, with stderr
 * standing in for a missing sink. One mutex guards both callbacks; the level and the fault count
 * are atomics, read without it.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace tartlet::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;
Sink currentObserver;
std::atomic<LogLevel> minimumLevel{LogLevel::Info};
std::atomic<int> faults{0};

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Fault: return "FAULT";
    }
    return "?";
}

}  // namespace

void SetSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void SetObserver(Sink observer) {
    std::lock_guard lock(sinkMutex);
    currentObserver = std::move(observer);
}

void SetLevel(LogLevel minimum) {
    minimumLevel = minimum;
}
LogLevel Level() {
    return minimumLevel;
}

void Write(LogLevel level, std::string_view text) {
    if (level < minimumLevel) return;
    // Held while the callbacks run, so lines from several threads do not mix. A callback must not
    // log or set a sink itself: std::mutex is not recursive.
    std::lock_guard lock(sinkMutex);
    if (currentObserver) currentObserver(level, text);
    if (currentSink) {
        currentSink(level, text);
    } else if (level >= LogLevel::Warning) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
}

void Fault(std::string_view text) {
    ++faults;
    Write(LogLevel::Fault, text);
}

int FaultCount() {
    return faults;
}
void ResetFaultCount() {
    faults = 0;
}

}  // namespace tartlet::Log
