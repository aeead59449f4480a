/*
 * Both components end in LoadMap: MapEntry after its delay, UIGoToMap on a press.
 */
#include "meta/map/MapEntry.h"

#include "core/loading/LoadingMenager.h"
#include "engine/core/Engine.h"

namespace tartlet {

void LoadMap(Engine& engine) {
    if (LoadingMenager* switcher = LoadingMenager::inst()) {
        // A request made while a load is running is dropped, so a second press does not start
        // another one.
        if (!switcher->Loading()) switcher->Load(kMapScene);
    } else {
        engine.LoadScene(kMapScene);
    }
}

void MapEntry::Describe(Schema<MapEntry>& schema) {
    schema.Field("delay", &MapEntry::delay);
    // This is the name that OnStarted passes to Invoke.
    schema.Operation("Open", &MapEntry::Open);
}

void UIGoToMap::Describe(Schema<UIGoToMap>& schema) {
    schema.Operation("Go", &UIGoToMap::Go);
}

void UIGoToMap::Go() {
    LoadMap(engine());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::MapEntry, "MapEntry")
TARTLET_COMPONENT_NAMED(tartlet::UIGoToMap, "UIGoToMap")
