#pragma once
// Clip events of the feeding screen: when a plate is served the pet starts eating, and a fruit on
// the screen plays its own bite. The first instance is `inst`; clips call these by name.

#include "engine/core/Component.h"

namespace tartlet {

class Animator;

class MyAnimationEvent : public Component {
public:
    static void Describe(Schema<MyAnimationEvent>& schema);

    static inline Ref<MyAnimationEvent> inst;

    /// The pet eats ("Eats").
    void PlateIsServed();
    /// This object's own animator plays "FruitEat".
    void PlayFruitEat();

    Ref<Animator> animator;      // the pet's
    Ref<Animator> thisAnimator;  // this object's

protected:
    void OnCreated() override {
        if (!inst) inst = this;
    }
};

}  // namespace tartlet
