#pragma once
// The boosters the player owns: an app-wide component with the catalogue (names, prices,
// descriptions, icons), the counts (in the integer store under "item_" + kind), the board booster
// picked for the next tap (selectItem), the boosters picked on the start panel (startItems), and the
// spending of a booster (IncBonus) with its statistic, analytics and save.
//
// Who calls whom: the level screen's booster buttons set selectItem, and the rules engine applies
// it to the next tapped cell (Match3Logic::CheckUseBooster, the Swap booster inside SelectJewel);
// the start panel fills startItems, used by UseStartBonuses; the out-of-moves offer places its
// bonus pieces with UseBuyStepItem; UseBonus applies the boosters that act at once (Steps, Twist,
// Mix). The first instance is `inst`.

#include "core/types/ItemData.h"
#include "core/types/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprites.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Match3 {
class Match3Logic;
}

class ItemManager : public tartlet::Component {
public:
    using ItemType = ::ItemType;

    /// One catalogue entry; the game data's balance list holds the same rows.
    using ItemData = ::ItemData;

    static constexpr int kStepsBoost = 3;  // moves (seconds on a timed level) of the Steps booster

    static void Describe(tartlet::Schema<ItemManager>& schema);
    static inline tartlet::Ref<ItemManager> inst;

    /// "item_" + the kind's name: its key in the integer store.
    static std::string ItemTypeToStr(ItemType type);
    /// A kind by its name; None for an unknown one.
    static ItemType StrToItemType(std::string_view name);

    static int GetCount(ItemType type);
    static bool CanUse(ItemType type) { return GetCount(type) > 0; }
    static void AddItem(ItemType type, int count);
    static void ReplaseItem(ItemType type, int count);

    const ItemData* GetItemData(ItemType type) const;
    void SelectItemData(ItemType type);
    /// Every entry whose name matches one of `items` takes its price.
    void ApplyItems(const std::vector<ItemData>& items);

    /// Spends one booster of the kind: its statistic, the description closes, the count drops,
    /// listeners and analytics hear it, and the save is marked dirty.
    void IncBonus(ItemType type);
    /// Spends the picked board booster and clears the pick.
    void IncSelectBonus();
    /// Applies a booster that acts at once; false when none is owned or the board cannot take it.
    bool UseBonus(ItemType type);
    /// The start panel's boosters: their bonus pieces on random pieces, each spent.
    void UseStartBonuses();
    /// The bonus pieces of a bought extra-moves offer fly onto distinct random pieces.
    void UseBuyStepItem(ItemType type);
    /// The rules engine on the object named "GameField", or none.
    static Match3::Match3Logic* GetM3Logic();

    std::vector<ItemType> startItems;  // no kind twice
    ItemType selectItem = ItemType::None;
    ItemType selectBooster = ItemType::None;
    tartlet::Event<> OnUseBonus;
    std::vector<ItemData> itemsData;
    std::optional<ItemData> selectItemData;

protected:
    void OnCreated() override;
};
