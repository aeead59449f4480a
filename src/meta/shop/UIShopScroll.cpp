/*
 * Fills the shop row with cards and moves it. Enabling a page runs Rebuild, which clears the
 * content, instantiates a card for each item of the page's type, gives the card its own copy of
 * the item and hands the ScrollView to both arrows. The card draws itself from that copy when it
 * starts and passes the copy to the buy panel on a click. The arrows poll each frame and write the
 * same scroll position that Rebuild sets to reach a new item. An arrow without a ScrollView keeps
 * its button disabled.
 */
#include "meta/shop/UIShopScroll.h"

#include "core/bundles/SpriteCollection.h"
#include "core/sound/Sounds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/shop/UIMapShop.h"
#include "meta/tutorial/TutorialMan.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace tartlet {
namespace {

// The row of the shipped card layout: where scrolling starts and the margin at the row's end.
constexpr float kScrollFrom = 1555;
constexpr float kRowEnd = 295;
// Applied to models in the buy panel only; cards and the mind dialog keep the scale the model is
// instantiated with.
constexpr float kModelScale = 1.3f;

// Without a SpriteCollection instance the name itself becomes the reference, so ShowPicture need
// not ask whether the collection exists.
SpriteRef CollectionSprite(const std::string& name) {
    return SpriteCollection::inst ? SpriteCollection::inst->GetSprite(name) : SpriteRef::Named(name);
}

}  // namespace

// The order of the checks is the rule: iconName wins over Icon, and Icon over the model. An item
// with none of the three still has its empty Icon assigned, so the sprite of an earlier item does
// not linger.
void ShowPicture(Image& image, const ShopItemData& item, PictureUse use) {
    if (use == PictureUse::BuyPanel) {
        // The model of the item shown before.
        const auto& children = image.object().children();
        if (!children.empty()) image.engine().Destroy(children.front().get());
    }
    if (!item.iconName.empty()) {
        image.sprite(CollectionSprite(item.iconName));
        image.enabled(true);
        return;
    }
    if (item.Icon || item.model.empty()) {
        image.sprite(item.Icon);
        image.enabled(true);
        return;
    }
    // Only a card swaps a locked item's model for a flat icon; the buy panel and the mind dialog
    // go on to instantiate the model.
    if (use == PictureUse::Card && !item.unlocked()) {
        image.sprite(CollectionSprite("icon_" + item.name));
        return;
    }
    // Switches off the Image component, not its object, because the model is instantiated as a
    // child of that object.
    image.enabled(false);
    Object* model = image.engine().Instantiate(item.model, &image.object());
    if (!model) return;
    if (use == PictureUse::BuyPanel) model->localScale(glm::vec3(kModelScale));
    // The buy panel leaves the animator as the model brings it. In the mind dialog a locked item's
    // model has its animator off.
    if (Animator* animator = model->GetComponent<Animator>()) {
        if (use == PictureUse::Card) animator->enabled(true);
        if (use == PictureUse::MindDialog) animator->enabled(item.unlocked());
    }
    // The model's world renderers sit below the card, so the row viewport's RectMask clips them
    // like the card's own images: nothing of a model shows outside the row.
}

// Gives the card's share of the scrollable span. With a width of 3850 the span is 3850 - 1555 -
// 295 = 2000: a card at 2555 gives 1000 / 2000 = 0.5, one at 3555 gives 1, and one left of 1555
// gives 0 through the max.
std::optional<float> ScrollToCard(float x, float width) {
    float span = width - kScrollFrom - kRowEnd;
    // A row up to 1850 wide leaves nothing to scroll: the formula's divisor is zero or negative.
    if (span <= 0) return std::nullopt;
    return (std::max(kScrollFrom, x) - kScrollFrom) / span;
}

// ---- arrows

void UIButtonScroll::Describe(Schema<UIButtonScroll>& schema) {
    schema.Field("Speed", &UIButtonScroll::Speed);
    schema.Field("scroll", &UIButtonScroll::scroll);
    schema.Operation("SetPressed", &UIButtonScroll::SetPressed);
}

void UIButtonScroll::OnStarted() {
    button_ = object().GetComponent<Button>();
}

// Moves the row while Pressed holds, then sets the button from the position just written. With
// Speed 0.1 and a frame of 0.02 s the step is 0.002, so the full row takes ten seconds. At the end
// of the row the button stops being interactable and the next frame drops Pressed, so the arrow
// needs a new press to move again.
void UIButtonScroll::OnFrame() {
    if (!scroll) {
        if (button_) button_->interactable(false);
        return;
    }
    glm::vec2 position = scroll->normalizedPosition();
    if (Pressed && button_ && button_->interactable()) {
        position.x = std::clamp(position.x + Speed * engine().time().deltaTime, 0.0f, 1.0f);
        scroll->normalizedPosition(position);
    } else {
        Pressed = false;
    }
    // The strict comparisons work at the ends because the clamp above yields exactly 0 or 1 there.
    if (button_) button_->interactable(Speed < 0 ? position.x > 0 : position.x < 1);
}

// ---- cards

