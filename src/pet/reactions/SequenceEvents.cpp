/*
 * Turns the start of a sequence clip into a call of a named scene event. EventTrack receives the
 * clip's argument, EventClip looks it up in the EventTable on the same object, and the resulting
 * step invokes what was found. A failed lookup yields a step with a null event, so the sequence
 * plays on.
 */
#include "pet/reactions/SequenceEvents.h"

#include "engine/anim/SequenceAsset.h"
#include "engine/data/Readers.h"
#include "pet/reactions/EventTable.h"

namespace tartlet::SequenceEvents {

SequenceEventPlayer SequenceEventPlayer::Create(SceneEvent* event) {
    SequenceEventPlayer player;
    player.Initialize(event);
    return player;
}

void SequenceEventPlayer::OnClipStart(const FrameInfo& frame) {
    // Previewing or seeking across a clip must not set off its event in the room.
    if (frame.evaluating) return;
    Invoke();
}

void SequenceEventPlayer::Invoke() {
    if (eventToInvoke) eventToInvoke->Invoke();
}

SequenceEventPlayer EventClip::CreatePlayer(Object& bound) const {
    if (eventName.empty()) return {};
    auto* table = bound.GetComponent<EventTable>();
    if (!table) return {};
    return SequenceEventPlayer::Create(table->GetEvent(eventName, false));
}

void EventTrack::Describe(Schema<EventTrack>& schema) {
    // Registered under the same constant that CreateMixer filters by, so the two cannot drift
    // apart.
    schema.Operation(kOperation, &EventTrack::OnClipStart);
}

std::vector<std::string> EventTrack::CreateMixer(const SequenceTrack& track) {
    std::vector<std::string> names;
    if (track.kind != SequenceTrack::Kind::Calls) return names;
    for (const SequenceClip& clip : track.clips) {
        // Skipped clips leave no gap, so a position in the result may differ from the position in
        // track.clips.
        if (clip.operation != kOperation) continue;  // not an event clip
        const std::string name = ValueToText(clip.argument);
        names.push_back(name.empty() ? EventClip::kEmptyName : name);
    }
    return names;
}

// The default FrameInfo has evaluating false, so a clip start that arrives here counts as a
// playing frame.
void EventTrack::OnClipStart(std::string eventName) {
    // The step lives for its clip's start only: the table may grow between clips.
    EventClip{std::move(eventName)}.CreatePlayer(object()).OnClipStart(FrameInfo{});
}

}  // namespace tartlet::SequenceEvents

TARTLET_COMPONENT_NAMED(tartlet::SequenceEvents::EventTrack, "EventTrack")
