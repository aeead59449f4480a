/*
 * Fires the listed reactions in order and counts the holds they take on the collection. OnStarted
 * has to link each reaction first, since reactions reach AddReacting and RemoveReacting through
 * Parent. OnFrame turns the count into an intensity.
 */
#include "pet/reactions/ReactionCollection.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "pet/reactions/Reaction.h"

#include <algorithm>

namespace tartlet {

void ReactionCollection::Describe(Schema<ReactionCollection>& schema) {
    schema.Field("reactions", &ReactionCollection::reactions);
    schema.Operation("React", &ReactionCollection::React);
    schema.Operation("AddReacting", &ReactionCollection::AddReacting);
    schema.Operation("RemoveReacting", &ReactionCollection::RemoveReacting);
}

void ReactionCollection::OnStarted() {
    for (auto& reaction : reactions) {
        if (!reaction) continue;
        reaction->Parent = this;
        // Init is not virtual and DelayedReaction's version takes the owner object, so the cast
        // picks the right one.
        if (auto* delayed = dynamic_cast<DelayedReaction*>(reaction.get())) {
            delayed->Init(object());
        } else {
            reaction->Init();
        }
    }
}

void ReactionCollection::React() {
    // The loop does not wait: delayed reactions all start now and act after their own delays.
    for (auto& reaction : reactions) {
        if (reaction) reaction->React(*this);
    }
}

void ReactionCollection::AddReacting() {
    // Set here as well as in OnFrame, so a hold taken and released between two frames still shows
    // as a fade.
    ReactingIntensity = 1;
    ++reactingCount_;
}

void ReactionCollection::RemoveReacting() {
    reactingCount_ = std::max(0, reactingCount_ - 1);
}

void ReactionCollection::OnFrame() {
    if (reactingCount_ >= 1) {
        ReactingIntensity = 1;
    } else if (ReactingIntensity != 0) {
        // A frame of 0.1 s lowers the intensity by 0.2, from 1 to 0.8; the floor keeps a long
        // frame from taking it below 0.
        ReactingIntensity = std::max(ReactingIntensity - kFadePerSecond * engine().time().deltaTime, 0.0f);
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ReactionCollection, "ReactionCollection")
