#pragma once
// Plays an AnimatorController on its object: a state machine of clips driven by parameters
// (flags, triggers, ints, floats) that code sets and transitions test. The AnimationSystem steps
// every live Animator once a frame, after the routines and before OnLateFrame, in scaled time or
// in real time (`unscaled`). A step advances the playing state (and the one it fades into), takes
// at most one transition that holds (chaining on only through exit times, so that time carries
// over exactly), writes the pose, moves the object by its root motion, then calls the events of
// the clips that the step passed over, each once a pass.
//
//   Animator: {use: heart}                       # a controller, or a clip as a one-state controller
//   Animator: {use: panel, unscaled: true}
//   Animator: {clips: [bars/On, bars/Off], playOnEnable: false}   # a clip player: Play("On")
//
// Activation restarts it: OnEnabled enters the default state at time 0 (parameters keep their
// values, so code may set them before it activates an object). Disabling it freezes the pose.
// Normalised time counts on past 1 (2.5 is half-way through the third pass), in loops and out.
// A parameter or state that the controller lacks is logged as a warning once and ignored.

#include "engine/anim/AnimationRefs.h"
#include "engine/anim/PoseBindings.h"
#include "engine/anim/StringHash.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct AnimatorStateInfo {
    std::string name;  // empty: no state plays
    int nameHash = 0;
    std::string tag;
    int tagHash = 0;
    float normalizedTime = 0;  // passes played; counts on past 1
    float length = 0;          // seconds of one pass at the state's speed
    float speed = 1;           // the state's own speed
    bool loop = false;
    int clipCount = 0;

    bool IsName(std::string_view state) const { return nameHash == StringHash(state); }
    bool IsTag(std::string_view wanted) const { return tagHash == StringHash(wanted); }
};

