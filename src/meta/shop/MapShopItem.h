#pragma once
// Two parts of a shop item once it would stand on the map: MapShopItem takes the press on the
// placed object (placing by hand is not part of the game, so the press does nothing), and
// ArenaObject names the quests the object turns on and off. Neither acts yet; ShopItemSpot is
// what shows a bought item at home.

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <string>

namespace tartlet {

class MapShopItem : public Component, public IPointerDown {
public:
    static void Describe(Schema<MapShopItem>& schema);
    void OnPointerDown(PointerData&) override {}
};

class ArenaObject : public Component {
public:
    static void Describe(Schema<ArenaObject>& schema);
    std::string activateQuest;
    std::string deactivateQuest;
};

}  // namespace tartlet
