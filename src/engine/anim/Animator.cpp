/*
 * Holds an Animator's parameters and the state or cross-fade it is playing. Prepared builds the
 * controller on first need. Parameter values, targets and velocities are arrays indexed like the
 * controller's parameter list, and a playback refers to its state by index, so replacing the
 * controller means resetting these too. Play, CrossFade and EnterDefault choose the playback,
 * while OnEnabled binds the clips and registers with the AnimationSystem, which then steps the
 * Animator each frame.
 */
#include "engine/anim/Animator.h"

#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace tartlet {

TARTLET_COMPONENT(Animator)

using Type = AnimatorParameter::Type;

// ---- the controller and its parameters

const AnimatorController* Animator::Prepared() const {
    // Runs once, from whichever call comes first, so parameters can be set before OnEnabled. The
    // members it fills are changed from const getters as well.
    if (!prepared_) {
        prepared_ = true;
        controller_ = use_.controller;
        std::vector<std::shared_ptr<const AnimationClip>> clips;
        for (const ClipRef& clip : clips_) {
            if (clip.clip) clips.push_back(clip.clip);
        }
        if (!clips.empty()) {
            // Listed clips extend the controller when there is one; otherwise they form one named
            // after the first list entry.
            controller_ =
                controller_ ? controller_->WithClips(clips) : AnimatorController::FromClips(clips_.front().name, clips);
        }
        ResetParameters();
    }
    return controller_.get();
}

void Animator::ResetParameters() const {
    values_.clear();
    if (controller_) {
        for (const AnimatorParameter& parameter : controller_->parameters()) values_.push_back(parameter.start);
    }
    // Targets start equal to the values, so DampFloats has nothing to move until SetFloat is
    // called.
    targets_ = values_;
    velocities_.assign(values_.size(), 0.0f);
}

void Animator::WarnOnce(int hash, const std::string& message) const {
    // The list is keyed by hash alone and shared by parameters and states: after one warning for a
    // hash, further ones stay silent until Use clears the list.
    if (std::find(warned_.begin(), warned_.end(), hash) != warned_.end()) return;
    warned_.push_back(hash);
    Log::Warning("Animator on '{}': {}", object().Path(), message);
}

// Finds the index of a parameter of the wanted type, or warns and returns -1; setters then do
// nothing and getters return false or zero. An index of 0 or more also proves that controller_ is
// set, which SetFloat relies on.
int Animator::Parameter(int hash, Type type, const char* call) const {
    const AnimatorController* controller = Prepared();
    const int index = controller ? controller->FindParameter(hash) : -1;
    if (index < 0) {
        WarnOnce(hash,
                 fmt::format("{}: the controller '{}' has no such parameter (hash {})", call, controllerName(), hash));
        return -1;
    }
    const AnimatorParameter& parameter = controller->parameters()[static_cast<std::size_t>(index)];
    if (parameter.type != type) {
        WarnOnce(hash, fmt::format("{}: parameter '{}' is of another type", call, parameter.name));
        return -1;
    }
    return index;
}

void Animator::SetBool(int hash, bool value) {
    const int index = Parameter(hash, Type::Bool, "SetBool");
    if (index >= 0) values_[static_cast<std::size_t>(index)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int hash) const {
    const int index = Parameter(hash, Type::Bool, "GetBool");
    return index >= 0 && values_[static_cast<std::size_t>(index)] != 0;
}

void Animator::SetTrigger(int hash) {
    const int index = Parameter(hash, Type::Trigger, "SetTrigger");
    if (index >= 0) values_[static_cast<std::size_t>(index)] = 1;
}

void Animator::ResetTrigger(int hash) {
    const int index = Parameter(hash, Type::Trigger, "ResetTrigger");
    if (index >= 0) values_[static_cast<std::size_t>(index)] = 0;
}

void Animator::SetInteger(int hash, int value) {
    const int index = Parameter(hash, Type::Int, "SetInteger");
    // Every type shares one float array. Whole numbers are exact there up to 16,777,216 in
    // magnitude; larger ones may be rounded.
    if (index >= 0) values_[static_cast<std::size_t>(index)] = static_cast<float>(value);
}

int Animator::GetInteger(int hash) const {
    const int index = Parameter(hash, Type::Int, "GetInteger");
    return index >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(index)]) : 0;
}

void Animator::SetFloat(int hash, float value) {
    const int index = Parameter(hash, Type::Float, "SetFloat");
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    targets_[at] = value;
    // With damping only the target moves here, and DampFloats brings the value after it. GetFloat
    // therefore still returns the old value right after the call.
    if (controller_->parameters()[at].damping <= 0) values_[at] = value;
}

