#pragma once
// The app-wide events of the map, without arguments, and the report of a decoration purchase.
// The map's objects raise them and the sound player answers each with its cue; they live for the
// whole run (a fresh app starts with fresh events).

#include "engine/core/Event.h"

#include <string>

class GameEvents {
public:
    /// A decoration shop item as the purchase report reads it.
    struct ShopItem {
        int cost = 0;          // coins
        std::string typeName;  // the shop type's value name
    };

    static tartlet::Event<>& OnEndMoveMapObject();
    static tartlet::Event<>& OnAnimalEat();
    static tartlet::Event<>& OnOpenMapGift();
    static tartlet::Event<>& OnAppearMapGift();
    static tartlet::Event<>& OnGiveFood();
    static tartlet::Event<>& OnBuySuccess();
    static tartlet::Event<>& OnTapGirl();
    static tartlet::Event<>& OnRemoveMapObject();

    /// Called by the decoration shop after the coins were spent: counts SpendCoins, raises
    /// OnBuySuccess and reports "ResourceEventSink".
    static void BuySuccess(const ShopItem& item);
};
