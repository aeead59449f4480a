// One step of an Animator: time, transitions, pose, root motion and events.
#include "engine/anim/Animator.h"

#include "engine/Log.h"
#include "engine/data/Schema.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

/// Zero-fade transitions that a step may chain through exit times; more would mean a loop of
/// states that all end at once.
constexpr int kMaxChainedTransitions = 8;
// A component that offers this operation takes the root motion over; ApplyRootMotion looks it up
// by this name.
constexpr std::string_view kRootMotionOperation = "OnRootMotion";

using Test = AnimatorCondition::Test;
using Type = AnimatorParameter::Type;

// Any kind other than Y and Z maps to axis 0, so check isRootPosition before using the result.
int PositionAxis(AnimatedKind kind) {
    return kind == AnimatedKind::PositionY ? 1 : (kind == AnimatedKind::PositionZ ? 2 : 0);
}

}  // namespace

// The order matters: playbacks move first, then transitions are chosen, then the pose of whatever
// state results is written, and events go out last. While a fade runs no transition is looked for,
// so a fade always plays to its end here.
void Animator::Step(float deltaTime) {
    // A handler that calls back into Step during the step returns here instead of moving the
    // playbacks twice.
    if (stepping_ || !controller_ || current_.state < 0) return;
    stepping_ = true;
    // Runs before the transitions so that their conditions see this step's values, and takes the
    // plain deltaTime, not the one scaled by speed_.
    DampFloats(deltaTime);
    fired_.clear();
    const float delta = deltaTime * speed_;
    glm::vec3 rootFrom(0), rootTo(0);
    Advance(current_, delta, rootFrom);
    bool finishedFade = false;
    if (fading_) {
        Advance(next_, delta, rootTo);
        // The absolute value lets a fade progress even when speed_ is negative.
        fadeElapsed_ += std::abs(delta);
        if (fadeElapsed_ >= fadeDuration_) {
            // The incoming playback becomes the current one with its time kept, so the pose goes
            // on without a jump.
            current_ = next_;
            fading_ = false;
            finishedFade = true;
        }
    } else {
        TakeTransitions(rootFrom, rootTo);
    }
    ApplyPose();
    if (rootMotion_) {
        // A fade that ended in this step has already cleared fading_, so it needs its own case:
        // all motion then comes from the incoming state. Halfway through a fade, 0.1 from the old
        // state and 0.3 from the new one give 0.2.
        const float weight =
            finishedFade ? 1.0f : (fading_ ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 0.0f);
        ApplyRootMotion(rootFrom + (rootTo - rootFrom) * weight);
    }
    // Cleared before the events, so that their handlers may step this animator again; an
    // OnRootMotion handler still runs with it set.
    stepping_ = false;
    FireEvents();
}

// Moves one playback and adds its root movement to `root`, which the caller must have initialised.
// It can run more than once in a step, since TakeTransitions uses it to carry leftover time into a
// new state.
void Animator::Advance(Playback& playback, float delta, glm::vec3& root) {
    const AnimatorStateData& state = State(playback);
    playback.previous = playback.time;
    // Time does not wrap in a loop: it keeps counting passes, which ExitReached and Overshoot rely
    // on. Playing backwards stops at 0.
    playback.time = std::max(0.0f, playback.time + delta * state.speed);
    if (state.clip) {
        const AnimationClip& clip = *state.clip;
        // Events are collected only when time stands or moves forward; playing backwards fires
        // none.
        if (playback.time >= playback.previous) {
            clip.CollectEvents(playback.previous, playback.time, playback.fresh, state.loop, fired_);
        }
        if (rootMotion_) {
            const std::vector<int>& indices = bindings_.Bind(object(), clip);
            for (std::size_t i = 0; i < indices.size(); ++i) {
                // `indices` runs parallel to the clip's tracks; a negative entry is a track with
                // nothing to write to.
                if (indices[i] < 0 || !bindings_.at(indices[i]).isRootPosition) continue;
                const ClipTrack& track = clip.tracks()[i];
                root[PositionAxis(track.kind)] += clip.TrackDelta(track, playback.previous, playback.time, state.loop);
            }
        }
    }
    // Only the first advance after a start counts as fresh; CollectEvents above has to see the
    // flag before it is cleared.
    playback.fresh = false;
}

