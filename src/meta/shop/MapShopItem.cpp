/*
 * Registers two map components by name; one has no fields to describe, the other carries the names
 * of two quests.
 */
#include "meta/shop/MapShopItem.h"

#include "engine/data/Readers.h"

namespace tartlet {

void MapShopItem::Describe(Schema<MapShopItem>&) {}

void ArenaObject::Describe(Schema<ArenaObject>& schema) {
    schema.Field("activateQuest", &ArenaObject::activateQuest);
    schema.Field("deactivateQuest", &ArenaObject::deactivateQuest);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::MapShopItem, "MapShopItem")
TARTLET_COMPONENT_NAMED(tartlet::ArenaObject, "ArenaObject")
