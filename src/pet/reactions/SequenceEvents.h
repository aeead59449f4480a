#pragma once
// How a room sequence raises the room's named events. The sequence (a Director's asset) has an
// event track: a calls track aimed at the object that holds the EventTable and an EventTrack,
// whose clips each name an event as the argument of OnClipStart. When such a clip starts, the
// track makes the clip's playing step (EventClip::CreatePlayer: the table's event of that name, or
// a step that does nothing) and tells it that its clip starts; on a playing frame the step invokes
// its event. A name the table lacks plays as an empty step.
//
//   # animations/pet/RoomSequence.yaml
//   timeline:
//     - calls: .
//       clips: [{at: 0.4, duration: 2, call: OnClipStart, argument: LampGlow}]
//
// CreateMixer gives the display names of a track's event clips, "<<Empty>>" for one without a
// name, for the designers' overlay and the checks.

#include "engine/core/Component.h"
#include "pet/reactions/SceneEvent.h"

#include <string>
#include <vector>

namespace tartlet {

struct SequenceTrack;

namespace SequenceEvents {

/// What the sequence player tells a step about the frame in which its clip starts.
struct FrameInfo {
    bool evaluating = false;  // a frame of previewing or seeking, not of playing
};

/// The playing step of one event clip: invokes its event when the clip starts.
class SequenceEventPlayer {
public:
    static SequenceEventPlayer Create(SceneEvent* event);
    void Initialize(SceneEvent* event) { eventToInvoke = event; }
    void OnClipStart(const FrameInfo& frame);
    /// Invokes the event now, when there is one.
    void Invoke();

    SceneEvent* eventToInvoke = nullptr;  // none: the empty step
};

/// One clip of an event track: the name of the event it raises.
struct EventClip {
    static constexpr float kDuration = 2;  // seconds, fixed
    static constexpr const char* kEmptyName = "<<Empty>>";

    std::string eventName;

    float duration() const { return kDuration; }
    /// The step for the track's object: its EventTable's event of that name (never added), or
    /// an empty step.
    SequenceEventPlayer CreatePlayer(Object& bound) const;
};

/// The receiving end of an event track, on the object that holds the EventTable.
class EventTrack : public Component {
public:
    static void Describe(Schema<EventTrack>& schema);

    /// The display names of the track's event clips, in order.
    static std::vector<std::string> CreateMixer(const SequenceTrack& track);
    /// A clip of the track starts playing (called by the sequence).
    void OnClipStart(std::string eventName);

    static constexpr const char* kOperation = "OnClipStart";
};

}  // namespace SequenceEvents
}  // namespace tartlet
