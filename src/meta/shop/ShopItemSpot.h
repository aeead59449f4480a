#pragma once
// A fixed spot at home for one shop item: its picture shows once the item is bought, at the start
// of the map and at once after a purchase. Nothing is placed or moved by hand.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Object;

class ShopItemSpot : public Component {
public:
    static void Describe(Schema<ShopItemSpot>& schema);
    void Refresh();

    /// The catalogue name of the item.
    std::string item;
    Ref<Object> view;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tartlet
