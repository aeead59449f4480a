/*
 * Each Update runs the base step first and then writes Value() to the placement, in world or local
 * space.
 */
#include "core/fx/FxTransform.h"

#include "core/fx/Placement.h"
#include "engine/core/Object.h"

namespace Fx {

void FxTransform::Start() {
    FxFromToVector3::Start();
    // Replaces any object set through targetTransform before the start. Placement() dereferences
    // this reference, so it must be set before a step.
    targetTransform_ = target();
}

void FxMove::Update(float dt) {
    FxTransform::Update(dt);
    if (isLocal) {
        Placement().localPosition(Value());
    } else {
        Placement().position(Value());
    }
}

void FxMoveTo::Start() {
    FxMove::Start();
    // Read after the base start, which sets the object that Placement() returns.
    from = isLocal ? Placement().localPosition() : Placement().position();
}

FxScale::FxScale(tartlet::Object* target, float time) : FxTransform(target, time) {
    // Full size at both ends, so a caller may set just one; the inherited zeros would collapse the
    // object.
    from = glm::vec3(1);
    to = glm::vec3(1);
}

void FxScale::Update(float dt) {
    FxTransform::Update(dt);
    Placement().localScale(Value());
}

void FxScaleTo::Start() {
    FxScale::Start();
    from = Placement().localScale();
}

void FxRotate::Update(float dt) {
    FxTransform::Update(dt);
    if (isLocal) {
        Placement().localEuler(Value());
    } else {
        SetWorldEuler(Placement(), Value());
    }
}

void FxRotateTo::Start() {
    FxRotate::Start();
    from = isLocal ? Placement().localEuler() : WorldEuler(Placement());
}

}  // namespace Fx
