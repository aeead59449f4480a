#pragma once
// A tab page of the map shop: a horizontal row of item cards of one type, rebuilt each time the
// page is enabled and scrolled to the last item marked new; the arrow buttons (UIButtonScroll)
// move it while held. A card shows the item's picture, price and unlock level, the locked or
// unlocked look and the "new" mark; only the unlocked look has the button that opens the buy panel.
// ShowPicture is the one picture rule of cards, the buy panel and the mind dialog.

#include "engine/core/Component.h"
#include "meta/shop/ShopDataBase.h"

#include <optional>
#include <string>

namespace tartlet {

class Button;
class Image;
class Object;
class Rect;
class ScrollView;
class Text;

enum class PictureUse { Card, BuyPanel, MindDialog };

/// Puts the item's picture into `image`: the collection sprite, else the item's sprite, else an
/// instance of its model under the image (a locked card shows "icon_" + name instead).
void ShowPicture(Image& image, const ShopItemData& item, PictureUse use);

/// The normalised horizontal position that brings a card at `x` into view in a row `width` wide;
/// none when the row is too narrow for the shipped layout to scroll.
std::optional<float> ScrollToCard(float x, float width);

class UIButtonScroll : public Component {
public:
    static void Describe(Schema<UIButtonScroll>& schema);
    void SetPressed(bool value) { Pressed = value; }

    float Speed = 0.1f;  // normalised position per second; negative scrolls left
    Ref<ScrollView> scroll;
    bool Pressed = false;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    Ref<Button> button_;
};

class UIShopItem : public Component {
public:
    static void Describe(Schema<UIShopItem>& schema);
    static constexpr const char* kUnlockFallback = "Unlock at level {0}";
    void OnClick();
    void Fill();

    ShopItemData itemData;
    Ref<Image> icon;
    Ref<Text> costText, levelText;
    Ref<Object> activeState, deactiveState, notification;
    /// The bought mark, over the price.
    Ref<Object> ownedState;

protected:
    void OnStarted() override { Fill(); }
};

class UIShopScroll : public Component {
public:
    static void Describe(Schema<UIShopScroll>& schema);

    Ref<UIButtonScroll> left, right;
    Ref<Rect> content;
    /// The card template (a template name).
    std::string Template;
    ShopItemType itemType = ShopItemType::Animal;
    Ref<ScrollView> scroll;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void Rebuild();
};

class UIMindDialog : public Component {
public:
    static void Describe(Schema<UIMindDialog>& schema);
    void SetData(const ShopItemData& data);

    Ref<Image> icon;
    ShopItemData itemData;
};

}  // namespace tartlet
