#pragma once
// What the recorders of the analytics stand-ins share: each call the game makes on a service becomes
// one JSON line in that service's bounded file, {"seq", "t", "call", then the call's own members},
// with seq counting the lines of this run from 1 and t the clock's UTC time in milliseconds.
// Recording never throws and never stops the game: a line that cannot be built or written is
// dropped and counted (JsonLinesFile logs the failure once).

#include "platform/analytics/JsonLinesFile.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace tartlet {

class Clock;
class JsonRecord;

class AnalyticsRecorder {
public:
    AnalyticsRecorder(JsonLinesFile file, const Clock& clock);

    /// Writes one line for `call`; `fill` adds the call's members. Never throws.
    void Record(std::string_view call, const std::function<void(JsonRecord&)>& fill = {}) noexcept;

    const JsonLinesFile& file() const { return file_; }
    /// Lines that were built but not written, and lines that could not be built.
    std::size_t failureCount() const { return file_.failureCount() + buildFailures_; }

private:
    JsonLinesFile file_;
    const Clock& clock_;
    std::uint64_t sequence_ = 0;
    std::size_t buildFailures_ = 0;
};

}  // namespace tartlet
