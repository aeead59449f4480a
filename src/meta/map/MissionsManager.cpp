/*
 * Makes level shortcuts and passes their presses to the current map. AddMissions creates the
 * object, Init gives it its level, and StartLevel later hands that level to UIMap.
 */
#include "meta/map/MissionsManager.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Text.h"
#include "meta/map/UIMap.h"

namespace tartlet {

void MissionItem::Describe(Schema<MissionItem>& schema) {
    schema.Field("level", &MissionItem::level);
    schema.Field("container", &MissionItem::container);
    schema.Field("saveLevel", &MissionItem::saveLevel);
    schema.Operation("StartLevel", &MissionItem::StartLevel);
}

void MissionItem::Init(int curlevel) {
    // The label is optional: level 4 shows as "5", and without a label the level is still
    // remembered.
    if (level) level->text(std::to_string(curlevel + 1));
    saveLevel = curlevel;
}

void MissionItem::StartLevel() {
    // With no current map the press does nothing.
    if (UIMap::current) UIMap::current->StartLevel(saveLevel);
}

void MissionsManager::Describe(Schema<MissionsManager>& schema) {
    schema.Field("bar1", &MissionsManager::bar1);
    schema.Field("bar2", &MissionsManager::bar2);
    schema.Field("bar3", &MissionsManager::bar3);
    schema.Field("itemTemplate", &MissionsManager::itemTemplate);
}

MissionItem* MissionsManager::AddMissions(Object& bar, int level) {
    if (itemTemplate.empty()) return nullptr;
    Object* made = engine().Instantiate(itemTemplate, &bar);
    // The result is also null when no object could be made or it has no MissionItem, so a caller
    // must check it.
    MissionItem* item = made ? made->GetComponent<MissionItem>() : nullptr;
    if (item) item->Init(level);
    return item;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::MissionItem, "MissionItem")
TARTLET_COMPONENT_NAMED(tartlet::MissionsManager, "MissionsManager")
