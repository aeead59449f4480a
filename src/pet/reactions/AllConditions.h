#pragma once
// The story of the pet's room: every condition that can have happened there ("the pet has seen
// the fridge"), by hash, with whether it has. It lives on the run's root, so the room finds the
// same story after it was closed and opened again; nothing is saved. Condition checks and the
// condition reaction of the room read and write it through `Instance`, which finds the loaded
// one, or else loads the template at kLoadPath.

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

/// Data whose run-time values a designer aid can put back to their start.
class ResettableAsset : public Component {
public:
    virtual void Reset() = 0;
};

class AllConditions : public ResettableAsset {
public:
    static void Describe(Schema<AllConditions>& schema);

    static constexpr const char* kLoadPath = "pet/AllConditions";  // a template
    static constexpr const char* kMissing =
        "AllConditions has not been created yet.  Go to Assets > Create > AllConditions.";

    /// The first live instance, else one loaded from kLoadPath; none (kMissing logged) when
    /// neither can be had.
    static AllConditions* Instance();
    static void Instance(AllConditions* value) { instance_ = value; }
    /// True when the global entry of the condition's hash (the last, should there be several)
    /// has the `satisfied` value that `required` asks for; false without one.
    static bool CheckCondition(const Condition& requiredCondition);

    /// Every condition back to not having happened (a designer aid; nothing calls it).
    void Reset() override;
    /// Gives the global entry of `hash` a value; false when there is none.
    bool Set(int hash, bool satisfied);

    std::vector<Condition> conditions;

protected:
    void OnCreated() override;

private:
    static AllConditions* Load(Engine& engine);

    static inline Ref<AllConditions> instance_;
};

}  // namespace tartlet
