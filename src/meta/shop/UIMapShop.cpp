/*
 * Runs the map shop from the choice of a card to the purchase. UIMapShop::ShowItem swaps the tab
 * pages for the buy panel, which keeps a copy of the item; OnBuyClick works from that copy, spends
 * the coins, records the purchase and announces it. The static TEMP_itemData carries the same item
 * to the buy button, which picks its label when enabled. The flag canBuy_ ties the steps together:
 * it is set when an item is shown and checked before coins are spent.
 */
#include "meta/shop/UIMapShop.h"

#include "core/save/GameSave.h"
#include "core/startup/GameEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/map/UIMainPanel.h"
#include "meta/map/UIMap.h"
#include "meta/shop/UIShopScroll.h"
#include "meta/tutorial/TutorialMan.h"

namespace tartlet {
namespace {

constexpr const char* kBeautyFallback = "+{0} to City Beauty";

// Callers pass the term itself as the fallback, so an untranslated item shows its key and not an
// empty field.
std::string TermOr(const Terms* terms, const std::string& term, const std::string& fallback) {
    if (auto found = terms ? terms->Find(term) : std::nullopt) return *found;
    return fallback;
}

}  // namespace

// ---- the buy panel

void UIBuyPanel::Describe(Schema<UIBuyPanel>& schema) {
    DescribeBase(schema);
    schema.Field("textName", &UIBuyPanel::textName);
    schema.Field("textDesc", &UIBuyPanel::textDesc);
    schema.Field("textCost", &UIBuyPanel::textCost);
    schema.Field("textBeauty", &UIBuyPanel::textBeauty);
    schema.Field("textNameAnimal", &UIBuyPanel::textNameAnimal);
    schema.Field("icon", &UIBuyPanel::icon);
    schema.Field("owned", &UIBuyPanel::owned);
    schema.Operation("Close", &UIBuyPanel::Close);
}

void UIBuyPanel::ShowItem(const ShopItemData& item) {
    // Both copies must be in place before Show: OnShow reads the first, and the buy button's
    // OnEnabled reads the second.
    itemData = item;
    TEMP_itemData = item;
    Show();
}

void UIBuyPanel::OnShow() {
    UIBasePanel::OnShow();
    if (!itemData) return;
    const ShopItemData& item = *itemData;
    const Terms* terms = engine().Service<Terms>();
    if (textName) textName->text(TermOr(terms, item.name, item.name));
    if (textDesc) textDesc->text(TermOr(terms, item.description, item.description));
    if (textCost) textCost->text(std::to_string(item.cost));
    if (textBeauty) {
        auto beauty = terms ? terms->Find("CityBeauty") : std::nullopt;
        // The translated term brings its own placeholder and gets only the plus sign in front. For
        // a beauty of 15 the fallback reads "+15 to City Beauty".
        textBeauty->text(Format(beauty ? "+" + *beauty : std::string(kBeautyFallback), item.beauty));
    }
    if (textNameAnimal) {
        bool animal = item.type == ShopItemType::Animal;
        textNameAnimal->text("");
        // The parent is switched, not just the field, so whatever surrounds the name entry
        // disappears with it for items that are not animals.
        if (Object* parent = textNameAnimal->object().parent()) parent->SetActive(animal);
        // An animal named "Cow" gets the text of the term "CowName" as its suggested name, or
        // "CowName" itself when there is no such term.
        if (animal) textNameAnimal->text(TermOr(terms, item.name + "Name", item.name + "Name"));
    }
    if (icon) ShowPicture(*icon, item, PictureUse::BuyPanel);
    if (owned) owned->SetActive(item.bought());
}

// ---- the shop

void UIMapShop::Describe(Schema<UIMapShop>& schema) {
    DescribeBase(schema);
    schema.Field("firstTap", &UIMapShop::firstTap);
    schema.Field("buyPanel", &UIMapShop::buyPanel);
    schema.Field("taps", &UIMapShop::taps);
    schema.Operation("CloseItem", &UIMapShop::CloseItem);
    schema.Operation("OnOpenTap", &UIMapShop::OnOpenTap);
    schema.Operation("OnBuyClick", &UIMapShop::OnBuyClick);
}

void UIMapShop::OnCreated() {
    UIBasePanel::OnCreated();
    inst = this;
}

void UIMapShop::OnDestroyed() {
    UIBasePanel::OnDestroyed();
    // If another shop has registered itself since, its reference has to stay.
    if (inst.get() == this) inst.reset();
}

void UIMapShop::OnStarted() {
    if (!firstTap) return;
    // Switching off first makes the next call a real change even if the toggle already stood on,
    // so its listeners run and the first tab opens.
    firstTap->isOn(false);
    firstTap->isOn(true);
}

void UIMapShop::ShowItem(const ShopItemData& item) {
    if (taps) taps->Hide();
    // An item already bought can still be viewed, but its buy button does nothing.
    canBuy_ = !item.bought();
    if (buyPanel) buyPanel->ShowItem(item);
    if (TutorialMan::inst) TutorialMan::inst->Notify(TutorialEvent::SelectShopItem);
}

void UIMapShop::CloseItem() {
    if (buyPanel) buyPanel->Hide();
    if (taps) taps->Show();
}

void UIMapShop::OnOpenTap() {
    if (TutorialMan::inst) TutorialMan::inst->Notify(TutorialEvent::OpenShopTap);
}

void UIMapShop::OnBuyClick() {
    if (!buyPanel || !buyPanel->itemData || !canBuy_) return;
    // A copy, so the purchase does not depend on the panel's own item while panels close and
    // listeners run.
    const ShopItemData item = *buyPanel->itemData;
    // The spending is the test itself: when it fails nothing is recorded, and the shop makes way
    // for the no-money panel.
    if (!GameSave::inst || !GameSave::inst->TrySpendMoney(item.cost)) {
        Hide();
        if (UIMap::current && UIMap::current->noMoneyPanel) UIMap::current->noMoneyPanel->ShowQueue();
        return;
    }
    canBuy_ = false;
    // Must come before BuySuccess: ShopItemSpot::Refresh answers that event by reading this record
    // and would otherwise keep the picture hidden.
    ShopDataBase::MarkBought(item.name);
    // Brings the tab pages back before the shop hides, so that the next opening starts with them
    // and not with the buy panel.
    CloseItem();
    GameEvents::BuySuccess({item.cost, std::string(EnumName(item.type))});
    Hide();
}

// Runs however the shop closes, so the main panel's shop notification is refreshed after a
// purchase and after a mere visit alike.
void UIMapShop::OnHide() {
    UIBasePanel::OnHide();
    if (UIMap::current && UIMap::current->mainPanel) {
        UIMap::current->mainPanel->ResetShopNotification();
        UIMap::current->mainPanel->ShopNotificationCalc();
    }
}

// ---- the buy button

void UIShopBuyBtn::Describe(Schema<UIShopBuyBtn>& schema) {
    schema.Field("textAnimal", &UIShopBuyBtn::textAnimal);
    schema.Field("textBuilding", &UIShopBuyBtn::textBuilding);
}

// The label is chosen only on enabling, from the item shown last. Before a first item was shown,
// both labels stay as they are.
void UIShopBuyBtn::OnEnabled() {
    if (!UIBuyPanel::TEMP_itemData) return;
    bool animal = UIBuyPanel::TEMP_itemData->type == ShopItemType::Animal;
    if (textAnimal) textAnimal->SetActive(animal);
    if (textBuilding) textBuilding->SetActive(!animal);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIMapShop, "UIMapShop")
TARTLET_COMPONENT_NAMED(tartlet::UIBuyPanel, "UIBuyPanel")
TARTLET_COMPONENT_NAMED(tartlet::UIShopBuyBtn, "UIShopBuyBtn")
