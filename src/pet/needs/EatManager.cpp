/*
 * Both lookups scan the list in order and compare names exactly, so the first match wins among
 * duplicates.
 */
#include "pet/needs/EatManager.h"

#include "engine/data/Readers.h"

#include <algorithm>

namespace tartlet {

void EatManager::EatData::Describe(Schema<EatData>& schema) {
    schema.Field("name", &EatData::name);
    schema.Field("price", &EatData::price);
    schema.Field("satiety", &EatData::satiety);
    schema.Field("experience", &EatData::experience);
    schema.Field("icon", &EatData::icon);
}

void EatManager::Describe(Schema<EatManager>& schema) {
    // Both lookups fall back on items.front(), which needs at least one entry.
    schema.Field("items", &EatManager::items).Required();
}

// The reference points into `items`, so it stays valid only until that vector is changed.
const EatManager::EatData& EatManager::GetItem(std::string_view name) const {
    auto found = std::ranges::find(items, name, &EatData::name);
    return found != items.end() ? *found : items.front();
}

SpriteRef EatManager::GetSprite(std::string_view name) const {
    // A matching food without an icon is passed over, so a later duplicate may supply it.
    auto found = std::ranges::find_if(items, [&](const EatData& item) { return item.name == name && item.icon; });
    return found != items.end() ? found->icon : items.front().icon;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::EatManager, "EatManager")