class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema) {
        schema.Field("use", &Animator::use_);
        schema.Field("clips", &Animator::clips_);
        schema.Field("speed", &Animator::speed_);
        schema.Field("unscaled", &Animator::unscaled_);
        schema.Field("rootMotion", &Animator::rootMotion_);
        schema.Field("playOnEnable", &Animator::playOnEnable_);
        schema.Operation("Play", &Animator::PlayOperation);
        schema.Operation("SetTrigger", &Animator::SetTriggerOperation);
        schema.Operation("ResetTrigger", &Animator::ResetTriggerOperation);
    }

    /// The stable hash by which parameters and states may be named.
    static int StringToHash(std::string_view name) { return StringHash(name); }

    // ---- parameters, by name or by hash
    void SetBool(std::string_view name, bool value) { SetBool(StringHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringHash(name)); }
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringHash(name)); }
    void ResetTrigger(int hash);
    void SetInteger(std::string_view name, int value) { SetInteger(StringHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringHash(name)); }
    int GetInteger(int hash) const;
    /// Sets a float; one declared with damping eases toward the value as the animator runs.
    void SetFloat(std::string_view name, float value) { SetFloat(StringHash(name), value); }
    void SetFloat(int hash, float value);
    /// Moves a float toward `value` by one step of `deltaTime` seconds, smoothed over `dampTime`.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int hash, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const { return GetFloat(StringHash(name)); }
    float GetFloat(int hash) const;
    bool HasParameter(std::string_view name) const;

    // ---- states
    /// Switches to a state at once (no fade), at a normalised time into it; a state that plays
    /// already starts again. The pose follows at the next step (Update(0) poses at once).
    void Play(std::string_view state, float normalizedTime = 0) { Play(StringHash(state), normalizedTime, state); }
    void Play(int stateHash, float normalizedTime = 0) { Play(stateHash, normalizedTime, {}); }
    /// Fades from what plays into a state over `seconds` (0: at once).
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
    bool HasState(std::string_view state) const;
    /// Some state plays a clip of that name (the file's name or its last part).
    bool HasClip(std::string_view clip) const;
    AnimatorStateInfo currentState() const;
    /// The state being faded into, during a transition.
    std::optional<AnimatorStateInfo> nextState() const;
    bool IsInTransition() const { return fading_; }

    // ---- playing
    float speed() const { return speed_; }
    /// 0 freezes: no time passes, no exit time comes, the pose holds.
    void speed(float value) { speed_ = value; }
    bool unscaled() const { return unscaled_; }
    void unscaled(bool value) { unscaled_ = value; }
    bool rootMotion() const { return rootMotion_; }
    void rootMotion(bool value) { rootMotion_ = value; }
    /// How far the clips moved the object in the last step (root motion; local units). The
    /// object moves by it itself unless one of its components has an OnRootMotion operation,
    /// which is then called to take it.
    const glm::vec3& deltaPosition() const { return deltaPosition_; }
    /// Advances by `deltaTime` seconds at once: transitions, pose and events, as a frame would.
    void Update(float deltaTime);

    /// Plays another controller or clip from the library, from its default state.
    void Use(std::string_view name);
    /// Adds a state for a clip from the library (named after its last part).
    void AddClip(std::string_view name);
    /// The controller's name, empty when none is set.
    std::string controllerName() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimationSystem;

    struct Playback {
        int state = -1;
        float time = 0;      // seconds into the state, counting on across passes
        float previous = 0;  // at the start of the last advance
        bool fresh = true;   // events at its very start are still due
    };

    void PlayOperation(std::string state) { Play(state); }
    void SetTriggerOperation(std::string name) { SetTrigger(name); }
    void ResetTriggerOperation(std::string name) { ResetTrigger(name); }

    void Play(int stateHash, float normalizedTime, std::string_view name);
    const AnimatorController* Prepared() const;
    void ResetParameters() const;
    int Parameter(int hash, AnimatorParameter::Type type, const char* call) const;
    void WarnOnce(int hash, const std::string& message) const;
    void EnterDefault();
    void Bind();
    const AnimatorStateData& State(const Playback& playback) const;
    float PassLength(const AnimatorStateData& state) const;
    AnimatorStateInfo Info(const Playback& playback) const;
    Playback Start(int state, float normalizedTime) const;

    // Stepping (AnimatorStep.cpp).
    void Step(float deltaTime);
    void DampFloats(float deltaTime);
    void Advance(Playback& playback, float delta, glm::vec3& root);
    void TakeTransitions(glm::vec3& rootFrom, glm::vec3& rootTo);
    const AnimatorTransition* FindTransition() const;
    bool ExitReached(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorCondition& condition) const;
    float Overshoot(const AnimatorTransition& transition) const;
    void StartFade(int state, float seconds, float normalizedTime);
    void ApplyPose();
    void Sample(const Playback& playback, std::vector<float>& pose, std::vector<std::uint32_t>& marks);
    void ApplyRootMotion(const glm::vec3& delta);
    void FireEvents();

    // Data fields.
    ControllerRef use_;
    std::vector<ClipRef> clips_;
    float speed_ = 1;
    bool unscaled_ = false;
    bool rootMotion_ = false;
    bool playOnEnable_ = true;

    // The controller is made from the fields on first use, which may come before OnCreated.
    mutable std::shared_ptr<const AnimatorController> controller_;
    mutable bool prepared_ = false;
    mutable std::vector<float> values_;      // one a parameter; flags and triggers as 0 or 1
    mutable std::vector<float> targets_;     // damped floats ease toward these
    mutable std::vector<float> velocities_;  // of the damped floats
    mutable std::vector<int> warned_;        // hashes already warned about

    Playback current_;
    Playback next_;
    bool fading_ = false;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;

    PoseBindings bindings_;
    std::vector<float> poseFrom_, poseTo_;
    std::vector<std::uint32_t> marksFrom_, marksTo_;
    std::uint32_t stamp_ = 0;
    std::vector<const ClipEvent*> fired_;
    glm::vec3 deltaPosition_{0};
    bool stepping_ = false;
};

}  // namespace tartlet
