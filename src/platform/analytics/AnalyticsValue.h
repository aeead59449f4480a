#pragma once
// One parameter of an analytics event, with its type kept, and an event's parameters in the order
// the game put them. The recorders write each value with its own JSON type (a flag as true/false,
// an integer without a fraction, a number with one), so what the game meant survives the file.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tartlet {

using AnalyticsValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;
/// Ordered; a key put twice keeps its first place and its last value.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;
/// Ordered text values, as the attribution service takes them.
using AnalyticsTexts = std::vector<std::pair<std::string, std::string>>;

}  // namespace tartlet
