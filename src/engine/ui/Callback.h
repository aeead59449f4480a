#pragma once
// What a widget calls when it is used: calls bound in data, then listeners added by code. In data
// a callback is one call or a list of them, each written
//
//   onClick: HeartPulse.BeatOnce                      # on this object or the nearest parent that has it
//   onClick: ../Shop:ShopPanel.Open                   # on the object at a path from this one
//   onClick: [Popup.Hide, {target: /Sound, call: SoundPlayer.Play, arg: click}]
//
// The component is found by its type name or a base's name; the operation by name, with no
// argument or one: `arg` when given, else the event's own value (a toggle's state, a slider's
// value), converted as operations convert arguments. A name that the target does not have is a
// load error with the file and line. Code adds listeners as to any Event: `onClick.Add(...)`.

#include "engine/core/Event.h"
#include "engine/core/Value.h"
#include "engine/data/Schema.h"

#include <string>
#include <type_traits>
#include <vector>

namespace tartlet {

class Object;

/// One call bound in data, resolved when the tree was built.
struct BoundCall {
    Ref<Object> target;
    std::string component;
    std::string operation;
    Value argument;
    bool hasArgument = false;
};

namespace detail {
/// Runs bound calls; a fault in one is logged and the others still run.
void RunBoundCalls(const std::vector<BoundCall>& calls, const Value& eventValue);
/// Reads one call or a list; `eventHasValue` lets an operation take the event's value.
void ReadBoundCalls(const DataNode& node, std::vector<BoundCall>& out, LoadContext& context, bool eventHasValue);

/// Whether an event value can reach an operation (vectors and such cannot).
template <typename T>
constexpr bool kPassesValue = std::is_same_v<std::decay_t<T>, bool> || std::is_same_v<std::decay_t<T>, int> ||
                              std::is_same_v<std::decay_t<T>, float> || std::is_same_v<std::decay_t<T>, std::string>;

template <typename T>
Value ToValue(const T& value) {
    if constexpr (kPassesValue<T>) {
        return Value(value);
    } else {
        return Value();
    }
}
}  // namespace detail

template <typename... Args>
class Callback : public Event<Args...> {
public:
    static_assert(sizeof...(Args) <= 1, "a callback carries at most one value");

    std::vector<BoundCall> calls;

    /// The bound calls, then the listeners.
    void Invoke(Args... args) {
        if (!calls.empty()) {
            if constexpr (sizeof...(Args) == 0) {
                detail::RunBoundCalls(calls, Value());
            } else {
                detail::RunBoundCalls(calls, detail::ToValue(args...));
            }
        }
        this->Raise(args...);
    }
};

template <typename... Args>
struct DataReader<Callback<Args...>> {
    static void Read(const DataNode& node, Callback<Args...>& out, LoadContext& context) {
        detail::ReadBoundCalls(node, out.calls, context, (detail::kPassesValue<Args> || ...));
    }
};

}  // namespace tartlet
