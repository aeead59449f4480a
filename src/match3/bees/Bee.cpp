/*
 * Registers the bee component and publishes its Reset by name.
 */
#include "match3/bees/Bee.h"

#include "engine/data/Readers.h"

void Bee::Describe(tartlet::Schema<Bee>& schema) {
    schema.Operation("Reset", &Bee::Reset);
}
TARTLET_COMPONENT(Bee)
