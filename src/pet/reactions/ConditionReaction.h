#pragma once
// A reaction that writes the room's story: the condition of its hash in AllConditions becomes
// `satisfied`. It holds its collection busy for the moment it takes.

#include "pet/reactions/AllConditions.h"
#include "pet/reactions/Reaction.h"

namespace tartlet {

class ConditionReaction : public Reaction {
public:
    static void Describe(Schema<ConditionReaction>& schema);

    Condition condition;
    bool satisfied = true;

protected:
    void ImmediateReaction() override;
};

}  // namespace tartlet
