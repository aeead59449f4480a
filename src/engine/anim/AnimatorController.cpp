/*
 * Turns a data node into the immutable controller that an Animator runs, or builds one straight
 * from clips with one state a clip. Parsing goes in dependency order: parameters, then states,
 * then transitions, because conditions and transitions are resolved from names to indices into
 * lists that must already be complete. Transitions share one list, and states and the any-state
 * list refer to it by index. Malformed data is reported on the node where it was found, so a
 * controller is returned only when the whole node could be read. The lookups at the end serve both
 * the parsing and later queries.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/StringHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace tartlet {
namespace {

using Type = AnimatorParameter::Type;
using Test = AnimatorCondition::Test;

// Indexed by the value of Type, so the order here must match the enum: "int" is found at 2 and
// cast to Type::Int. A new type needs its name at the same position in both.
constexpr std::string_view kTypeNames[] = {"bool", "trigger", "int", "float"};

// `node` serves only to place the error; the word to match comes in `text`, since it may be either
// a scalar's value or a map's key. Fail does not return, so the function needs no value after the
// loop.
Type ReadType(const DataNode& node, std::string_view text) {
    for (std::size_t i = 0; i < std::size(kTypeNames); ++i) {
        if (text == kTypeNames[i]) return static_cast<Type>(i);
    }
    node.Fail(fmt::format("unknown parameter type '{}' (bool, trigger, int, float)", text));
}

// Accepts two forms. A plain scalar such as `showing: bool` gives only the type, leaving start and
// damping at 0. In a map the type is the key and the start value its value, so {int: 2} yields
// Type::Int with start 2.
AnimatorParameter ReadParameter(const std::string& name, const DataNode& node) {
    AnimatorParameter parameter;
    parameter.name = name;
    parameter.hash = StringHash(name);
    if (node.IsScalar()) {
        parameter.type = ReadType(node, node.scalar);
        return parameter;
    }
    if (!node.IsMap()) node.Fail("a parameter is a type name or a map such as {float: 0, damping: 0.1}");
    bool typed = false;
    for (const auto& [key, value] : node.entries) {
        // Damping is skipped here and read after the loop: it may stand before the type in the
        // map, and whether it is allowed depends on the type.
        if (key == "damping") continue;
        if (typed) value.Fail("a parameter has one type");
        typed = true;
        parameter.type = ReadType(value, key);
        switch (parameter.type) {
        case Type::Bool:
        // Each kind of start value is stored as a float, flags as 0 or 1. A null value, as in
        // `{bool: }`, means the type's zero.
        case Type::Trigger: parameter.start = value.IsNull() || !value.AsBool() ? 0.0f : 1.0f; break;
        case Type::Int: parameter.start = value.IsNull() ? 0.0f : static_cast<float>(value.AsInt()); break;
        case Type::Float: parameter.start = value.IsNull() ? 0.0f : value.AsFloat(); break;
        }
    }
    if (!typed) node.Fail("a parameter needs a type");
    if (const DataNode* damping = node.Get("damping")) {
        if (parameter.type != Type::Float) damping->Fail("only float parameters have damping");
        parameter.damping = damping->AsFloat();
        if (parameter.damping < 0) damping->Fail("damping cannot be negative");
    }
    return parameter;
}

// Resolves the names in transitions against a controller under construction. It holds references,
// so it must not outlive that controller, and it sees only the parameters and states added before
// a method is called.
class Builder {
public:
    Builder(const AnimatorController& controller, const std::vector<AnimatorParameter>& parameters)
        : controller_(controller), parameters_(parameters) {}

    int State(const DataNode& node) const {
        const std::string& name = node.AsText();
        int index = controller_.FindState(name);
        if (index < 0) node.Fail(fmt::format("unknown state '{}'", name));
        return index;
    }

    // Splits the text at white space, strips a negation, then expects one word (a flag) or three
    // (a comparison). "Speed < 0.1" becomes the parameter's index, Test::Less and threshold 0.1.
    // The spaces matter: "Speed<0.1" is a single word and is looked up as a parameter of that
    // name.
    AnimatorCondition Condition(const DataNode& node) const {
        std::istringstream words(node.AsText());
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        bool negated = false;
        if (!parts.empty() && parts[0] == "not") {
            negated = true;
            // Removing "not" leaves the same parts as the "!" form below, so "not showing" and
            // "!showing" both end as one word with `negated` set. A lone "not" leaves no parts and
            // fails the count check, which therefore has to come before parts[0] is used.
            parts.erase(parts.begin());
        } else if (!parts.empty() && parts[0].size() > 1 && parts[0][0] == '!') {
            negated = true;
            parts[0].erase(0, 1);
        }
        if (parts.size() != 1 && parts.size() != 3) {
            node.Fail(
                fmt::format("cannot read the condition '{}' (flag, not flag, count == 2, speed > 0.1)", node.AsText()));
        }
        AnimatorCondition condition;
        condition.parameter = controller_.FindParameter(StringHash(parts[0]));
        if (condition.parameter < 0) node.Fail(fmt::format("unknown parameter '{}'", parts[0]));
        const AnimatorParameter& parameter = parameters_[static_cast<std::size_t>(condition.parameter)];
        if (parts.size() == 1) {
            // Bools may be tested either way, but a trigger only for being set; numbers need a
            // comparison.
            if (parameter.type != Type::Bool && (parameter.type != Type::Trigger || negated)) {
                node.Fail(fmt::format("'{}' is not a flag; compare it with a number", parameter.name));
            }
            condition.test = negated ? Test::IsClear : Test::IsSet;
            return condition;
        }
        // A comparison is negated by its operator instead: "count != 2" rather than "not count ==
        // 2".
        if (negated) node.Fail("'not' goes with a flag alone");
        if (parameter.type != Type::Int && parameter.type != Type::Float) {
            node.Fail(fmt::format("'{}' is a flag; write it alone or with 'not'", parameter.name));
        }
        const std::string& op = parts[1];
        if (op == "==") {
            condition.test = Test::Equal;
        } else if (op == "!=") {
            condition.test = Test::NotEqual;
        } else if (op == ">") {
            condition.test = Test::Greater;
        } else if (op == "<") {
            condition.test = Test::Less;
        } else {
            node.Fail(fmt::format("unknown comparison '{}' (==, !=, <, >)", op));
        }
        // Damped or computed floats seldom hit a value exactly, so an equality test could be
        // missed for good.
        if (parameter.type == Type::Float && (condition.test == Test::Equal || condition.test == Test::NotEqual)) {
            node.Fail("floats compare with < or > only");
        }
        // Wrapping the third word in a node reuses the number parsing of ordinary scalars. The
        // copied file and line make a bad number point at the condition it came from.
        DataNode number = DataNode::MakeScalar(parts[2]);
        number.file = node.file;
        number.line = node.line;
        condition.threshold = parameter.type == Type::Int ? static_cast<float>(number.AsInt()) : number.AsFloat();
        return condition;
    }

    // Reads one entry of `transitions` or of `any`. With `fromAny` set, `from` is not an accepted
    // key and transition.from keeps its -1; `self` is accepted only there, so toSelf stays true
    // for ordinary transitions.
    AnimatorTransition Transition(const DataNode& node, bool fromAny) const {
        if (fromAny) {
            CheckKeys(node, {"to", "when", "exit", "fade", "self"});
        } else {
            CheckKeys(node, {"from", "to", "when", "exit", "fade"});
        }
        AnimatorTransition transition;
        const DataNode* to = node.Get("to");
        if (!to) node.Fail("a transition needs a state to go to");
        transition.to = State(*to);
        if (!fromAny) {
            const DataNode* from = node.Get("from");
            if (!from) node.Fail("a transition needs a state to leave ('any' lists those from every state)");
            transition.from = State(*from);
        }
        // A single condition may be written without a list. An empty list adds none and so counts
        // as having no condition in the check below.
        if (const DataNode* when = node.Get("when")) {
            if (when->IsSequence()) {
                for (const DataNode& item : when->items) transition.conditions.push_back(Condition(item));
            } else {
                transition.conditions.push_back(Condition(*when));
            }
        }
        if (const DataNode* exit = node.Get("exit")) {
            transition.hasExitTime = true;
            transition.exitTime = exit->AsFloat();
            if (transition.exitTime < 0) exit->Fail("an exit time cannot be negative");
        }
        if (const DataNode* fade = node.Get("fade")) {
            transition.fade = fade->AsFloat();
            if (transition.fade < 0) fade->Fail("a fade cannot be negative");
        }
        if (const DataNode* self = node.Get("self")) transition.toSelf = self->AsBool();
        // With neither a condition nor an exit time nothing would hold the transition back, and
        // its state would be left as soon as it was entered.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            node.Fail("a transition needs a condition or an exit time");
        }
        return transition;
    }

private:
    const AnimatorController& controller_;
    const std::vector<AnimatorParameter>& parameters_;
};

// Makes a state that plays the clip as it is: the clip's own loop flag, speed 1 and no outgoing
// transitions.
AnimatorStateData StateFor(const std::shared_ptr<const AnimationClip>& clip) {
    AnimatorStateData state;
    state.name = clip->shortName();
    state.hash = StringHash(state.name);
    state.tagHash = StringHash("");
    state.clip = clip;
    state.loop = clip->loop();
    return state;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const DataNode& node, std::string name,
                                                                    const ClipLoader& loadClip) {
    if (!node.IsMap()) node.Fail("a controller is a map of parameters, states and transitions");
    CheckKeys(node, {"parameters", "default", "states", "transitions", "any"});
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::move(name);

    if (const DataNode* parameters = node.Get("parameters")) {
        if (!parameters->IsMap()) parameters->Fail("parameters: expected a map of names to types");
        for (const auto& [key, value] : parameters->entries) {
            // The comparison is by hash, as at run time, so two different names with the same hash
            // are refused too; the second could never be reached.
            if (controller->FindParameter(StringHash(key)) >= 0) value.Fail(fmt::format("parameter '{}' twice", key));
            controller->parameters_.push_back(ReadParameter(key, value));
        }
    }

    const DataNode* states = node.Get("states");
    if (!states || !states->IsMap() || states->entries.empty()) node.Fail("a controller needs a map of states");
    for (const auto& [key, value] : states->entries) {
        AnimatorStateData state;
        state.name = key;
        state.hash = StringHash(key);
        state.tagHash = StringHash("");
        // A name with nothing after it is a state without a clip, the same as `{}`.
        if (value.IsNull()) {
            controller->states_.push_back(std::move(state));
            continue;
        }
        CheckKeys(value, {"clip", "speed", "tag", "loop"});
        if (const DataNode* clip = value.Get("clip")) {
            // An inline clip takes the state's name. Any other value is a name handed to the
            // loader, along with its node for placing errors.
            state.clip = clip->IsMap() ? AnimationClip::Parse(*clip, key) : loadClip(*clip, clip->AsText());
            state.loop = state.clip->loop();
        }
        if (const DataNode* speed = value.Get("speed")) state.speed = speed->AsFloat();
        if (const DataNode* tag = value.Get("tag")) state.tag = tag->AsText();
        state.tagHash = StringHash(state.tag);
        // Read after the clip so that it overrides the clip's flag in both directions: `loop:
        // false` stops a looping clip from repeating.
        if (const DataNode* loop = value.Get("loop")) state.loop = loop->AsBool();
        controller->states_.push_back(std::move(state));
    }

    // Both lists are complete from here on, so the indices that the builder hands out stay valid.
    Builder build(*controller, controller->parameters_);
    // State 0 exists, since an empty map of states was refused above.
    controller->default_ = 0;
    if (const DataNode* initial = node.Get("default")) controller->default_ = build.State(*initial);

    if (const DataNode* transitions = node.Get("transitions")) {
        if (!transitions->IsSequence()) transitions->Fail("transitions: expected a list");
        for (const DataNode& item : transitions->items) {
            controller->transitions_.push_back(build.Transition(item, false));
            const int index = static_cast<int>(controller->transitions_.size()) - 1;
            // `from` was resolved by the builder, so it is a valid index here. Each state collects
            // its transitions in the order of the data.
            controller->states_[static_cast<std::size_t>(controller->transitions_.back().from)].transitions.push_back(
                index);
        }
    }
    if (const DataNode* any = node.Get("any")) {
        if (!any->IsSequence()) any->Fail("any: expected a list");
        for (const DataNode& item : any->items) {
            // These go into the same list after the ordinary ones: with three of those, the first
            // any-state transition has index 3. No state lists it; only any_ does.
            controller->transitions_.push_back(build.Transition(item, true));
            controller->any_.push_back(static_cast<int>(controller->transitions_.size()) - 1);
        }
    }
    return controller;
}

// When clips share a short name, the first one gets the state and later ones are dropped. An empty
// list gives a controller without states, whose default is -1.
std::shared_ptr<const AnimatorController> AnimatorController::FromClips(
    std::string name, const std::vector<std::shared_ptr<const AnimationClip>>& clips) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::move(name);
    for (const auto& clip : clips) {
        if (controller->FindState(clip->shortName()) < 0) controller->states_.push_back(StateFor(clip));
    }
    controller->default_ = controller->states_.empty() ? -1 : 0;
    return controller;
}

// Works on a copy, because this controller may be shared by other Animators. New states are
// appended, so the state indices held by transitions and by the default still fit. A clip is
// skipped when a state has its short name, even if that state plays a different clip.
std::shared_ptr<const AnimatorController> AnimatorController::WithClips(
    const std::vector<std::shared_ptr<const AnimationClip>>& clips) const {
    auto controller = std::make_shared<AnimatorController>(*this);
    for (const auto& clip : clips) {
        if (controller->FindState(clip->shortName()) < 0) controller->states_.push_back(StateFor(clip));
    }
    // An existing default is kept; only a controller that had no states gets its first new one.
    if (controller->default_ < 0 && !controller->states_.empty()) controller->default_ = 0;
    return controller;
}

int AnimatorController::FindState(std::string_view name) const {
    return FindStateByHash(StringHash(name));
}

// A linear search that returns the first match, or -1, which callers must check before indexing.
int AnimatorController::FindStateByHash(int hash) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Compares the clips' names, not the states': a state may be called differently from its clip.
// States without a clip are passed over.
bool AnimatorController::HasClip(std::string_view clipName) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimatorStateData& state) {
        return state.clip && (state.clip->name() == clipName || state.clip->shortName() == clipName);
    });
}

}  // namespace tartlet
