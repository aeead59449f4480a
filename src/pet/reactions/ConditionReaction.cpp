#include "pet/reactions/ConditionReaction.h"

#include "engine/data/Readers.h"
#include "pet/reactions/ReactionCollection.h"

namespace tartlet {

void ConditionReaction::Describe(Schema<ConditionReaction>& schema) {
    schema.Base<Reaction>();
    schema.Field("condition", &ConditionReaction::condition).Required();
    schema.Field("satisfied", &ConditionReaction::satisfied);
}

void ConditionReaction::ImmediateReaction() {
    if (Parent) Parent->AddReacting();
    // The global entry of the hash is the story; the reaction's own copy only names it.
    condition.satisfied = satisfied;
    if (auto* all = AllConditions::Instance()) all->Set(condition.hash, satisfied);
    if (Parent) Parent->RemoveReacting();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ConditionReaction, "ConditionReaction")
