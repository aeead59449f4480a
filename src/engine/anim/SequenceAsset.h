#pragma once
// A sequence: tracks of clips on one timeline, which a Director plays once. Files live with the
// other animation data, below assets/animations/, and are told apart by their `timeline`.
//
//   # animations/room/Intro.yaml
//   duration: 4                     # by default the end of the last clip
//   timeline:
//     - animation: Pet              # clips sampled on this object (a path from the Director's)
//       clips: [{at: 0, clip: pet/Wave}, {at: 2, clip: pet/Idle, duration: 1.5, speed: 1}]
//     - activation: Bars            # active during its clips, inactive between them
//       clips: [{at: 0, duration: 3}]
//       after: revert               # when the sequence ends: leave (default), revert, active, inactive
//     - calls: .                    # each clip calls an operation on the target when it starts
//       clips: [{at: 1, duration: 2, call: Raise, argument: LookUp}]
//
// An animation clip lasts one pass of its clip at its speed unless given a duration; a looping
// clip repeats to fill it. The last clip of an animation track holds its final pose.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Value.h"
#include "engine/data/DataNode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct SequenceClip {
    float start = 0;                            // seconds on the timeline
    float duration = 0;                         // seconds on the timeline
    std::shared_ptr<const AnimationClip> clip;  // animation tracks
    float speed = 1;                            // animation tracks
    std::string operation;                      // call tracks
    Value argument;                             // call tracks
    float end() const { return start + duration; }
};

struct SequenceTrack {
    enum class Kind { Animation, Activation, Calls };
    enum class After { Leave, Revert, Active, Inactive };
    Kind kind = Kind::Animation;
    std::string target;               // a path from the Director's object; "" or "." is that object
    std::string where;                // "file:line: " for binding errors
    std::vector<SequenceClip> clips;  // by start time
    After after = After::Leave;
};

class SequenceAsset {
public:
    using ClipLoader =
        std::function<std::shared_ptr<const AnimationClip>(const DataNode& where, std::string_view name)>;
    static std::shared_ptr<const SequenceAsset> Parse(const DataNode& node, std::string name,
                                                      const ClipLoader& loadClip);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    const std::vector<SequenceTrack>& tracks() const { return tracks_; }

private:
    std::string name_;
    float duration_ = 0;
    std::vector<SequenceTrack> tracks_;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::SequenceTrack::After, "leave", "revert", "active", "inactive");
