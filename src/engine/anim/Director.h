#pragma once
// Plays a sequence asset once: clips sampled on target objects, objects switched on and off,
// and operations called as their clips start. The AnimationSystem steps it with the animators,
// in scaled time or real time (`unscaled`). It ends when its time reaches the sequence's duration,
// having written the final pose and made every due call, and then raises `stopped`; Stop() ends
// it early and raises `stopped` as well. Disabling it ends it quietly.
//
//   Director: {sequence: room/Intro, unscaled: true}
//   Director: {sequence: room/Intro, playOnEnable: true}
//
// Calls and clip events go to the target's components by name (no receiver needed), after the
// step's pose is written, in time order.

#include "engine/anim/AnimationRefs.h"
#include "engine/anim/PoseBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string_view>
#include <vector>

namespace tartlet {

class Director : public Component {
public:
    static void Describe(Schema<Director>& schema) {
        schema.Field("sequence", &Director::sequence_);
        schema.Field("playOnEnable", &Director::playOnEnable_);
        schema.Field("unscaled", &Director::unscaled_);
        schema.Operation("Play", &Director::Play);
        schema.Operation("Stop", &Director::Stop);
        schema.Operation("Pause", &Director::Pause);
        schema.Operation("Resume", &Director::Resume);
    }

    /// Plays the sequence from its start (again, when it plays already).
    void Play();
    /// Ends at once where it is, and raises `stopped`.
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    /// Advances by `deltaTime` seconds at once.
    void Update(float deltaTime) { Step(deltaTime); }

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    /// Seconds since Play.
    float time() const { return time_; }
    /// The sequence's duration in seconds (0 without one).
    float duration() const;
    bool unscaled() const { return unscaled_; }
    void unscaled(bool value) { unscaled_ = value; }
    /// Takes another sequence from the library; it plays at the next Play.
    void Use(std::string_view sequence);

    /// Raised when playing ends, at the end of the sequence or by Stop.
    Event<Director&> stopped;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimationSystem;

    struct TrackState {
        Ref<Object> target;
        PoseBindings bindings;
        bool wasActive = false;  // before Play, for `after: revert`
    };
    struct Call {
        float time;
        Ref<Object> target;
        const std::string* operation;
        const Value* argument;
    };

    void Step(float deltaTime);
    void Evaluate(float from, float to, bool first);
    void Finish();
    void EvaluateAnimation(const SequenceTrack& track, TrackState& state, float from, float to, bool first);
    void EvaluateActivation(const SequenceTrack& track, TrackState& state, float to);

    SequenceRef sequence_;
    bool playOnEnable_ = false;
    bool unscaled_ = false;

    std::shared_ptr<const SequenceAsset> playingSequence_;  // kept while it plays
    std::vector<TrackState> tracks_;
    std::vector<Call> calls_;
    bool playing_ = false;
    bool paused_ = false;
    bool fresh_ = false;  // what lies at time 0 is still due
    float time_ = 0;
    unsigned run_ = 0;  // counts Play and Stop, to notice either from inside a call
};

}  // namespace tartlet
