/*
 * Sells the selected booster from a copy of its catalogue entry taken in OnShow, so the price
 * charged is the one read for that showing. Two flags carry the state between calls: disableBtn
 * blocks further presses after a successful purchase, and behindShop_ marks a hide caused by the
 * shop, for which OnHide keeps the pause and the next OnShow skips the refill. The coins are spent
 * first; the boosters, reports and counters follow only if that succeeded.
 */
#include "board/boosters/UIPowerUpBuyPanel.h"

#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match3/level/Level.h"
#include "meta/currency/UICrystalPanel.h"
#include "online/Analitics.h"

void UIPowerUpBuyPanel::Describe(tartlet::Schema<UIPowerUpBuyPanel>& schema) {
    DescribeBase(schema);
    schema.Field("textCost", &UIPowerUpBuyPanel::textCost);
    schema.Field("textName", &UIPowerUpBuyPanel::textName);
    schema.Field("textDesc", &UIPowerUpBuyPanel::textDesc);
    schema.Field("icon", &UIPowerUpBuyPanel::icon);
    schema.Operation("OnClickBuyBtn", &UIPowerUpBuyPanel::OnClickBuyBtn);
}
TARTLET_COMPONENT(UIPowerUpBuyPanel)

std::string UIPowerUpBuyPanel::ShopCategory(ItemType type) {
    // Kinds not listed, None included, count as pre-level. The result goes into the spending
    // report and, when the shop opens, into its source_id.
    switch (type) {
    case ItemType::Del:
    case ItemType::Cross:
    case ItemType::Broom: return "booster_on_level";
    default: return "boosters_pre_level";
    }
}

std::string UIPowerUpBuyPanel::Translate(const std::string& term, const std::string& fallback) const {
    const tartlet::Terms* terms = engine().Service<tartlet::Terms>();
    if (!terms || term.empty()) return fallback;
    return terms->Find(term).value_or(fallback);
}

void UIPowerUpBuyPanel::OnStarted() {
    if (current() != this) visible(false);
}

void UIPowerUpBuyPanel::OnShow() {
    // Reset ahead of the early return, so the button also works after a trip to the shop.
    disableBtn = false;
    if (behindShop_) {
        behindShop_ = false;  // back from the shop: still paused, the texts still stand
        return;
    }
    if (Level::current) Level::current->Pause(true);
    itemData = ItemManager::inst ? ItemManager::inst->selectItemData : std::nullopt;
    if (!itemData) return;  // the texts keep what they showed
    if (textName) textName->text(Translate(itemData->name, itemData->name));
    if (textDesc) textDesc->text(Translate(itemData->desc, itemData->desc));
    if (icon && itemData->icon) icon->sprite(itemData->icon);
    if (textCost) textCost->text(std::to_string(itemData->price));
}

void UIPowerUpBuyPanel::OnHide() {
    // The flag is only read here; OnShow clears it, so both halves of the shop trip leave the
    // pause alone.
    if (behindShop_) return;
    if (Level::current) Level::current->Pause(false);
}

void UIPowerUpBuyPanel::OnClickBuyBtn() {
    if (disableBtn || !visible()) return;
    const ItemType type = itemData ? itemData->type : ItemType::None;
    const std::string category = ShopCategory(type);
    // The spending is tested last, so nothing is charged without an entry or a save.
    if (itemData && GameSave::inst && GameSave::inst->TrySpendMoney(itemData->price)) {
        disableBtn = true;
        const std::string name(tartlet::EnumName(type));
        tartlet::Analitics::CoinsSpent(name, "match3", category, itemData->price);
        ItemManager::AddItem(type, kPack);
        Hide();
        tartlet::Analitics::SendEvent("ResourceEventSink",
                                      {{"Powerup" + name, itemData->price}, {"gem", itemData->price}});
        tartlet::Analitics::SendEvent("BuyBonus",
                                      {{"type", static_cast<int>(type)}, {"lvl", GameSave::inst->currentLevel()}});
        CountPurchase(type);
        return;
    }
    UIBasePanel* shop = UIBasePanel::GetPanel(kShopPanel);
    // Leaves before behindShop_ is set, so a later ordinary hide still resumes the level.
    if (!shop) {
        tartlet::Log::Warning("UIPowerUpBuyPanel - no currency shop in the scene");
        return;
    }
    if (tartlet::UICrystalPanel::current) tartlet::UICrystalPanel::current->source_id = category;
    // Set before the shop shows, because the hide that follows runs OnHide, which would otherwise
    // resume the level.
    behindShop_ = true;
    shop->ShowNext();
}

// Counts boosters, not packs: one purchase of Broom takes booster_add5 from 0 to 3. Without a
// current level nothing is counted, but the purchase stands.
void UIPowerUpBuyPanel::CountPurchase(ItemType type) const {
    Level* level = Level::current.get();
    if (!level) return;
    switch (type) {
    case ItemType::DoubleLine: level->booster_add1 += kPack; break;
    case ItemType::Super: level->booster_add2 += kPack; break;
    case ItemType::DoubleBomb: level->booster_add3 += kPack; break;
    case ItemType::Del: level->booster_add4 += kPack; break;
    case ItemType::Broom: level->booster_add5 += kPack; break;
    case ItemType::Cross: level->booster_add6 += kPack; break;
    default: break;  // Swap and the others have no counter
    }
}
