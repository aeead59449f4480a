#pragma once
// A touch area on the pet: a world collider on a part of the pet (body, left or right cheek) whose
// press calls the scene's `onPress` list, such as AnimationController.TouchToBody. A press that
// lands on UI never reaches it.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Callback.h"

namespace tartlet {

class PetTouchArea : public Component, public IPointerDown {
public:
    static void Describe(Schema<PetTouchArea>& schema);

    Callback<> onPress;

    void OnPointerDown(PointerData& pointer) override { onPress.Invoke(); }
};

}  // namespace tartlet
