/*
 * Registers the balance fields, keeps a single live instance, and hands its contents on when it
 * starts: the item list to ItemManager and the level catalogue text to LevelManager. Both must
 * already exist by then, since the catalogue text is offered just once.
 */
#include "core/data/GameData.h"

#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "match3/boosters/ItemManager.h"
#include "match3/levels/LevelManager.h"
#include "platform/AtomicFile.h"

void GameData::Describe(tartlet::Schema<GameData>& schema) {
    schema.Field("listCrystalData", &GameData::listCrystalData);
    schema.Field("listItems", &GameData::listItems);
    schema.Field("listAhievsLevelData", &GameData::listAhievsLevelData);
    schema.Field("listStepItem", &GameData::listStepItem);
    schema.Field("levelsAsset", &GameData::levelsAsset);
    // The cast is needed because startMoney is inherited: its address has the base class's member
    // type, not GameData's. priceStepsItem is declared here and needs none.
    schema.Field("startMoney", static_cast<int GameData::*>(&GameData::startMoney));
    schema.Field("startPrem", static_cast<int GameData::*>(&GameData::startPrem));
    schema.Field("priceLifeItem", static_cast<int GameData::*>(&GameData::priceLifeItem));
    schema.Field("priceStepsItem", &GameData::priceStepsItem);
    schema.Operation("Apply", &GameData::Apply);
}

const GameDataValues* GameDataValues::Find() {
    return GameData::inst.get();
}

void GameData::OnCreated() {
    if (inst) {
        engine().Destroy(&object());
        // Returning here leaves `inst` on the first instance and keeps the duplicate from being
        // carried across loads.
        return;
    }
    inst = this;
    // The object survives scene loads with the app-wide root it sits under; one loaded from a
    // bundle is a root of its own.
    if (!object().parent()) engine().KeepAcrossLoads(object());
}

void GameData::OnStarted() {
    // A duplicate that still reaches its start must not push its own values over those of the
    // first.
    if (inst != this) return;
    Apply();
    if (levelsAsset.empty()) return;
    const std::string path = engine().assets().Find(levelsAsset);
    auto file = tartlet::AtomicFile::Read(path);
    if (path.empty() || !file.exists || file.contents.empty()) {
        tartlet::Log::Warning("GameData - no level catalogue '{}'", levelsAsset);
        return;
    }
    if (LevelManager* levels = LevelManager::inst.get()) {
        levels->LoadFromString(file.contents);
    } else {
        // The catalogue sits beside the game data under the app-wide root, created before it runs.
        tartlet::Log::Warning("GameData - no level catalogue to take '{}'", levelsAsset);
    }
}

void GameData::Apply() {
    if (ItemManager::inst) ItemManager::inst->ApplyItems(listItems);
}

TARTLET_COMPONENT(GameData)
