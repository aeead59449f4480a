/*
 * Exposes the press callback list to the scene, which decides what a touch does.
 */
#include "pet/anim/PetTouchArea.h"

#include "engine/data/Readers.h"

namespace tartlet {

void PetTouchArea::Describe(Schema<PetTouchArea>& schema) {
    schema.Field("onPress", &PetTouchArea::onPress);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::PetTouchArea, "PetTouchArea")