// ---- transitions

bool Animator::Holds(const AnimatorCondition& condition) const {
    const float value = values_[static_cast<std::size_t>(condition.parameter)];
    switch (condition.test) {
    case Test::IsSet: return value != 0;
    case Test::IsClear: return value == 0;
    case Test::Equal: return value == condition.threshold;
    case Test::NotEqual: return value != condition.threshold;
    case Test::Greater: return value > condition.threshold;
    case Test::Less: return value < condition.threshold;
    }
    return false;
}

bool Animator::ExitReached(const AnimatorTransition& transition) const {
    if (!transition.hasExitTime) return true;
    const AnimatorStateData& state = State(current_);
    const float pass = PassLength(state);
    // Times are measured in passes here, so 2.25 means a quarter into the third pass.
    const float before = current_.previous / pass;
    const float now = current_.time / pass;
    const float exit = transition.exitTime;
    // In a loop an exit time below 1 comes once a pass; otherwise it comes once and stays.
    if (state.loop && exit < 1) return std::floor(now - exit) > std::floor(before - exit);
    return now >= exit;
}

float Animator::Overshoot(const AnimatorTransition& transition) const {
    if (!transition.hasExitTime) return 0;
    const AnimatorStateData& state = State(current_);
    // Avoids dividing by zero below when either clock stands still.
    if (state.speed == 0 || speed_ == 0) return 0;
    const float pass = PassLength(state);
    const float before = current_.previous / pass;
    const float now = current_.time / pass;
    float crossing = transition.exitTime;
    // Moves the exit into the latest pass that reached it: exit 0.75 at 2.8 passes becomes 2.75,
    // and at 2.6 passes 1.75.
    if (state.loop && crossing < 1) crossing += std::floor(now - crossing);
    if (before > crossing || now <= crossing) return 0;  // the exit came in an earlier step
    // State seconds past the exit, as seconds of the animator's own clock.
    return (now - crossing) * pass / std::abs(state.speed) / std::abs(speed_);
}

