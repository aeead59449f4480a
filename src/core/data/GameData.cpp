#include "core/data/GameData.h"

#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "match3/levels/LevelManager.h"
#include "platform/AtomicFile.h"

void GameData::Describe(tartlet::Schema<GameData>& schema) {
    schema.Field("listCrystalData", &GameData::listCrystalData);
    schema.Field("listItems", &GameData::listItems);
    schema.Field("listAhievsLevelData", &GameData::listAhievsLevelData);
    schema.Field("listStepItem", &GameData::listStepItem);
    schema.Field("levelsAsset", &GameData::levelsAsset);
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
        return;
    }
    inst = this;
    // The object survives scene loads with the app-wide root it sits under; one loaded from a
    // bundle is a root of its own.
    if (!object().parent()) engine().KeepAcrossLoads(object());
}

void GameData::OnStarted() {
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
        // TODO: hold the text for the level catalogue of the first level scene; the catalogue is a
        // scene component there and reads its own shipped file meanwhile.
        tartlet::Log::Info("GameData - no level catalogue yet for '{}'", levelsAsset);
    }
}

void GameData::Apply() {
    // TODO: ItemManager::ApplyItems(listItems) once the booster catalogue exists: it takes the
    // prices of the entries with the same name.
    tartlet::Log::Info("GameData.Apply - {} booster prices", listItems.size());
}

TARTLET_COMPONENT(GameData)
