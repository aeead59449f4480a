#pragma once
// Factories: entry cells that, by chance, drop a piece of their kind (an airplane, a line, a Super,
// cookies) instead of a colour. The records come from the selected level (GetAllFactories, at each
// level build); FactoryData says what each kind drops. The refill asks IsFactory and IsSpawnItem
// (Match3LogicFalls.cpp); the level editor edits the records.
//
// One component in the level scene; it must exist before the board is built.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"
#include "match3/levels/LevelManager.h"

#include <vector>

class FactoryData;

class FactoryController : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FactoryController>& schema);

    static inline tartlet::Ref<FactoryController> inst;

    /// A copy of the selected level's factory records; the editor writes its edits back on save.
    void GetAllFactories();
    bool IsFactory(int itr) const;
    /// Whether the factory of the cell fires now, and the piece type it drops (-1 when not).
    bool IsSpawnItem(int itr, int& type);
    int GetChanceToItr(int itr) const;
    FactoryType GetTypeToItr(int itr) const;
    tartlet::SpriteRef GetSpriteToItr(int itr) const;
    void SetTypeFactoryToItr(int itr, int type);
    void SetChanceFactoryToItr(int itr, int chance);
    void AddFactory(int itr, int type, int chance);
    void RemoveFactory(int itr);
    void ClearAllFactory();

    tartlet::Ref<FactoryData> factoryData;  // the one on the same object when not set
    std::vector<LevelManager::Factory> allFactories;

protected:
    void OnCreated() override;

private:
    const LevelManager::Factory* First(int itr) const;
    LevelManager::Factory* First(int itr);
};
