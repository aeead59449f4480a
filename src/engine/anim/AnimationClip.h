#pragma once
// A keyframed animation clip: tracks that move properties of an object and its descendants, and
// events that call an operation by name on the animated object at given times. Clips are files
// below assets/animations/ (or written inline in a controller), parsed once by the
// AnimationLibrary and shared by every player.
//
//   # animations/heart/Beat.yaml
//   length: 0.6                 # seconds; by default the time of the last key or event
//   loop: true
//   tracks:
//     - {property: scale, keys: [[0, 1], [0.3, 1.25], [0.6, 1]], mode: smooth}
//     - {path: Glow, property: Image.colour.a, keys: [[0, 0], [0.3, 1], [0.6, 0]]}
//     - {path: Spark, property: active, keys: [[0, false], [0.3, true]]}
//     - {path: Icon, property: position, keys: [[0, [0, 0]], [0.3, [0, 24]]]}
//   events:
//     - {time: 0.6, call: OnBeatEnd}             # every component of the object that has it
//     - {time: 0.3, call: PlayCue, argument: beat}
//
// Properties: position.x/y/z, scale.x/y/z, scale (uniform), rotation.x/y/z (degrees; rotation is
// z), active, and a component's Animatable property as Type.property. position, scale and
// rotation also take vector values, which become one track an axis.

#include "engine/anim/Curve.h"
#include "engine/core/Value.h"
#include "engine/data/DataNode.h"

#include <memory>
#include <string>
#include <vector>

namespace tartlet {

enum class AnimatedKind {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,
    RotationX,
    RotationY,
    RotationZ,
    Active,
    Component,  // an Animatable property of a component of the target
};

struct ClipTrack {
    std::string path;  // below the animated object; "" is the object itself
    std::string property;
    AnimatedKind kind = AnimatedKind::PositionX;
    std::string componentType;      // for AnimatedKind::Component
    std::string componentProperty;  // for AnimatedKind::Component
    Curve curve;
    std::string where;  // "file:line: " of the track, for binding errors
};

struct ClipEvent {
    float time = 0;
    std::string operation;
    Value argument;
};

class AnimationClip {
public:
    /// The shortest pass: a clip of one key still takes a frame, so normalised time stays finite.
    static constexpr float kMinLength = 1.0f / 60.0f;
    /// A step that skips over more passes than this fires only the last ones' events.
    static constexpr int kMaxEventPasses = 64;

    /// Parses a clip's data; fails with a DataError at the faulty line.
    static std::shared_ptr<const AnimationClip> Parse(const DataNode& node, std::string name);

    /// The name in the library ("heart/Beat"), or the state's for a clip written inline.
    const std::string& name() const { return name_; }
    /// The name after the last '/' ("Beat"): the state a clip makes on its own.
    std::string shortName() const { return name_.substr(name_.rfind('/') + 1); }
    /// Seconds of one pass, never below kMinLength.
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<ClipTrack>& tracks() const { return tracks_; }
    const std::vector<ClipEvent>& events() const { return events_; }  // by time
    const std::string& where() const { return where_; }

    /// Seconds into a pass for `time` seconds from the start: wrapped when looping, else held.
    float LocalTime(float time, bool loop) const;
    /// Appends each event passed as the time moves from `from` to `to` (seconds from the
    /// start, across passes): those in (from, to], or [from, to] when `includeFrom`. Once a
    /// pass, in time order.
    void CollectEvents(float from, float to, bool includeFrom, bool loop, std::vector<const ClipEvent*>& out) const;
    /// How much a track's value changed between two times, across passes: root motion.
    float TrackDelta(const ClipTrack& track, float from, float to, bool loop) const;

private:
    std::string name_;
    float length_ = kMinLength;
    bool loop_ = false;
    std::vector<ClipTrack> tracks_;
    std::vector<ClipEvent> events_;
    std::string where_;
};

/// A scalar of data as an operation's argument: quoted text stays text, else a bool, a whole
/// number, a number or text, in that order.
Value ReadArgument(const DataNode& node);

}  // namespace tartlet
