#include "match3/boosters/ItemManager.h"

#include "core/AppScoped.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"

ItemManager& ItemManager::inst() {
    return AppScoped<ItemManager>::Get();
}

std::string ItemManager::ItemTypeToStr(ItemType kind) {
    return "item_" + std::string(tartlet::EnumName(kind));
}

ItemManager::ItemType ItemManager::StrToItemType(std::string_view name) {
    for (int k = 0; k < static_cast<int>(ItemType::None); ++k) {
        if (tartlet::EnumName(static_cast<ItemType>(k)) == name) return static_cast<ItemType>(k);
    }
    return ItemType::None;
}

void ItemManager::AddItem(ItemType kind, int count) {
    if (kind == ItemType::None) return;
    const std::string key = ItemTypeToStr(kind);
    Exp::PlayerData::Set(key, Exp::PlayerData::GetInt(key) + count);
}

int ItemManager::GetCount(ItemType kind) const {
    return kind == ItemType::None ? 0 : Exp::PlayerData::GetInt(ItemTypeToStr(kind));
}

void ItemManager::UseBuyStepItem(ItemType kind) {
    // TODO(boosters): Mix -> Super, HLine and VLine; Super -> Super; DoubleLine -> HLine and VLine;
    // DoubleBomb -> two FirstBombs, placed by the board on one fresh buffer.
    if (kind != ItemType::Steps && kind != ItemType::None)
        tartlet::Log::Info("ItemManager - the offer's bonus pieces wait for the board's booster routine");
}
