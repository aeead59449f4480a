#pragma once
// What each kind of factory produces: a table of the scene, one row a kind, with the picture the
// factory cell shows and the piece types it may drop (one drawn at random a drop).

#include "core/pool/TemplateName.h"
#include "engine/core/Component.h"
#include "engine/render/Sprites.h"
#include "match3/levels/LevelManager.h"

#include <vector>

class FactoryData : public tartlet::Component {
public:
    struct FactoryLevelData {
        FactoryType type = FactoryType::None;
        tartlet::SpriteRef sprite;
        std::vector<int> jewelType;

        static void Describe(tartlet::Schema<FactoryLevelData>& schema);
    };

    static void Describe(tartlet::Schema<FactoryData>& schema);

    /// The first row of that kind, or none.
    const FactoryLevelData* Row(FactoryType type) const;

    std::vector<FactoryLevelData> factoryLevelData;
};
