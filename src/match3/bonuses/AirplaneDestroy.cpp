/*
 * Returns the airplane's object to the spawner when its animation reports its end, so the object
 * must not be used afterwards.
 */
#include "match3/bonuses/AirplaneDestroy.h"

#include "core/pool/Spawner.h"
#include "engine/data/Readers.h"

namespace Match3 {

void AirplaneDestroy::Describe(tartlet::Schema<AirplaneDestroy>& schema) {
    schema.Operation("IsComplite", &AirplaneDestroy::IsComplite);
}

void AirplaneDestroy::IsComplite() {
    Spawner::Destroy(&object());
}

}  // namespace Match3

TARTLET_COMPONENT_NAMED(Match3::AirplaneDestroy, "AirplaneDestroy")
