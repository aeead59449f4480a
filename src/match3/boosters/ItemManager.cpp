/*
 * Keeps booster counts in the player's integer store and turns owned boosters into effects on the
 * current board. UseBonus and UseStartBonuses check the count, apply the effect through the rules
 * engine and then spend through IncBonus, while IncSelectBonus spends a pick whose effect was
 * applied elsewhere. The board is looked up on each use and may be absent. Catalogue entries serve
 * for lookup and prices and play no part in spending.
 */
#include "match3/boosters/ItemManager.h"

#include "board/GameField.h"
#include "board/boosters/UIBonusDescription.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/PlayerData.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/level/Level.h"
#include "match3/logic/Match3Logic.h"
#include "online/Analitics.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

constexpr std::string_view kBoardObject = "GameField";

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The bonus pieces a booster places, in order.
std::vector<Match3::BonusType> PlacedBonuses(ItemType type, bool bought) {
    using Match3::BonusType;
    switch (type) {
    case ItemType::Mix:
        return bought ? std::vector{BonusType::Super, BonusType::HLine, BonusType::VLine} : std::vector<BonusType>{};
    case ItemType::Super: return {BonusType::Super};
    case ItemType::DoubleLine: return {BonusType::HLine, BonusType::VLine};
    case ItemType::DoubleBomb: return {BonusType::FirstBomb, BonusType::FirstBomb};
    default: return {};
    }
}

}  // namespace

void ItemManager::Describe(tartlet::Schema<ItemManager>& schema) {
    schema.Field("itemsData", &ItemManager::itemsData);
    schema.Operation("IncSelectBonus", &ItemManager::IncSelectBonus);
    schema.Operation("UseStartBonuses", &ItemManager::UseStartBonuses);
}
TARTLET_COMPONENT(ItemManager)

void ItemManager::OnCreated() {
    if (inst) return;
    inst = this;
    selectItem = ItemType::None;
}

std::string ItemManager::ItemTypeToStr(ItemType type) {
    return "item_" + tartlet::EnumName(type);
}

// Expects the bare kind name, not the "item_" key that ItemTypeToStr makes. The position in the
// name table is cast to the enum, so the kinds must be numbered from 0 without gaps.
ItemType ItemManager::StrToItemType(std::string_view name) {
    const auto& names = tartlet::EnumNames<ItemType>::names;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (name == names[k]) return static_cast<ItemType>(k);
    }
    return ItemType::None;
}

int ItemManager::GetCount(ItemType type) {
    return Exp::PlayerData::GetInt(ItemTypeToStr(type));
}

void ItemManager::AddItem(ItemType type, int count) {
    Exp::PlayerData::Set(ItemTypeToStr(type), GetCount(type) + count);
}

void ItemManager::ReplaseItem(ItemType type, int count) {
    Exp::PlayerData::Set(ItemTypeToStr(type), count);
}

// The pointer leads into itemsData, so it must not be kept across a change to that vector's size.
const ItemManager::ItemData* ItemManager::GetItemData(ItemType type) const {
    auto found = std::find_if(itemsData.begin(), itemsData.end(), [type](const ItemData& d) { return d.type == type; });
    return found == itemsData.end() ? nullptr : &*found;
}

void ItemManager::SelectItemData(ItemType type) {
    const ItemData* data = GetItemData(type);
    // Stores a copy, so a later ApplyItems does not alter the selected entry's price; select again
    // to see the new one.
    selectItemData = data ? std::optional<ItemData>(*data) : std::nullopt;
}

void ItemManager::ApplyItems(const std::vector<ItemData>& items) {
    for (const ItemData& item : items) {
        for (ItemData& entry : itemsData) {
            // Only the price is taken. Names without a catalogue entry are ignored, and if a name
            // occurs twice in `items` the later price stays.
            if (entry.name == item.name) entry.price = item.price;
        }
    }
}

// Lowers the count despite its name: 3 becomes 2. Nothing here stops at zero, so the caller must
// know that one is owned.
void ItemManager::IncBonus(ItemType type) {
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->SendVar(ItemTypeToStr(type), 1);
    if (UIBonusDescription::inst) UIBonusDescription::inst->Hide();
    Exp::PlayerData::Set(ItemTypeToStr(type), GetCount(type) - 1);
    if (!OnUseBonus.Empty()) {
        OnUseBonus();
        const int level = GameSave::inst ? GameSave::inst->currentLevel() + 1 : 0;
        tartlet::Analitics::SendEvent("UseBonus", {{LowerCase(tartlet::EnumName(type)), 1}, {"level", level}});
    }
    // The count changed whether or not a button shows it; an unsaved count comes back after a restart.
    if (GameSave::inst) GameSave::inst->DirtSave();
}

void ItemManager::IncSelectBonus() {
    if (selectItem == ItemType::None) return;
    IncBonus(selectItem);
    selectItem = ItemType::None;
}

bool ItemManager::UseBonus(ItemType type) {
    if (GetCount(type) <= 0) return false;
    Match3::Match3Logic* logic = GetM3Logic();
    switch (type) {
    case ItemType::Mix:
        // A refused shuffle returns before IncBonus, so the booster is kept.
        if (!logic || !logic->MixField()) return false;
        break;
    case ItemType::Twist:
        // BonusType::None asks AddRandomBonus to draw the kind itself; it does not mean an empty
        // bonus.
        if (logic) logic->AddRandomBonus(Match3::BonusType::None);
        break;
    case ItemType::Steps:
        if (Level::current) Level::current->AddSteps(kStepsBoost);
        break;
    default: break;
    }
    IncBonus(type);
    return true;
}

void ItemManager::UseStartBonuses() {
    constexpr std::size_t kAllPowerUps = 2;  // more kinds than this count as all
    if (startItems.size() > kAllPowerUps) GameStatistic::SendVar(StatID::UseAllPowerUps, 1);
    Match3::Match3Logic* logic = GetM3Logic();
    // IncBonus runs the OnUseBonus listeners, and the copy lets them change startItems without
    // invalidating this loop.
    const std::vector<ItemType> picked = startItems;
    for (ItemType type : picked) {
        if (GetCount(type) <= 0) continue;
        if (logic) {
            for (Match3::BonusType kind : PlacedBonuses(type, false)) logic->AddRandomBonus(kind);
        }
        IncBonus(type);
    }
    startItems.clear();
}

// Spends nothing: no count is read or lowered here, so payment is the caller's part.
void ItemManager::UseBuyStepItem(ItemType type) {
    Match3::Match3Logic* logic = GetM3Logic();
    if (!logic || !logic->gf) return;
    GameField& board = *logic->gf;
    // One list is shared by all the routines started below, so that each can see the cells the
    // others took. The shared pointer keeps it alive after this method returns.
    auto used = std::make_shared<std::vector<int>>();
    for (Match3::BonusType kind : PlacedBonuses(type, true)) board.StartRoutine(board.ShowBomb(kind, used));
}

Match3::Match3Logic* ItemManager::GetM3Logic() {
    if (!tartlet::Engine::hasCurrent()) return nullptr;
    tartlet::Object* board = tartlet::Engine::current().scene().Find(std::string(kBoardObject));
    return board ? board->GetComponent<Match3::Match3Logic>() : nullptr;
}