namespace {

/// A critically damped spring toward `target` that settles in about `smoothTime` seconds and
/// never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // No smoothing time jumps to the target and drops the velocity; no elapsed time keeps both
    // value and velocity as they are.
    if (smoothTime <= 0 || deltaTime <= 0) {
        if (smoothTime <= 0) {
            velocity = 0;
            return target;
        }
        return current;
    }
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so long steps remain stable.
    // From 0 toward 1 at rest, with smoothTime 0.2 and deltaTime 0.02, omega is 10, x is 0.2 and
    // decay about 0.819; temp is -0.2, and the result is 1 - 1.2 * 0.819, about 0.017.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Catches a step past the target from either side. Falling from 1 to 0 with a result of -0.02,
    // both comparisons are false, so the value becomes exactly 0 and the velocity is cleared.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    const int index = Parameter(hash, Type::Float, "SetFloat");
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // Here the caller drives the damping: each call moves the value one step toward `value`, so it
    // must be repeated to arrive. The velocity carries over between calls.
    values_[at] = SmoothDamp(values_[at], value, velocities_[at], dampTime, deltaTime);
    // Keeps the target level with the value, or DampFloats would pull a damped parameter back
    // toward an older target.
    targets_[at] = values_[at];
}

float Animator::GetFloat(int hash) const {
    const int index = Parameter(hash, Type::Float, "GetFloat");
    return index >= 0 ? values_[static_cast<std::size_t>(index)] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    const AnimatorController* controller = Prepared();
    return controller && controller->FindParameter(StringHash(name)) >= 0;
}

void Animator::DampFloats(float deltaTime) {
    const auto& parameters = controller_->parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The exact comparison works because SmoothDamp returns the target itself once it would
        // pass it; the parameter then rests until a new target is set. The caller must make sure
        // that controller_ is set.
        if (parameters[i].type == Type::Float && parameters[i].damping > 0 && values_[i] != targets_[i]) {
            values_[i] = SmoothDamp(values_[i], targets_[i], velocities_[i], parameters[i].damping, deltaTime);
        }
    }
}

// ---- states

const AnimatorStateData& Animator::State(const Playback& playback) const {
    return controller_->states()[static_cast<std::size_t>(playback.state)];
}

float Animator::PassLength(const AnimatorStateData& state) const {
    return state.clip ? state.clip->length() : AnimatorController::kEmptyStateLength;
}

Animator::Playback Animator::Start(int state, float normalizedTime) const {
    Playback playback;
    playback.state = state;
    // Time is kept in clip seconds: 1.5 in a clip of 0.6 seconds starts at 0.9, and negative input
    // starts at 0. `previous` starts at the same point, so the skipped part does not count as
    // played.
    playback.time = playback.previous =
        std::max(0.0f, normalizedTime) * PassLength(controller_->states()[static_cast<std::size_t>(state)]);
    return playback;
}

void Animator::EnterDefault() {
    fading_ = false;
    current_ = {};
    const AnimatorController* controller = Prepared();
    // Without a default state, or with playOnEnable_ off, the cleared playback from above stands.
    if (controller && playOnEnable_ && controller->defaultState() >= 0) current_ = Start(controller->defaultState(), 0);
}

void Animator::Play(int stateHash, float normalizedTime, std::string_view name) {
    const AnimatorController* controller = Prepared();
    const int index = controller ? controller->FindStateByHash(stateHash) : -1;
    // An unknown state leaves the current playback and any fade untouched. A known one cuts in at
    // once, ends the fade, and restarts even if it is already playing.
    if (index < 0) {
        WarnOnce(stateHash, fmt::format("Play: the controller '{}' has no state '{}'", controllerName(),
                                        name.empty() ? std::to_string(stateHash) : std::string(name)));
        return;
    }
    fading_ = false;
    current_ = Start(index, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    // A fade without duration is a cut, so StartFade gets only positive durations from here.
    if (seconds <= 0) {
        Play(state, normalizedTime);
        return;
    }
    const AnimatorController* controller = Prepared();
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) {
        WarnOnce(StringHash(state),
                 fmt::format("CrossFade: the controller '{}' has no state '{}'", controllerName(), state));
        return;
    }
    StartFade(index, seconds, normalizedTime);
}

void Animator::StartFade(int state, float seconds, float normalizedTime) {
    // A fade that starts during another one leaves from the state that was fading in.
    if (fading_) current_ = next_;
    // With nothing playing there is no pose to fade from, so the new state starts at once. This
    // has to follow the line above: when A is fading to B and C is asked for, B becomes current
    // and C next.
    if (current_.state < 0) {
        current_ = Start(state, normalizedTime);
        fading_ = false;
        return;
    }
    next_ = Start(state, normalizedTime);
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = seconds;
}

