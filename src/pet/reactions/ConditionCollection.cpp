/*
 * Checks the required conditions in order and stops at the first that fails, so a partial match
 * fires nothing.
 */
#include "pet/reactions/ConditionCollection.h"

#include "engine/data/Readers.h"
#include "pet/reactions/ReactionCollection.h"

namespace tartlet {

void ConditionCollection::Describe(Schema<ConditionCollection>& schema) {
    schema.Field("description", &ConditionCollection::description);
    schema.Field("requiredConditions", &ConditionCollection::requiredConditions);
    schema.Field("reactionCollection", &ConditionCollection::reactionCollection);
    schema.Operation("CheckAndReact", &ConditionCollection::CheckAndReactOperation);
}

bool ConditionCollection::CheckAndReact() {
    for (const Condition& required : requiredConditions) {
        if (!AllConditions::CheckCondition(required)) return false;
    }
    // An unbound reaction collection still yields true: the result tells that the conditions held,
    // not that something was fired.
    if (reactionCollection) reactionCollection->React();
    return true;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ConditionCollection, "ConditionCollection")
