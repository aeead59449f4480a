/*
 * Plays a sequence by moving a clock and evaluating every track over the window of time just
 * covered. Play resolves the targets into tracks_, which runs parallel to the sequence's tracks,
 * and Step calls Evaluate and then Finish once the end is reached. Evaluate writes poses and
 * activity first and collects calls on the way, then sends them in time order. Since a call can
 * stop or restart the Director, code that runs calls compares run_ before and after, and the
 * playing sequence is held apart from the chosen one.
 */
#include "engine/anim/Director.h"

#include "engine/Log.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/DataChecks.h"

#include <algorithm>

namespace tartlet {

TARTLET_COMPONENT(Director)

namespace {

/// A start inside the step's window: (from, to], or [from, to] on the first step.
bool Starts(float start, float from, float to, bool first) {
    // Windows share an edge but not its clip: with steps 0 to 0.5 and 0.5 to 1, a start at 0.5
    // belongs to the first step alone. A start at 0 is caught only because the first step includes
    // its lower edge.
    return (first ? start >= from : start > from) && start <= to;
}

}  // namespace

float Director::duration() const {
    // While playing, this is the running sequence, even after Use has chosen another.
    const SequenceAsset* sequence = playing_ ? playingSequence_.get() : sequence_.sequence.get();
    return sequence ? sequence->duration() : 0.0f;
}

void Director::Use(std::string_view sequence) {
    try {
        sequence_.sequence = AnimationSystem::Of(engine()).library().Sequence(sequence);
        sequence_.name = std::string(sequence);
    } catch (const DataError& error) {
        throw EngineFault(fmt::format("Director::Use: {}", error.what()));
    }
}

void Director::Play() {
    if (!sequence_.sequence) {
        Log::Warning("Director on '{}' has no sequence to play", object().Path());
        return;
    }
    ++run_;
    playingSequence_ = sequence_.sequence;
    tracks_.clear();
    for (const SequenceTrack& track : playingSequence_->tracks()) {
        TrackState state;
        Object* target = object().Find(track.target);
        if (!target) Log::Warning("{}no object at '{}' below '{}'", track.where, track.target, object().Path());
        state.target = Ref<Object>(target);
        // Remembered before the first Evaluate can switch the target, for Finish to restore.
        state.wasActive = target && target->activeSelf();
        tracks_.push_back(std::move(state));
    }
    playing_ = true;
    paused_ = false;
    fresh_ = true;
    time_ = 0;
}

void Director::Stop() {
    if (!playing_) return;
    Finish();
}

void Director::Finish() {
    // Tells a call loop still running in Evaluate to drop its remaining calls.
    ++run_;
    playing_ = false;
    const auto& tracks = playingSequence_->tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        Object* target = tracks_[i].target.get();
        if (!target || tracks[i].kind != SequenceTrack::Kind::Activation) continue;
        switch (tracks[i].after) {
        case SequenceTrack::After::Leave: break;
        case SequenceTrack::After::Revert: target->SetActive(tracks_[i].wasActive); break;
        case SequenceTrack::After::Active: target->SetActive(true); break;
        case SequenceTrack::After::Inactive: target->SetActive(false); break;
        }
    }
    // Raised last, when playing_ is off and the targets are in their final state.
    stopped.Raise(*this);
}

void Director::Step(float deltaTime) {
    if (!playing_ || paused_) return;
    const float from = time_;
    const float end = playingSequence_->duration();
    // The clock never runs backwards or past the end: from 1.9 with a step of 0.3 and a duration
    // of 2 it lands on 2.
    time_ = std::min(time_ + std::max(0.0f, deltaTime), end);
    const bool first = std::exchange(fresh_, false);
    const unsigned run = run_;
    Evaluate(from, time_, first);
    // If a call has stopped or replayed the sequence, run_ differs, and finishing here would end
    // the wrong run.
    if (run == run_ && playing_ && time_ >= end) Finish();
}

