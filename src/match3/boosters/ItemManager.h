#pragma once
// The boosters as the level screen reads them: the kinds chosen on the start panel
// (`startItems`), the one armed on the board (`selectItem`), the one the advice panel picked for
// the next start (`selectBooster`), and the stored counts ("item_" + kind in the integer store).
// One state for the whole running app.
//
// This is the least the level screen needs of the rules' booster manager, which owns the rest
// (spending, the catalogue, the boosters' effects on the board).

#include "core/types/ItemType.h"

#include <set>
#include <string>
#include <string_view>

class ItemManager {
public:
    using ItemType = ::ItemType;

    /// The running app's booster state.
    static ItemManager& inst();

    static std::string ItemTypeToStr(ItemType kind);
    /// None for a name that is not a booster kind.
    static ItemType StrToItemType(std::string_view name);
    void AddItem(ItemType kind, int count);
    int GetCount(ItemType kind) const;
    bool CanUse(ItemType kind) const { return GetCount(kind) > 0; }
    /// The bonus pieces that come with an extra-moves offer. TODO(boosters): the rules place them.
    void UseBuyStepItem(ItemType kind);

    std::set<ItemType> startItems;
    ItemType selectItem = ItemType::None;
    ItemType selectBooster = ItemType::None;
};
