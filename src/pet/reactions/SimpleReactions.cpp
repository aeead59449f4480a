/*
 * Implements the reactions that switch objects and components, play sounds or sequences, and open
 * a talk or the room editor. Each takes a hold on its collection, acts and releases the hold, and
 * all but the sound then raise OnComplite. The switches do this in one call, the sequence after a
 * timed wait, and the talk and the editor when Finish is called from outside.
 */
#include "pet/reactions/SimpleReactions.h"

#include "engine/Log.h"
#include "engine/anim/Director.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "meta/room/RoomEditor.h"
#include "pet/reactions/ReactionCollection.h"

namespace tartlet {

void SceneObjectReaction::Describe(Schema<SceneObjectReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("sceneObject", &SceneObjectReaction::sceneObject).Required();
    schema.Field("activeState", &SceneObjectReaction::activeState);
}

void SceneObjectReaction::ImmediateReaction() {
    // DelayedReaction::React takes no hold, so this brief one is what lifts the collection's
    // intensity to 1.
    if (Parent) Parent->AddReacting();
    if (sceneObject) sceneObject->SetActive(activeState);
    if (Parent) Parent->RemoveReacting();
    // Raised after the release, so listeners find this reaction's hold already gone. A missing
    // sceneObject still completes.
    OnComplite.Invoke();
}

void BehaviourReaction::Describe(Schema<BehaviourReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("behaviour", &BehaviourReaction::behaviour);
    schema.Field("enabledState", &BehaviourReaction::enabledState);
}

void BehaviourReaction::ImmediateReaction() {
    if (Parent) Parent->AddReacting();
    if (behaviour) behaviour->enabled(enabledState);
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

void AudioReaction::Describe(Schema<AudioReaction>& schema) {
    schema.Base<Reaction>();
    schema.Field("audioClip", &AudioReaction::audioClip);
    schema.Field("delay", &AudioReaction::delay);
}

void AudioReaction::ImmediateReaction() {
    // Nests inside the hold of Reaction::React: on an idle collection the count goes 1, 2, 1, 0.
    if (Parent) Parent->AddReacting();
    if (auto* audio = engine().Service<Audio>(); audio && audioClip) {
        source_ = audio->CreateSource();
        source_.clip(audioClip.clip);
        // The audio source does the waiting, not a routine, so the collection is not kept busy
        // during the delay or the sound.
        source_.PlayDelayed(delay);
    }
    if (Parent) Parent->RemoveReacting();
}

void TalkingReaction::Describe(Schema<TalkingReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("dialogName", &TalkingReaction::dialogName);
    schema.Operation("Finish", &TalkingReaction::Finish);
}

void TalkingReaction::ImmediateReaction() {
    // This hold outlives the call and stays until Finish releases it, so each firing needs one
    // Finish.
    if (Parent) Parent->AddReacting();
    Log::Info("TalkingReaction");
}

void TalkingReaction::Finish() {
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

void SequenceReaction::Describe(Schema<SequenceReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("sequenceDirector", &SequenceReaction::sequenceDirector);
}

void SequenceReaction::ImmediateReaction() {
    if (Parent) Parent->AddReacting();
    // The host is needed as well as the director, because the waiting routine runs on it.
    if (!sequenceDirector || !host) {
        // No sequence to wait for: busy for no time, then done.
        if (Parent) Parent->RemoveReacting();
        OnComplite.Invoke();
        return;
    }
    StartRoutineOn(*host, Play());
}

Routine SequenceReaction::Play() {
    sequenceDirector->Play();
    // The end is timed from the duration read here, not observed on the director, so stopping the
    // sequence early does not bring completion forward.
    co_await Seconds(sequenceDirector->duration());
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

void RoomEditorReaction::Describe(Schema<RoomEditorReaction>& schema) {
    schema.Base<DelayedReaction>();
    schema.Field("itemName", &RoomEditorReaction::itemName);
    schema.Field("roomEditor", &RoomEditorReaction::roomEditor);
    schema.Operation("Finish", &RoomEditorReaction::Finish);
}

void RoomEditorReaction::ImmediateReaction() {
    // Taken before StartEdit, so that a Finish arriving during that call would already have a hold
    // to release.
    if (Parent) Parent->AddReacting();
    Log::Info("RoomEditorReaction");
    // Passes itself along as a plain component; Finish is registered as an operation, so it can be
    // reached by name.
    if (roomEditor) roomEditor->StartEdit(itemName, Ref<Component>(this));
}

void RoomEditorReaction::Finish() {
    if (Parent) Parent->RemoveReacting();
    OnComplite.Invoke();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::SceneObjectReaction, "SceneObjectReaction")
TARTLET_COMPONENT_NAMED(tartlet::BehaviourReaction, "BehaviourReaction")
TARTLET_COMPONENT_NAMED(tartlet::AudioReaction, "AudioReaction")
TARTLET_COMPONENT_NAMED(tartlet::TalkingReaction, "TalkingReaction")
TARTLET_COMPONENT_NAMED(tartlet::SequenceReaction, "SequenceReaction")
TARTLET_COMPONENT_NAMED(tartlet::RoomEditorReaction, "RoomEditorReaction")
