/*
 * Turns a pointer click, or a call of the Click operation from data or code, into onClick, with
 * one check for both routes.
 */
#include "engine/ui/Button.h"

#include "engine/data/Readers.h"

namespace tartlet {

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Selectable>();
    schema.Field("onClick", &Button::onClick);
    schema.Operation("Click", &Button::Click);
}
TARTLET_COMPONENT(Button)

void Button::Click() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerData&) {
    Click();
}

}  // namespace tartlet
