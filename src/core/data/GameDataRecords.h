#pragma once
// The record types of the game data's lists: a premium-currency pack of the shop (taken over by
// the shop panel as UICrystalPanel::CrystalData), an extra-moves offer of the out-of-moves panel,
// and an achievement balance row. Scene data sets them; the balance-sheet sync refills some.

#include "core/types/ItemType.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprites.h"

#include <string>

struct CrystalData {
    int id = 0;  // position in the list
    int count = 0;
    std::string price;
    std::string paymentId;  // the store's product id
    std::string priceDollar;
    tartlet::SpriteRef pic;

    static void Describe(tartlet::Schema<CrystalData>& schema) {
        schema.Field("id", &CrystalData::id);
        schema.Field("count", &CrystalData::count);
        schema.Field("price", &CrystalData::price);
        schema.Field("paymentId", &CrystalData::paymentId);
        schema.Field("priceDollar", &CrystalData::priceDollar);
        schema.Field("pic", &CrystalData::pic);
    }
};

struct StepItem {
    ItemType item = ItemType::Steps;
    int count = 1;

    static void Describe(tartlet::Schema<StepItem>& schema) {
        schema.Field("item", &StepItem::item);
        schema.Field("count", &StepItem::count);
    }
};

struct AchievementLevelData {
    std::string name;
    int crystal = 0;
    int need = 0;

    static void Describe(tartlet::Schema<AchievementLevelData>& schema) {
        schema.Field("name", &AchievementLevelData::name);
        schema.Field("crystal", &AchievementLevelData::crystal);
        schema.Field("need", &AchievementLevelData::need);
    }
};
