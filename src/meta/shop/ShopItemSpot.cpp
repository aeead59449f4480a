/*
 * Shows or hides the picture of one shop item according to its purchase record, on enabling and
 * after each purchase event.
 */
#include "meta/shop/ShopItemSpot.h"

#include "core/startup/GameEvents.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "meta/shop/ShopDataBase.h"

namespace tartlet {

void ShopItemSpot::Describe(Schema<ShopItemSpot>& schema) {
    schema.Field("item", &ShopItemSpot::item).Required();
    schema.Field("view", &ShopItemSpot::view).Required();
    schema.Operation("Refresh", &ShopItemSpot::Refresh);
}

void ShopItemSpot::OnEnabled() {
    GameEvents::OnBuySuccess().Add(this, &ShopItemSpot::Refresh);
    // Purchases made while the spot was disabled sent it no event, so the state is read again
    // here.
    Refresh();
}

void ShopItemSpot::OnDisabled() {
    GameEvents::OnBuySuccess().Remove(this, &ShopItemSpot::Refresh);
}

void ShopItemSpot::Refresh() {
    view->SetActive(ShopDataBase::IsBought(item));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ShopItemSpot, "ShopItemSpot")
