/*
 * Fills the pack list and keeps it current. At creation the panel publishes itself in `current`,
 * hides, and lays the balance sheet's records over its scene `items`. Each showing throws the rows
 * away, builds one per item, and sets prices in two steps: the item's own text, then the store's
 * localized text where there is one. Rows hold copies of the pack's values, so a change to `items`
 * shows only after the next Init.
 */
#include "meta/currency/UICrystalPanel.h"

#include "core/data/GameData.h"
#include "core/panels/UIBackPanel.h"
#include "core/save/GameSave.h"
#include "core/sound/GameSounds.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "online/Analitics.h"
#include "platform/store/StorePrices.h"

#include <algorithm>
#include <exception>

namespace tartlet {
namespace {
constexpr float kListTop = 1;  // vertical normalised position of the first row
}

void UICrystalItem::Describe(Schema<UICrystalItem>& schema) {
    schema.Field("textNumCrystal", &UICrystalItem::textNumCrystal);
    schema.Field("textPriceCrystal", &UICrystalItem::textPriceCrystal);
    schema.Field("icon", &UICrystalItem::icon);
    schema.Operation("RefreshLoc", &UICrystalItem::RefreshLoc);
}

void UICrystalItem::Init(int packCount, const SpriteRef&, const std::string& packPaymentId,
                         const std::string& packPriceDollar, int packId) {
    // The row keeps its own picture: the pack's is not shown.
    count = packCount;
    // RefreshLoc looks the price up by paymentId and names the id in its warning, so both are set
    // before the call below.
    paymentId = packPaymentId;
    priceDollar = packPriceDollar;
    id = packId;
    if (textNumCrystal) textNumCrystal->text(std::to_string(count));
    RefreshLoc();
}

void UICrystalItem::RefreshLoc() {
    // A missing store service and a missing price end the same way: a warning, and the label keeps
    // the text it had.
    const StorePrices* store = engine().Service<StorePrices>();
    std::optional<std::string> price = store ? store->LocalizedPrice(paymentId) : std::nullopt;
    if (!price) {
        Log::Warning("UICrystalItem.RefreshLoc: no store price for pack {}", id);
        return;
    }
    if (textPriceCrystal) textPriceCrystal->text(*price);
}

void UICrystalPanel::Describe(Schema<UICrystalPanel>& schema) {
    DescribeBase(schema);
    schema.Field("source_id", &UICrystalPanel::source_id);
    schema.Field("contant", &UICrystalPanel::contant).Required();
    schema.Field("items", &UICrystalPanel::items);
    schema.Field("scroll", &UICrystalPanel::scroll);
    schema.Field("UIShopCrystalTemplate", &UICrystalPanel::UIShopCrystalTemplate).Required();
    schema.Operation("Init", &UICrystalPanel::Init);
    schema.Operation("PlayBayCrystalsSfx", &UICrystalPanel::PlayBayCrystalsSfx);
}

void UICrystalPanel::OnCreated() {
    UIBasePanel::OnCreated();
    current = this;
    object().SetActive(false);  // published; the openers show it
    // Without game data the items keep the values set in the scene.
    if (!GameData::inst) return;
    const auto& balance = GameData::inst->listCrystalData;
    // Only the overlap is overwritten: with 6 items and 4 balance records, items 0 to 3 change
    // while 4 and 5 keep their scene values, id included. Further records in the sheet add no
    // rows.
    std::size_t shared = std::min(items.size(), balance.size());
    for (std::size_t i = 0; i < shared; ++i) {
        items[i].count = balance[i].count;
        items[i].price = balance[i].price;
        items[i].paymentId = balance[i].paymentId;
        items[i].priceDollar = balance[i].priceDollar;
        items[i].id = static_cast<int>(i);
    }
}

void UICrystalPanel::OnDestroyed() {
    UIBasePanel::OnDestroyed();
    // A newer panel may already have taken `current`; its reference must survive the end of this
    // one.
    if (current.get() == this) current.reset();
}

void UICrystalPanel::Init() {
    for (const auto& child : contant->children()) engine().Destroy(child.get());
    for (const CrystalData& pack : items) {
        Object* row = engine().Instantiate(UIShopCrystalTemplate, contant.get());
        UICrystalItem* item = row ? row->GetComponent<UICrystalItem>() : nullptr;
        // A template that gives no object or lacks the row component is skipped, and the other
        // packs still get their rows.
        if (!item) continue;
        // The scene's price until the store gives its own.
        if (item->textPriceCrystal) item->textPriceCrystal->text(pack.price);
        item->Init(pack.count, SpriteRef{}, pack.paymentId, pack.priceDollar, pack.id);
    }
}

void UICrystalPanel::OnShow() {
    UIBasePanel::OnShow();
    Init();
    if (UIBackPanelPre* dimmer = UIBackPanelPre::current()) dimmer->Show();
    Analitics::SendEvent("OpenShop", {{"lvl", GameSave::inst ? GameSave::inst->currentLevel() : 0}});
    // A failure while refreshing prices is logged and goes no further, so the list is still
    // scrolled to its top.
    try {
        for (const auto& child : contant->children()) {
            if (child->isDestroying()) continue;  // the old rows go at the end of the frame
            if (auto* item = child->GetComponent<UICrystalItem>()) item->RefreshLoc();
        }
    } catch (const std::exception& error) {
        Log::Error("UICrystalPanel.OnShow: {}", error.what());
    }
    if (scroll) scroll->verticalNormalizedPosition(kListTop);
}

void UICrystalPanel::OnHide() {
    UIBasePanel::OnHide();
    if (UIBackPanelPre* dimmer = UIBackPanelPre::current()) dimmer->Hide();
}

void UICrystalPanel::PlayBayCrystalsSfx() {
    GameSounds::BayCrystals();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UICrystalPanel, "UICrystalPanel")
TARTLET_COMPONENT_NAMED(tartlet::UICrystalItem, "UICrystalItem")
