#pragma once
// One entry of the booster catalogue: its name (the key the balance sheet and the game data use),
// kind, coin price, description term and icon. Declared here, before the booster manager, which
// takes it over as ItemManager::ItemData; the game data keeps the list the sheet fills.

#include "core/types/ItemType.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprites.h"

#include <string>

struct ItemData {
    std::string name;
    ItemType type = ItemType::None;
    int price = 0;
    std::string desc;
    tartlet::SpriteRef icon;

    static void Describe(tartlet::Schema<ItemData>& schema) {
        schema.Field("name", &ItemData::name);
        schema.Field("type", &ItemData::type);
        schema.Field("price", &ItemData::price);
        schema.Field("desc", &ItemData::desc);
        schema.Field("icon", &ItemData::icon);
    }
};