bool Animator::HasState(std::string_view state) const {
    const AnimatorController* controller = Prepared();
    return controller && controller->FindState(state) >= 0;
}

bool Animator::HasClip(std::string_view clip) const {
    const AnimatorController* controller = Prepared();
    return controller && controller->HasClip(clip);
}

AnimatorStateInfo Animator::Info(const Playback& playback) const {
    AnimatorStateInfo info;
    if (playback.state < 0 || !controller_) return info;
    const AnimatorStateData& state = State(playback);
    const float pass = PassLength(state);
    info.name = state.name;
    info.nameHash = state.hash;
    info.tag = state.tag;
    info.tagHash = state.tagHash;
    // Not wrapped: 0.9 seconds into a pass of 0.6 reads as 1.5, one whole pass and a half.
    info.normalizedTime = playback.time / pass;
    // The length takes speed into account: a pass of 0.6 seconds at speed 2 or -2 lasts 0.3. Speed
    // 0 would divide by zero, so it reports the unscaled pass.
    info.length = state.speed != 0 ? pass / std::abs(state.speed) : pass;
    info.speed = state.speed;
    info.loop = state.loop;
    info.clipCount = state.clip ? 1 : 0;
    return info;
}

AnimatorStateInfo Animator::currentState() const {
    // Called for its effect: Info reads controller_ directly and would return an empty result
    // before the first preparation.
    Prepared();
    return Info(current_);
}

std::optional<AnimatorStateInfo> Animator::nextState() const {
    if (!fading_) return std::nullopt;
    return Info(next_);
}

std::string Animator::controllerName() const {
    const AnimatorController* controller = Prepared();
    return controller ? controller->name() : std::string();
}

// ---- lifecycle

void Animator::Bind() {
    if (stepping_) return;  // a pose is being written through these bindings; they stay valid
    bindings_.Clear();
    if (!controller_) return;
    // Clips of all states are bound together, so changing state needs no new binding; only a
    // changed controller does.
    for (const AnimatorStateData& state : controller_->states()) {
        if (state.clip) bindings_.Bind(object(), *state.clip);
    }
}

void Animator::Use(std::string_view name) {
    if (stepping_) throw EngineFault("Animator::Use: cannot change the controller while its pose is written");
    AnimationSystem& system = AnimationSystem::Of(engine());
    // Loaded into a local first, so a name that fails to load leaves the current controller and
    // its playback intact.
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = system.library().Controller(name);
    } catch (const DataError& error) {
        throw EngineFault(fmt::format("Animator::Use: {}", error.what()));
    }
    // Must come before the assignment. If the first preparation were still to come, the next call
    // to Prepared would replace the new controller with the one from the component's own fields.
    Prepared();
    controller_ = std::move(controller);
    // Old values and state indices belong to the previous controller, so the parameters are reset
    // here and EnterDefault replaces the playback below.
    ResetParameters();
    warned_.clear();
    Bind();
    EnterDefault();
}

void Animator::AddClip(std::string_view name) {
    if (stepping_) throw EngineFault("Animator::AddClip: cannot change the controller while its pose is written");
    AnimationSystem& system = AnimationSystem::Of(engine());
    std::shared_ptr<const AnimationClip> clip;
    try {
        clip = system.library().Clip(name);
    } catch (const DataError& error) {
        throw EngineFault(fmt::format("Animator::AddClip: {}", error.what()));
    }
    const AnimatorController* controller = Prepared();
    // Worked out before controller_ is reassigned, since that may free the old controller.
    // Afterwards `controller` is only compared with null.
    const bool wasEmpty = !controller || controller->defaultState() < 0;
    controller_ = controller ? controller->WithClips({clip}) : AnimatorController::FromClips(std::string(name), {clip});
    // An existing controller keeps its parameter values and current playback, both held by index,
    // so WithClips must leave existing parameters and states in their places.
    if (!controller) ResetParameters();
    Bind();
    // The first clip starts playing by itself; adding one to an Animator that already has a
    // default state does not interrupt it.
    if (wasEmpty && isActiveAndEnabled()) EnterDefault();
}

void Animator::OnEnabled() {
    // Bind reads controller_ directly, so preparation comes first. Enabling again returns to the
    // default state but keeps the parameter values, because Prepared resets them only on its first
    // run.
    Prepared();
    Bind();
    EnterDefault();
    if (AnimationSystem* system = AnimationSystem::Find(engine())) system->Add(*this);
}

void Animator::OnDisabled() {
    if (AnimationSystem* system = AnimationSystem::Find(engine())) system->Remove(*this);
}

// Steps by hand with exactly the delta given; the choice between scaled and real time is made in
// the AnimationSystem and does not apply here.
void Animator::Update(float deltaTime) {
    Prepared();
    Step(deltaTime);
}

}  // namespace tartlet
