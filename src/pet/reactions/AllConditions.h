#pragma once
// The story of the pet's room: every condition that can have happened there ("the pet has seen
// the fridge"), by hash, with whether it has. It lives on the run's root, so the room finds the
// same story after it was closed and opened again; nothing is saved. Condition checks and the
// condition reaction of the room read and write it through `Instance`.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tartlet {

/// One story condition. Two entries denote the same condition when their hashes are equal.
struct Condition {
    std::string description;
    bool satisfied = false;
    int hash = 0;
    static void Describe(Schema<Condition>& schema);
};

class AllConditions : public Component {
public:
    static void Describe(Schema<AllConditions>& schema);

    /// The first live instance; none (logged) when there is none.
    static AllConditions* Instance();
    static void Instance(AllConditions* value) { instance_ = value; }
    /// True when the global entry of the condition's hash (the last, should there be several)
    /// has the `satisfied` value that `required` asks for; false without one.
    static bool CheckCondition(const Condition& required);

    /// Every condition back to not having happened.
    void Reset();
    /// Gives the global entry of `hash` a value; false when there is none.
    bool Set(int hash, bool satisfied);

    std::vector<Condition> conditions;

protected:
    void OnCreated() override;

private:
    static inline Ref<AllConditions> instance_;
};

}  // namespace tartlet
