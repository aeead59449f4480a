#pragma once
// The data of an Animator: parameters, states and the transitions between them, parsed once from
// assets/animations/<name>.yaml and shared by every Animator that uses it.
//
//   parameters:
//     showing: bool               # a flag (false at start; {bool: true} starts it true)
//     pop: trigger                # set, then consumed by the transition that uses it
//     state: int                  # {int: 2} for another start value
//     Speed: {float: 0, damping: 0.1}   # SetFloat eases toward its value over 0.1 s
//   default: Hidden               # else the first state
//   states:
//     Hidden: {clip: panel/Hidden}
//     Show: {clip: panel/Show, tag: Open}
//     Shown: {clip: {loop: true, tracks: [...]}}        # a clip may be written inline
//     Walk: {clip: pet/Walk, speed: 1.2, loop: true}    # loop overrides the clip's own flag
//     Idle: {}                                          # a state without a clip
//   transitions:
//     - {from: Hidden, to: Show, when: showing}
//     - {from: Show, to: Shown, exit: 1}                # at the end of the clip
//     - {from: Shown, to: Hide, when: [not showing], fade: 0.15}
//     - {from: Walk, to: Idle, when: [Speed < 0.1, state == 0]}
//   any:                          # from whichever state is playing
//     - {to: Pop, when: pop, self: false}
//
// Conditions: a flag or trigger alone ("showing", "not showing"), ints with ==, !=, < or >, floats
// with < or >. `exit` is the normalised time at which a transition may leave (it waits for that
// point of each pass in a loop when below 1); `fade` the cross-fade in seconds. A transition from
// "any" may go to the state that plays unless `self: false`.

#include "engine/anim/AnimationClip.h"
#include "engine/data/DataNode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct AnimatorParameter {
    enum class Type { Bool, Trigger, Int, Float };
    std::string name;
    int hash = 0;
    Type type = Type::Bool;
    float start = 0;    // bools and triggers as 0 or 1
    float damping = 0;  // seconds, floats only
};

struct AnimatorCondition {
    enum class Test { IsSet, IsClear, Equal, NotEqual, Greater, Less };
    int parameter = 0;  // index into the parameters
    Test test = Test::IsSet;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;  // normalised
    float fade = 0;      // seconds
    bool toSelf = true;  // transitions from any state only
};

struct AnimatorStateData {
    std::string name;
    int hash = 0;
    std::string tag;
    int tagHash = 0;
    std::shared_ptr<const AnimationClip> clip;  // none: an empty state
    float speed = 1;
    bool loop = false;
    std::vector<int> transitions;  // indices, in data order
};

class AnimatorController {
public:
    /// A state without a clip lasts this long, for normalised time and exit times.
    static constexpr float kEmptyStateLength = 1.0f;

    using ClipLoader =
        std::function<std::shared_ptr<const AnimationClip>(const DataNode& where, std::string_view name)>;
    /// Parses a controller; clips named in it come from `loadClip`. Fails with a DataError.
    static std::shared_ptr<const AnimatorController> Parse(const DataNode& node, std::string name,
                                                           const ClipLoader& loadClip);
    /// A controller with one state a clip, named after the clip's short name; the first is the
    /// default.
    static std::shared_ptr<const AnimatorController> FromClips(
        std::string name, const std::vector<std::shared_ptr<const AnimationClip>>& clips);
    /// This controller with one more state for each clip whose name it has no state of.
    std::shared_ptr<const AnimatorController> WithClips(
        const std::vector<std::shared_ptr<const AnimationClip>>& clips) const;

    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorStateData>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<int>& anyState() const { return any_; }
    int defaultState() const { return default_; }  // -1 when there are no states

    int FindState(std::string_view name) const;
    int FindStateByHash(int hash) const;
    int FindParameter(int hash) const;
    /// A state plays a clip of that name, full or short.
    bool HasClip(std::string_view clipName) const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorStateData> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> any_;
    int default_ = -1;
};

}  // namespace tartlet