// The first match wins: any-state transitions come before the state's own, each group in its list
// order. A transition with neither exit time nor conditions matches at once.
const AnimatorTransition* Animator::FindTransition() const {
    const auto& transitions = controller_->transitions();
    auto holds = [&](int index) {
        const AnimatorTransition& transition = transitions[static_cast<std::size_t>(index)];
        // An any-state transition whose conditions stay true would otherwise restart its own
        // target on every step.
        if (transition.from < 0 && !transition.toSelf && transition.to == current_.state) return false;
        if (!ExitReached(transition)) return false;
        return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                           [&](const AnimatorCondition& condition) { return Holds(condition); });
    };
    for (int index : controller_->anyState()) {
        if (holds(index)) return &transitions[static_cast<std::size_t>(index)];
    }
    for (int index : State(current_).transitions) {
        if (holds(index)) return &transitions[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

// Takes a fading transition and stops, or cuts to the new state and looks again from there. The
// search goes on only while time is left over past an exit, so a cut made by conditions alone ends
// it.
void Animator::TakeTransitions(glm::vec3& rootFrom, glm::vec3& rootTo) {
    for (int chain = 0; chain < kMaxChainedTransitions; ++chain) {
        const AnimatorTransition* transition = FindTransition();
        if (!transition) return;
        // Triggers are consumed by the transition that uses them.
        for (const AnimatorCondition& condition : transition->conditions) {
            const auto at = static_cast<std::size_t>(condition.parameter);
            // Cleared before the next round of the chain, so one trigger cannot drive two
            // transitions in a step.
            if (controller_->parameters()[at].type == Type::Trigger) values_[at] = 0;
        }
        const float overshoot = Overshoot(*transition);
        if (transition->fade > 0) {
            StartFade(transition->to, transition->fade, 0);
            if (overshoot > 0) {
                // The incoming state moves into rootTo, because Step blends the two sums by the
                // fade's weight; a cut adds to rootFrom instead.
                Advance(next_, overshoot, rootTo);
                fadeElapsed_ = overshoot;
            }
            return;
        }
        current_ = Start(transition->to, 0);
        if (overshoot <= 0) return;
        Advance(current_, overshoot, rootFrom);
    }
}

// ---- pose, root motion and events

void Animator::Sample(const Playback& playback, std::vector<float>& pose, std::vector<std::uint32_t>& marks) {
    const AnimatorStateData& state = State(playback);
    if (!state.clip) return;
    const AnimationClip& clip = *state.clip;
    const std::vector<int>& indices = bindings_.Bind(object(), clip);
    const float local = clip.LocalTime(playback.time, state.loop);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        if (index < 0) continue;
        // Binding a clip can add properties, so both arrays grow together. New marks are 0, which
        // stamp_ never is while sampling.
        if (static_cast<std::size_t>(index) >= pose.size()) {
            pose.resize(bindings_.size());
            marks.resize(bindings_.size());
        }
        pose[static_cast<std::size_t>(index)] = clip.tracks()[i].curve.Evaluate(local);
        marks[static_cast<std::size_t>(index)] = stamp_;
    }
}

void Animator::ApplyPose() {
    // A new stamp makes all earlier marks stale without clearing the arrays.
    if (++stamp_ == 0) {  // the stamp wrapped: old marks could match again
        std::fill(marksFrom_.begin(), marksFrom_.end(), 0u);
        std::fill(marksTo_.begin(), marksTo_.end(), 0u);
        stamp_ = 1;
    }
    Sample(current_, poseFrom_, marksFrom_);
    if (fading_) Sample(next_, poseTo_, marksTo_);
    const float weight = fading_ ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 0.0f;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const bool from = i < marksFrom_.size() && marksFrom_[i] == stamp_;
        const bool to = fading_ && i < marksTo_.size() && marksTo_[i] == stamp_;
        // A property that neither state drives keeps the value it has.
        if (!from && !to) continue;
        const BoundProperty& property = bindings_.at(static_cast<int>(i));
        // Root position is applied as a movement in ApplyRootMotion; writing the sampled position
        // too would overwrite it.
        if (rootMotion_ && property.isRootPosition) continue;
        // A property driven by one state alone takes that value in full, whatever the fade's
        // weight.
        float value = from ? poseFrom_[i] : poseTo_[i];
        if (from && to) {
            // Activity does not blend: the state fading in decides at once.
            value = property.kind == AnimatedKind::Active ? poseTo_[i]
                                                          : poseFrom_[i] + (poseTo_[i] - poseFrom_[i]) * weight;
        }
        property.Write(value);
    }
}

void Animator::ApplyRootMotion(const glm::vec3& delta) {
    // Stored before the message, which carries no argument, so that a handler can find the
    // movement on the animator.
    deltaPosition_ = delta;
    Object& host = object();
    for (const auto& component : host.components()) {
        if (component->type().FindOperation(kRootMotionOperation)) {
            // The message goes to the whole object, so one is enough, and the component list is
            // not walked any further after a handler has run.
            host.SendMessage(kRootMotionOperation);
            return;
        }
    }
    host.localPosition(host.localPosition() + delta);
}

void Animator::FireEvents() {
    if (fired_.empty()) return;
    // The handlers may play, step or deactivate this animator: call from a copy.
    std::vector<const ClipEvent*> events;
    // The swap leaves fired_ empty for a nested Step to fill.
    events.swap(fired_);
    const std::shared_ptr<const AnimatorController> keepClips = controller_;  // a handler may Use another
    Ref<Object> host(&object());
    for (const ClipEvent* event : events) {
        // A handler may have destroyed the object, and the remaining events then have no receiver.
        if (!host) break;
        host->SendMessage(event->operation, event->argument);
    }
}

}  // namespace tartlet
