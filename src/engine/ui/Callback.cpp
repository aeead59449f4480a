/*
 * Reads the calls that data binds to a widget's event and runs them when the event is raised.
 * ReadOne parses and stores each call at once, and a deferred check later finds the component,
 * tests the operation and its argument, and fills in the target. RunBoundCalls relies on that
 * target, so the deferred checks must run before the first event. A bound call keeps the object
 * rather than the component, which is looked up again by type name on every run.
 */
#include "engine/ui/Callback.h"

#include "engine/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/data/LoadContext.h"

namespace tartlet {
namespace {

// Takes the first match in component order. Components being destroyed are passed over, so one
// that replaces them on the same object can be found.
Component* FindComponent(const Object& object, std::string_view typeName) {
    for (const auto& component : object.components()) {
        if (!component->isDestroying() && component->type().IsA(typeName)) return component.get();
    }
    return nullptr;
}

// The spelling decides the type: 12 becomes an int and 1.5 a float, while 12px stays text because
// the number does not use up the whole word. Quotes force text, even around a number or true.
Value ScalarValue(const DataNode& node) {
    if (node.IsNull()) return {};
    if (!node.IsScalar()) node.Fail("arg: expected one value");
    const std::string& text = node.scalar;
    if (node.quoted) return text;
    if (text == "true") return true;
    if (text == "false") return false;
    try {
        std::size_t used = 0;
        const long long whole = std::stoll(text, &used);
        // A whole number outside the int range, such as 3000000000, falls through and becomes a
        // float. One too large even for long long throws and stays text.
        if (used == text.size() && whole >= INT32_MIN && whole <= INT32_MAX) return static_cast<int>(whole);
        const float number = std::stof(text, &used);
        if (used == text.size()) return number;
    } catch (const std::exception&) {
        return text;  // no number at the start, or one out of range: the word itself
    }
    return text;
}

struct Written {
    std::string path;  // empty: this object or the nearest parent with the component
    std::string component;
    std::string operation;
};

/// "Component.Operation" or "Path:Component.Operation".
Written Split(const DataNode& node, const std::string& text) {
    Written written;
    std::string call = text;
    // Splitting at the last colon first keeps the dots of a path out of the search for the
    // operation: ../Shop:ShopPanel.Open gives ../Shop, ShopPanel and Open.
    if (const std::size_t colon = text.rfind(':'); colon != std::string::npos) {
        written.path = text.substr(0, colon);
        call = text.substr(colon + 1);
    }
    const std::size_t dot = call.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        node.Fail("a call is written Component.Operation or Path:Component.Operation, not '" + text + "'");
    }
    written.component = call.substr(0, dot);
    written.operation = call.substr(dot + 1);
    return written;
}

void ReadOne(const DataNode& node, std::vector<BoundCall>& out, LoadContext& context, bool eventHasValue) {
    Written written;
    BoundCall call;
    if (node.IsScalar()) {
        written = Split(node, node.AsText());
    } else if (node.IsMap()) {
        const DataNode* what = node.Get("call");
        if (!what) node.Fail("a call needs 'call: Component.Operation'");
        written = Split(*what, what->AsText());
        for (const auto& [key, value] : node.entries) {
            if (key == "target") {
                // The path may come from a prefix in 'call' or from 'target', but not from both.
                if (!written.path.empty()) value.Fail("the target is given twice");
                written.path = value.AsText();
            } else if (key == "arg") {
                call.argument = ScalarValue(value);
                call.hasArgument = true;
            } else if (key != "call") {
                value.Fail("a call has no key '" + key + "' (target, call, arg)");
            }
        }
    } else {
        node.Fail("expected a call: Component.Operation, Path:Component.Operation or {target, call, arg}");
    }
    call.component = written.component;
    call.operation = written.operation;
    // The deferred check finds its call by position, which stays right even if the vector moves
    // its elements as it grows.
    const std::size_t index = out.size();
    out.push_back(std::move(call));

    // Checked once the whole tree exists, so the target may be anywhere in it.
    Object* holder = context.object();
    // The list and the load context are held by reference, so both must stay in place until this
    // runs. The node and the parsed names are copied, and the node lets a late failure still point
    // at its place in the data.
    context.Defer([&out, &context, index, holder, written, node, eventHasValue] {
        BoundCall& bound = out[index];
        Component* component = nullptr;
        if (written.path.empty()) {
            // The search starts at the holder itself, so its own component wins over one on a
            // parent.
            for (Object* at = holder; at && !component; at = at->parent())
                component = FindComponent(*at, written.component);
            if (!component) {
                // Tells a type name that does not exist from a real component that is merely
                // absent here.
                if (!TypeRegistry::Find(written.component)) node.Fail("unknown component '" + written.component + "'");
                node.Fail("no " + written.component + " on this object or its parents");
            }
        } else {
            Object* target = context.Resolve(holder, written.path, node);
            component = FindComponent(*target, written.component);
            if (!component) node.Fail("'" + written.path + "' has no component '" + written.component + "'");
        }
        const OperationInfo* operation = component->type().FindOperation(written.operation);
        if (!operation) node.Fail(component->type().name + " has no operation '" + written.operation + "'");
        if (operation->arity == 0 && bound.hasArgument) {
            node.Fail(component->type().name + "." + written.operation + " takes no argument");
        }
        // The value can come from 'arg' or from the event. With neither, the load fails here
        // instead of the call failing when the widget is used.
        if (operation->arity == 1 && !bound.hasArgument && !eventHasValue) {
            node.Fail(component->type().name + "." + written.operation + " needs an argument (arg:)");
        }
        // This is the object that has the component, perhaps a parent of the holder, so running
        // the call needs no search up the tree.
        bound.target = Ref<Object>(&component->object());
    });
}

}  // namespace

namespace detail {

void ReadBoundCalls(const DataNode& node, std::vector<BoundCall>& out, LoadContext& context, bool eventHasValue) {
    // Reading replaces earlier calls, so a null node leaves the list empty.
    out.clear();
    if (node.IsNull()) return;
    if (node.IsSequence()) {
        out.reserve(node.items.size());
        for (const DataNode& item : node.items) ReadOne(item, out, context, eventHasValue);
        return;
    }
    ReadOne(node, out, context, eventHasValue);
}

void RunBoundCalls(const std::vector<BoundCall>& calls, const Value& eventValue) {
    // A copy: a call may change the widget that holds the list.
    const std::vector<BoundCall> running = calls;
    for (const BoundCall& call : running) {
        Engine& engine = Engine::current();
        // Each call gets its own guard; a single one around the loop would let one fault end the
        // rest.
        engine.Guard("bound call", [&] {
            Object& target = *call.target;  // an engine fault when the target is gone
            Component* component = FindComponent(target, call.component);
            // The check at load does not settle this: the component may have gone since while its
            // object lives on.
            if (!component) {
                throw EngineFault(fmt::format("'{}' no longer has a {} for {}.{}", target.Path(), call.component,
                                              call.component, call.operation));
            }
            // An 'arg' from the data wins over the event's own value.
            component->Call(call.operation, call.hasArgument ? call.argument : eventValue);
        });
    }
}

}  // namespace detail
}  // namespace tartlet