void Director::Evaluate(float from, float to, bool first) {
    calls_.clear();
    const auto& tracks = playingSequence_->tracks();
    // The collected calls point into the sequence's own strings and values, so it has to outlive
    // the loop below.
    const std::shared_ptr<const SequenceAsset> keep = playingSequence_;  // a call may Use another
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const SequenceTrack& track = tracks[i];
        TrackState& state = tracks_[i];
        if (!state.target) continue;
        switch (track.kind) {
        case SequenceTrack::Kind::Animation: EvaluateAnimation(track, state, from, to, first); break;
        case SequenceTrack::Kind::Activation: EvaluateActivation(track, state, to); break;
        case SequenceTrack::Kind::Calls:
            for (const SequenceClip& clip : track.clips) {
                if (Starts(clip.start, from, to, first)) {
                    calls_.push_back({clip.start, state.target, &clip.operation, &clip.argument});
                }
            }
            break;
        }
    }
    // Calls due at the same time keep the order in which the tracks added them.
    SortKeepingOrder(calls_, [](const Call& call) { return call.time; });
    // Taken out of the member because a call may step this Director again, which clears calls_.
    const std::vector<Call> calls = std::move(calls_);
    const unsigned run = run_;
    for (const Call& call : calls) {
        if (run != run_) break;  // a call stopped or restarted the sequence
        if (Object* target = call.target.get()) target->SendMessage(*call.operation, *call.argument);
    }
}

void Director::EvaluateAnimation(const SequenceTrack& track, TrackState& state, float from, float to, bool first) {
    Object& target = *state.target;
    const SequenceClip* posing = nullptr;  // the last clip that has begun holds the pose
    for (const SequenceClip& clip : track.clips) {
        // Relies on the clips being ordered by start.
        if (clip.start > to) break;
        posing = &clip;
        // A clip that ended before this step has no events left, but it still holds the pose.
        if (from > clip.end() && !first) continue;
        // The clip's own events, in the part of it that this step covers.
        const float localFrom = std::max(from - clip.start, 0.0f) * clip.speed;
        // Sequence time becomes clip time: for a clip starting at 1 with speed 2, a step from 1.5
        // to 2 covers 1 to 2 in the clip. The part past the clip's duration is cut off.
        const float localTo = std::min(to - clip.start, clip.duration) * clip.speed;
        std::vector<const ClipEvent*> events;
        clip.clip->CollectEvents(localFrom, localTo, Starts(clip.start, from, to, first), clip.clip->loop(), events);
        for (const ClipEvent* event : events) {
            calls_.push_back(
                {clip.start + event->time / clip.speed, state.target, &event->operation, &event->argument});
        }
    }
    if (!posing) return;
    const AnimationClip& clip = *posing->clip;
    // Past its end the clip stays at its last moment, so a gap before the next clip keeps that
    // pose.
    const float local = clip.LocalTime(std::min(to - posing->start, posing->duration) * posing->speed, clip.loop());
    const std::vector<int>& indices = state.bindings.Bind(target, clip);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] >= 0) state.bindings.at(indices[i]).Write(clip.tracks()[i].curve.Evaluate(local));
    }
}

// The target is on only inside a clip and off in the gaps. A clip from 1 to 2 is already off at 2,
// unless the sequence ends there.
void Director::EvaluateActivation(const SequenceTrack& track, TrackState& state, float to) {
    const float end = playingSequence_->duration();
    bool active = false;
    for (const SequenceClip& clip : track.clips) {
        // A clip that reaches the sequence's end stays on at its last moment.
        if (clip.start <= to && (to < clip.end() || (to == clip.end() && clip.end() >= end))) active = true;
    }
    if (state.target->activeSelf() != active) state.target->SetActive(active);
}

void Director::OnEnabled() {
    // Find may give null, and then there is no system to register with.
    if (AnimationSystem* system = AnimationSystem::Find(engine())) system->Add(*this);
    if (playOnEnable_) Play();
}

void Director::OnDisabled() {
    if (AnimationSystem* system = AnimationSystem::Find(engine())) system->Remove(*this);
    // Ends without Finish, so no `after` setting is applied and `stopped` is not raised; the new
    // run_ still cuts off calls in progress.
    playing_ = false;
    ++run_;
}

}  // namespace tartlet
