#pragma once
// The room's reactions that act in one step: switch an object on or off, enable or disable a
// component, play a sound, start a talk that the scene ends (Finish), and play a sequence. Each is
// a component in the room's data, listed by a ReactionCollection.

#include "core/sound/SoundClip.h"
#include "engine/audio/AudioSource.h"
#include "pet/reactions/Reaction.h"

#include <string>

namespace tartlet {

class Director;
class RoomEditor;

/// Activates or deactivates an object; completes at once.
class SceneObjectReaction : public DelayedReaction {
public:
    static void Describe(Schema<SceneObjectReaction>& schema);
    Ref<Object> sceneObject;
    bool activeState = true;

protected:
    void ImmediateReaction() override;
};

/// Enables or disables a component (none: completes without acting).
class BehaviourReaction : public DelayedReaction {
public:
    static void Describe(Schema<BehaviourReaction>& schema);
    Ref<Component> behaviour;
    bool enabledState = true;

protected:
    void ImmediateReaction() override;
};

/// Plays a clip on the sounds of the room after its own delay; raises no completion.
class AudioReaction : public Reaction {
public:
    static void Describe(Schema<AudioReaction>& schema);
    SoundClip audioClip;
    float delay = 0;  // seconds

protected:
    void ImmediateReaction() override;

private:
    AudioSource source_;  // its own, so that a clip plays out after the firing
};

/// Holds its collection busy while a dialog runs; the dialog's button calls Finish.
class TalkingReaction : public DelayedReaction {
public:
    static void Describe(Schema<TalkingReaction>& schema);
    void Finish();
    std::string dialogName;

protected:
    void ImmediateReaction() override;
};

/// Plays its director's sequence once and completes when it has played; without a director it
/// completes at once.
class SequenceReaction : public DelayedReaction {
public:
    static void Describe(Schema<SequenceReaction>& schema);
    Ref<Director> sequenceDirector;

protected:
    void ImmediateReaction() override;

private:
    Routine Play();
};

/// Opens the room's variant picker for one thing; the picker finishes it after an apply.
class RoomEditorReaction : public DelayedReaction {
public:
    static void Describe(Schema<RoomEditorReaction>& schema);
    void Finish();
    std::string itemName;
    Ref<RoomEditor> roomEditor;

protected:
    void ImmediateReaction() override;
};

}  // namespace tartlet
