/*
 * Declares which pictures the asset must supply and draws one bonus picture from its list.
 */
#include "core/loading/LoadData.h"

#include "engine/core/Random.h"
#include "engine/data/Readers.h"

namespace tartlet {

void LoadData::Describe(Schema<LoadData>& schema) {
    schema.Field("sprites", &LoadData::sprites);
    schema.Field("clear", &LoadData::clear).Required();
    schema.Field("main", &LoadData::main).Required();
    schema.Field("main2", &LoadData::main2);
    schema.Field("game", &LoadData::game).Required();
    schema.Field("tolvFon", &LoadData::tolvFon).Required();
    schema.Field("tolv", &LoadData::tolv).Required();
}

SpriteRef LoadData::GetRandomSprite(Random& random) const {
    if (sprites.empty()) return {};
    // The upper bound must be exclusive: three sprites give Range(0, 3), which may yield 0, 1 or
    // 2. An empty list has already returned, without using a random number.
    return sprites[static_cast<std::size_t>(random.Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace tartlet
