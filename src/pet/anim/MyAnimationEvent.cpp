/*
 * Two clip-event handlers switch animators set by the scene to fixed states, one on the pet and
 * one on this object; if a handler's animator reference is empty, its call does nothing.
 */
#include "pet/anim/MyAnimationEvent.h"

#include "engine/data/Readers.h"

#include "engine/anim/Animator.h"

namespace tartlet {

void MyAnimationEvent::Describe(Schema<MyAnimationEvent>& schema) {
    schema.Field("animator", &MyAnimationEvent::animator);
    schema.Field("thisAnimator", &MyAnimationEvent::thisAnimator);
    schema.Operation("PlateIsServed", &MyAnimationEvent::PlateIsServed);
    schema.Operation("PlayFruitEat", &MyAnimationEvent::PlayFruitEat);
}

void MyAnimationEvent::PlateIsServed() {
    if (animator) animator->Play("Eats");
}

void MyAnimationEvent::PlayFruitEat() {
    if (thisAnimator) thisAnimator->Play("FruitEat");
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::MyAnimationEvent, "MyAnimationEvent")
