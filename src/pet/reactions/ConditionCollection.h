#pragma once
// Fires a reaction collection only when the room's story fits: each required condition must have
// (or not have) happened, by AllConditions. Bound in the scene, typically to an interactable's
// completion next to other condition collections, so that each visit takes the branch that fits.

#include "engine/core/Component.h"
#include "pet/reactions/AllConditions.h"

#include <string>
#include <vector>

namespace tartlet {

class ReactionCollection;

class ConditionCollection : public Component {
public:
    static void Describe(Schema<ConditionCollection>& schema);

    /// True, after firing, when every required condition holds (also for none).
    bool CheckAndReact();

    std::string description;
    std::vector<Condition> requiredConditions;
    Ref<ReactionCollection> reactionCollection;

private:
    void CheckAndReactOperation() { CheckAndReact(); }
};

}  // namespace tartlet
