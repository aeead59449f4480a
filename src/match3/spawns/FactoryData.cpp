/*
 * Describes the factory table to the engine's schema and looks up its rows by kind.
 */
#include "match3/spawns/FactoryData.h"

#include "engine/data/Readers.h"
#include "match3/Match3Readers.h"

TARTLET_ENUM(FactoryType, "None", "Airplane", "VerticalBomb", "Super", "CoockieAirplane", "Coockie",
             "VerticalBombAirplane");

void FactoryData::FactoryLevelData::Describe(tartlet::Schema<FactoryLevelData>& schema) {
    schema.Field("type", &FactoryLevelData::type);
    schema.Field("sprite", &FactoryLevelData::sprite);
    schema.Field("jewelType", &FactoryLevelData::jewelType);
}

void FactoryData::Describe(tartlet::Schema<FactoryData>& schema) {
    schema.Field("factoryLevelData", &FactoryData::factoryLevelData);
}
TARTLET_COMPONENT(FactoryData)

const FactoryData::FactoryLevelData* FactoryData::Row(FactoryType type) const {
    // The pointer handed out leads into the vector, so it holds only while the table is unchanged.
    // Callers must expect null for a kind without a row.
    for (const FactoryLevelData& row : factoryLevelData) {
        if (row.type == type) return &row;
    }
    return nullptr;
}
