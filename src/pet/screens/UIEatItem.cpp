/*
 * Fills one food card from its catalogue entry and hands that entry to the feeding panel when the
 * card is tapped.
 */
#include "pet/screens/UIEatItem.h"

#include "engine/data/Readers.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/screens/UIEatPanel.h"

#include <string>

namespace tartlet {

void UIEatItem::Describe(Schema<UIEatItem>& schema) {
    schema.Field("myIcon", &UIEatItem::myIcon);
    schema.Field("myPrice", &UIEatItem::myPrice);
    schema.Operation("BuyEat", &UIEatItem::BuyEat);
}

void UIEatItem::Init(const EatManager::EatData& data) {
    eatData = data;
    if (myIcon) myIcon->sprite(data.icon);
    if (myPrice) myPrice->text(std::to_string(data.price));
}

void UIEatItem::BuyEat() {
    // The card passes its own object as the start of the flight; which plate takes the food is the
    // panel's choice.
    if (UIEatPanel::inst) UIEatPanel::inst->BuyEat(eatData, &object());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIEatItem, "UIEatItem")
