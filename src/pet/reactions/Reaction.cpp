/*
 * Fires a reaction in one of two ways: at once, inside a hold on its collection, or later, from a
 * routine on the firing component. The delayed way takes no hold itself, so a kind that wants its
 * collection busy must take one in ImmediateReaction.
 */
#include "pet/reactions/Reaction.h"

#include "engine/data/Readers.h"
#include "pet/reactions/ReactionCollection.h"

namespace tartlet {

void Reaction::Describe(Schema<Reaction>& schema) {
    schema.Field("OnComplite", &Reaction::OnComplite);
}

void DelayedReaction::Describe(Schema<DelayedReaction>& schema) {
    schema.Base<Reaction>();
    schema.Field("delay", &DelayedReaction::delay);
}

void Reaction::React(Component& host) {
    if (Parent) Parent->AddReacting();
    ImmediateReaction();
    if (Parent) Parent->RemoveReacting();
}

void DelayedReaction::Init(Object& owner) {
    ownerObject = &owner;
    SpecificInit();
}

void DelayedReaction::React(Component& firing) {
    // Run suspends before it acts, so host is set by the time ImmediateReaction reads it. A second
    // firing during the delay starts a second routine.
    StartRoutineOn(firing, Run());
    host = &firing;
}

Routine DelayedReaction::Run() {
    // Every firing waits its own delay; even 0 acts a frame later, never inside the firing.
    if (delay > 0) {
        co_await Seconds(delay);
    } else {
        co_await NextFrame();
    }
    ImmediateReaction();
}

}  // namespace tartlet
