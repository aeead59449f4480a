/*
 * Removes or switches objects at set moments: at creation or start, when an animation or a
 * particle system ends, or after a delay. The destroying components take their whole object with
 * them, while the others only switch objects, an animator or its state, which can be switched
 * back. Methods published as operations in Describe can be called by name.
 */
#include "core/utility/LifetimeUtilities.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/world/ParticleSystem.h"

namespace tartlet {
namespace {

constexpr std::string_view kStateParameter = "state";

}  // namespace

void ReleaseDestroyer::OnCreated() {
    engine().Destroy(&object());
}

void RemoveIfNotEditor::OnStarted() {
    // Asks for removal without any condition, one stage later than ReleaseDestroyer, which does so
    // at creation.
    engine().Destroy(&object());
}

void DestoryByAnimComplete::Describe(Schema<DestoryByAnimComplete>& schema) {
    schema.Operation("OnAnimComplete", &DestoryByAnimComplete::OnAnimComplete);
}

void DestoryByAnimComplete::OnAnimComplete() {
    engine().Destroy(&object());
}

void DestroyByPSComplete::Describe(Schema<DestroyByPSComplete>& schema) {
    schema.Field("ps", &DestroyByPSComplete::ps);
}

void DestroyByPSComplete::OnStarted() {
    // A system set in the scene data is kept, and it may sit on another object.
    if (!ps) ps = object().GetComponent<ParticleSystem>();
}

void DestroyByPSComplete::OnFrame() {
    // A system that is not playing yet counts as finished, so ps must be playing by the first
    // frame this runs. Without a system the object stays.
    if (ps && !ps->isPlaying()) engine().Destroy(&object());
}

void CompleteFxOff::Describe(Schema<CompleteFxOff>& schema) {
    schema.Operation("OffThis", &CompleteFxOff::OffThis);
    schema.Operation("OffAnimator", &CompleteFxOff::OffAnimator);
}

void CompleteFxOff::OffThis() {
    // The object is kept and can be activated again, unlike with the destroying components.
    object().SetActive(false);
}

void CompleteFxOff::OffAnimator() {
    if (Animator* animator = object().GetComponent<Animator>()) animator->enabled(false);
}

void DelayObjects::Describe(Schema<DelayObjects>& schema) {
    schema.Field("delay", &DelayObjects::delay);
    schema.Field("objects", &DelayObjects::objects);
    schema.Operation("EnableObjects", &DelayObjects::EnableObjects);
}

void DelayObjects::OnCreated() {
    // Done at creation so that the objects are already off when the delay begins at start. Empty
    // entries are skipped, here and in EnableObjects.
    for (const Ref<Object>& each : objects) {
        if (each) each->SetActive(false);
    }
}

void DelayObjects::OnStarted() {
    // The method is named by a string, which has to change together with the name in Describe.
    Invoke("EnableObjects", delay);
}

void DelayObjects::EnableObjects() {
    for (const Ref<Object>& each : objects) {
        if (each) each->SetActive(true);
    }
}

void SetAnimationState::Describe(Schema<SetAnimationState>& schema) {
    schema.Field("enabledState", &SetAnimationState::enabledState);
}

void SetAnimationState::OnStarted() {
    animator = object().GetComponent<Animator>();
    // The animator is looked up only at start, so an enabling before that found none and set
    // nothing; this call makes up for it.
    OnEnabled();
}

void SetAnimationState::OnEnabled() {
    if (animator) animator->SetInteger(kStateParameter, enabledState);
}

void SetAnimationState::OnDisabled() {
    // With an enabledState of 3 the parameter reads 3 while enabled and 0 while disabled, so an
    // enabledState of 0 would make no difference between them.
    if (animator) animator->SetInteger(kStateParameter, 0);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ReleaseDestroyer, "ReleaseDestroyer")
TARTLET_COMPONENT_NAMED(tartlet::RemoveIfNotEditor, "RemoveIfNotEditor")
TARTLET_COMPONENT_NAMED(tartlet::DestoryByAnimComplete, "DestoryByAnimComplete")
TARTLET_COMPONENT_NAMED(tartlet::DestroyByPSComplete, "DestroyByPSComplete")
TARTLET_COMPONENT_NAMED(tartlet::CompleteFxOff, "CompleteFxOff")
TARTLET_COMPONENT_NAMED(tartlet::DelayObjects, "DelayObjects")
TARTLET_COMPONENT_NAMED(tartlet::SetAnimationState, "SetAnimationState")
