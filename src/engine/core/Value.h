#pragma once
// The one argument that a message, a delayed call or a bound call carries.

#include "engine/core/Handle.h"

#include <string>
#include <variant>

namespace tartlet {

class Object;

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// Converts a Value to the parameter type of an operation: numbers convert to each other
/// (float to int saturates), anything converts to text; a mismatch is an engine fault.
template <typename T>
T ValueAs(const Value& value);

std::string ValueToText(const Value& value);

}  // namespace tartlet
