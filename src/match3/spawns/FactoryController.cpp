/*
 * Keeps a working list of factory records, looked up by cell number with a linear scan.
 * GetAllFactories fills it from the selected level; the setters, AddFactory and RemoveFactory then
 * change only this copy. A spawn draw joins two tables: the record gives the cell's chance and
 * kind, and the FactoryData row of that kind gives the piece types to draw from.
 */
#include "match3/spawns/FactoryController.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/spawns/FactoryData.h"
#include "tools/editor/UIFactoryPanel.h"

#include <algorithm>

void FactoryController::Describe(tartlet::Schema<FactoryController>& schema) {
    schema.Field("factoryData", &FactoryController::factoryData);
}
TARTLET_COMPONENT(FactoryController)

namespace {
/// A factory draws r in [0, 100) and fires while r is below its chance in percent.
constexpr int kChanceRange = 100;
}  // namespace

void FactoryController::OnCreated() {
    inst = this;
    if (!factoryData) factoryData = object().GetComponent<FactoryData>();
}

void FactoryController::GetAllFactories() {
    // Emptied first, so without a selected level no cell is a factory.
    allFactories.clear();
    LevelManager::LevelData* level = LevelManager::inst ? LevelManager::inst->selectLevelData() : nullptr;
    if (level) allFactories = level->factories;
    if (UIFactoryPanel::inst) UIFactoryPanel::inst->RefreshPanel();
}

const LevelManager::Factory* FactoryController::First(int itr) const {
    auto found = std::find_if(allFactories.begin(), allFactories.end(),
                              [itr](const LevelManager::Factory& factory) { return factory.itr == itr; });
    return found == allFactories.end() ? nullptr : &*found;
}

// Reuses the const search; the cast is allowed because the record sits in this non-const object's
// own vector. The pointer holds only until a record is added or erased.
LevelManager::Factory* FactoryController::First(int itr) {
    return const_cast<LevelManager::Factory*>(std::as_const(*this).First(itr));
}

bool FactoryController::IsFactory(int itr) const {
    return First(itr) != nullptr;
}

bool FactoryController::IsSpawnItem(int itr, int& type) {
    type = -1;
    const LevelManager::Factory* factory = First(itr);
    if (!factory) return false;
    // With chance 30 the draws 0 to 29 fire and 30 to 99 do not; 0 never fires and 100 always
    // does.
    if (engine().random().Range(0, kChanceRange) >= factory->chance) return false;
    // A kind with no row or an empty list drops nothing even after a winning draw, and `type`
    // stays -1.
    const FactoryData::FactoryLevelData* row = factoryData ? factoryData->Row(factory->type) : nullptr;
    if (!row || row->jewelType.empty()) return false;
    // The draw is over positions, so a type listed twice counts twice.
    type =
        row->jewelType[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(row->jewelType.size())))];
    return true;
}

int FactoryController::GetChanceToItr(int itr) const {
    const LevelManager::Factory* factory = First(itr);
    return factory ? factory->chance : -1;
}

FactoryType FactoryController::GetTypeToItr(int itr) const {
    const LevelManager::Factory* factory = First(itr);
    return factory ? factory->type : FactoryType::None;
}

tartlet::SpriteRef FactoryController::GetSpriteToItr(int itr) const {
    if (!factoryData) return {};
    // A record whose kind has no row is passed over, so a later record of the same cell can still
    // give the picture.
    for (const LevelManager::Factory& factory : allFactories) {
        if (factory.itr != itr) continue;
        if (const FactoryData::FactoryLevelData* row = factoryData->Row(factory.type)) return row->sprite;
    }
    return {};
}

void FactoryController::SetTypeFactoryToItr(int itr, int type) {
    if (LevelManager::Factory* factory = First(itr)) factory->type = static_cast<FactoryType>(type);
}

void FactoryController::SetChanceFactoryToItr(int itr, int chance) {
    if (LevelManager::Factory* factory = First(itr)) factory->chance = chance;
}

void FactoryController::AddFactory(int itr, int type, int chance) {
    allFactories.push_back({itr, chance, static_cast<FactoryType>(type)});
}

void FactoryController::RemoveFactory(int itr) {
    auto found = std::find_if(allFactories.begin(), allFactories.end(),
                              [itr](const LevelManager::Factory& factory) { return factory.itr == itr; });
    if (found != allFactories.end()) allFactories.erase(found);
}

void FactoryController::ClearAllFactory() {
    allFactories.clear();
}
