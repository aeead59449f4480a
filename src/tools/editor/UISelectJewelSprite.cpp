// The two-toggle picture picker of one colour.
#include "tools/editor/UISelectJewelSprite.h"

#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

// Turns the state of two toggles into the number 0 or 1 and back, with 0 for every state that is
// not plainly variant 1.
void UISelectJewelSprite::Describe(tartlet::Schema<UISelectJewelSprite>& schema) {
    schema.Field("jewel0", &UISelectJewelSprite::jewel0);
    schema.Field("jewel1", &UISelectJewelSprite::jewel1);
    schema.Operation("test0", &UISelectJewelSprite::test0);
    schema.Operation("test1", &UISelectJewelSprite::test1);
}
TARTLET_COMPONENT(UISelectJewelSprite)

int UISelectJewelSprite::GetActiveToggle() const {
    // Both toggles on reads 0 as well, since jewel0 is asked first.
    if (!jewel0 || !jewel1 || jewel0->isOn()) return 0;
    return jewel1->isOn() ? 1 : 0;
}

void UISelectJewelSprite::SetActiveToggle(int jewelSprite) {
    if (!jewel0 || !jewel1) return;
    if (jewelSprite == 1) {
        // The chosen toggle goes on before the other goes off.
        jewel1->isOn(true);
        jewel0->isOn(false);
    } else {
        jewel0->isOn(true);
        jewel1->isOn(false);
    }
}
