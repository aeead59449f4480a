#pragma once
// The balance values and catalogues of the whole run: what a new player starts with, the prices
// of lives and extra moves, the booster catalogue, the premium packs, the extra-moves offers, the
// achievement rows and the level catalogue text. It sits on an object of its own under the
// start-up scene's app-wide root, inactive in the data: the start-up controller activates it (or
// fetches a copy as a content bundle instead), and the save, created after it, reads the start
// wallet from it. The first one created is `inst`; a later one destroys its whole object.
// Designers refresh the values from the balance spreadsheet (GameDataConnecter), which calls
// Apply again.

#include "core/data/GameDataRecords.h"
#include "core/save/GameDataValues.h"
#include "core/types/ItemData.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

class GameData : public tartlet::Component, public GameDataValues {
public:
    static void Describe(tartlet::Schema<GameData>& schema);

    static inline tartlet::Ref<GameData> inst;

    /// Hands the booster prices to the booster catalogue.
    void Apply();

    std::vector<CrystalData> listCrystalData;
    std::vector<ItemData> listItems;
    std::vector<AchievementLevelData> listAhievsLevelData;
    std::vector<StepItem> listStepItem;
    std::string levelsAsset;  // below the asset folders; empty: none
    int priceStepsItem = kPriceStepsItem;

    static constexpr int kPriceStepsItem = 9;

protected:
    void OnCreated() override;
    void OnStarted() override;
};
