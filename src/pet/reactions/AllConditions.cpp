/*
 * Checks and writes go through one registered instance and match entries by hash alone; the
 * description plays no part. Set writes to every entry with the hash while CheckCondition reads
 * the last one, so the two agree even when a hash is duplicated.
 */
#include "pet/reactions/AllConditions.h"

#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "pet/reactions/InputBlocker.h"

namespace tartlet {

void Condition::Describe(Schema<Condition>& schema) {
    schema.Field("description", &Condition::description);
    schema.Field("satisfied", &Condition::satisfied);
    schema.Field("hash", &Condition::hash).Required();
}

void AllConditions::Describe(Schema<AllConditions>& schema) {
    schema.Field("conditions", &AllConditions::conditions);
    schema.Operation("Reset", &AllConditions::Reset);
}

void AllConditions::OnCreated() {
    // A later instance leaves both the registered story and the input blocker untouched.
    if (instance_) return;
    instance_ = this;
    // One story a run, and so one block count: a fresh app starts unblocked.
    InputBlocker::Install(nullptr);
}

// Each step runs only if the one before found nothing, so a registered instance is returned
// without a search. Callers must handle null, which is possible when no engine is current.
AllConditions* AllConditions::Instance() {
    if (!instance_ && Engine::hasCurrent()) instance_ = Engine::current().FindObjectOfType<AllConditions>(true);
    if (!instance_ && Engine::hasCurrent()) instance_ = Load(Engine::current());
    if (!instance_) Log::Error(kMissing);
    return instance_.get();
}

AllConditions* AllConditions::Load(Engine& engine) {
    // Normally the start-up scene's root holds the story; a scene started on its own loads one.
    if (engine.assets().Find(std::string("templates/") + kLoadPath + ".yaml").empty()) return nullptr;
    Object* loaded = engine.Instantiate(kLoadPath);
    return loaded ? loaded->GetComponent<AllConditions>() : nullptr;
}

// A requirement with `satisfied` false holds when the entry is false too, so it can ask that
// something has not happened. An unknown hash fails either way.
bool AllConditions::CheckCondition(const Condition& requiredCondition) {
    const AllConditions* all = Instance();
    if (!all || all->conditions.empty()) return false;
    const Condition* match = nullptr;
    for (const Condition& entry : all->conditions) {
        // There is no break, so a later match replaces an earlier one.
        if (entry.hash == requiredCondition.hash) match = &entry;
    }
    return match && match->satisfied == requiredCondition.satisfied;
}

void AllConditions::Reset() {
    for (Condition& entry : conditions) entry.satisfied = false;
}

// The loop goes on after a match to keep duplicates equal.
bool AllConditions::Set(int hash, bool satisfied) {
    bool found = false;
    for (Condition& entry : conditions) {
        if (entry.hash != hash) continue;
        entry.satisfied = satisfied;
        found = true;
    }
    return found;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::AllConditions, "AllConditions")