void UIShopItem::Describe(Schema<UIShopItem>& schema) {
    schema.Field("icon", &UIShopItem::icon);
    schema.Field("costText", &UIShopItem::costText);
    schema.Field("levelText", &UIShopItem::levelText);
    schema.Field("activeState", &UIShopItem::activeState);
    schema.Field("deactiveState", &UIShopItem::deactiveState);
    schema.Field("notification", &UIShopItem::notification);
    schema.Field("ownedState", &UIShopItem::ownedState);
    schema.Operation("OnClick", &UIShopItem::OnClick);
}

// Runs from OnStarted and reads itemData alone, so a later change to itemData shows only after
// another call.
void UIShopItem::Fill() {
    if (icon) ShowPicture(*icon, itemData, PictureUse::Card);
    if (costText) costText->text(std::to_string(itemData.cost));
    if (levelText) {
        const Terms* terms = engine().Service<Terms>();
        auto pattern = terms ? terms->Find("UnlockLevel") : std::nullopt;
        // The text shows level + 1: a stored 4 reads "Unlock at level 5" with the fallback
        // pattern.
        levelText->text(Format(pattern ? *pattern : std::string(kUnlockFallback), itemData.level + 1));
    }
    bool unlocked = itemData.unlocked();
    if (activeState) activeState->SetActive(unlocked);
    if (deactiveState) deactiveState->SetActive(!unlocked);
    if (notification) notification->SetActive(itemData.isNew(engine().Service<Preferences>()));
    if (ownedState) ownedState->SetActive(itemData.bought());
}

void UIShopItem::OnClick() {
    if (UIMapShop::inst) UIMapShop::inst->ShowItem(itemData);
    if (Sounds* sounds = Sounds::inst()) sounds->ButtonClick();
    Preferences* prefs = engine().Service<Preferences>();
    itemData.Old(prefs);
    // Asks isNew again after Old instead of just hiding the mark, so the mark follows what the
    // preferences now say.
    if (notification) notification->SetActive(itemData.isNew(prefs));
}

// ---- tab pages

void UIShopScroll::Describe(Schema<UIShopScroll>& schema) {
    schema.Field("left", &UIShopScroll::left);
    schema.Field("right", &UIShopScroll::right);
    schema.Field("content", &UIShopScroll::content).Required();
    schema.Field("Template", &UIShopScroll::Template).Required();
    schema.Field("itemType", &UIShopScroll::itemType);
}

// scroll is not among the described fields; it is looked up here, and stays null when the page has
// no ScrollView.
void UIShopScroll::OnCreated() {
    for (const auto& child : content->object().children()) engine().Destroy(child.get());
    scroll = object().GetComponentInChildren<ScrollView>(true);
}

void UIShopScroll::OnEnabled() {
    Rebuild();
}

// The old cards go first, so without a database the row ends up empty. Without a ScrollView the
// cards are still built, but the arrows and the position are left alone.
void UIShopScroll::Rebuild() {
    for (const auto& child : content->object().children()) engine().Destroy(child.get());
    if (!ShopDataBase::inst) return;
    std::vector<ShopItemData> items = ShopDataBase::inst->GetItems(itemType);
    std::vector<Object*> cards;
    for (ShopItemData& item : items) {
        Object* card = engine().Instantiate(Template, &content->object());
        // Pushed even when null, so that cards[i] keeps matching items[i] in the last loop.
        cards.push_back(card);
        // Set before the item is copied into the view, so the card's own copy carries it too.
        item.trans = card;
        ShopDataBase::inst->SetCard(item.name, card);
        if (auto* view = card ? card->GetComponent<UIShopItem>() : nullptr) view->itemData = item;
    }
    if (scroll && left && right) {
        left->scroll = scroll;
        right->scroll = scroll;
    }
    if (!scroll) return;
    // The row scrolls sideways, but holds still while a tutorial step points into it.
    scroll->enabled(!(TutorialMan::inst && TutorialMan::inst->isShowStep()));
    const Preferences* prefs = engine().Service<Preferences>();
    float width = content->size().x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].isNew(prefs) || !cards[i]) continue;
        Rect* rect = cards[i]->GetComponent<Rect>();
        if (!rect) continue;
        if (auto position = ScrollToCard(rect->anchoredPosition().x, width)) {
            // Each new item overwrites the position set for the one before, so the last one
            // decides. The vertical part is passed through unchanged.
            scroll->normalizedPosition({*position, scroll->normalizedPosition().y});
        }
    }
}

// ---- mind dialog

void UIMindDialog::Describe(Schema<UIMindDialog>& schema) {
    schema.Field("icon", &UIMindDialog::icon);
}

// The dialog works on its own copy, so the caller's data need not outlive the call.
void UIMindDialog::SetData(const ShopItemData& data) {
    itemData = data;
    if (icon) ShowPicture(*icon, itemData, PictureUse::MindDialog);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIShopScroll, "UIShopScroll")
TARTLET_COMPONENT_NAMED(tartlet::UIShopItem, "UIShopItem")
TARTLET_COMPONENT_NAMED(tartlet::UIButtonScroll, "UIButtonScroll")
TARTLET_COMPONENT_NAMED(tartlet::UIMindDialog, "UIMindDialog")
