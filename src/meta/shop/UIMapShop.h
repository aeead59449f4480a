#pragma once
// The map shop panel: one tab page per item type (UIShopScroll rows of UIShopItem cards) and a buy
// panel. A card swaps the tab pages for the buy panel; its buy button spends the coins once per
// shown item (a second tap during the hide clip charges nothing), records the item and closes the
// shop; short of coins the shop closes and the no-money panel queues. A bought item is not sold again.

#include "core/panels/UIBasePanel.h"
#include "meta/shop/ShopDataBase.h"

#include <optional>

namespace tartlet {

class Image;
class InputField;
class Object;
class Text;
class Toggle;

class UIBuyPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIBuyPanel>& schema);
    /// The item most recently shown by any buy panel.
    static inline std::optional<ShopItemData> TEMP_itemData;

    void ShowItem(const ShopItemData& item);
    void Close() { Hide(); }

    std::optional<ShopItemData> itemData;
    Ref<Text> textName, textDesc, textCost, textBeauty;
    Ref<InputField> textNameAnimal;
    Ref<Image> icon;
    /// Shown over the buy button once the item is bought.
    Ref<Object> owned;

protected:
    void OnShow() override;
};

class UIMapShop : public UIBasePanel {
public:
    static void Describe(Schema<UIMapShop>& schema);
    static inline Ref<UIMapShop> inst;

    void ShowItem(const ShopItemData& item);
    void CloseItem();
    void OnOpenTap();
    void OnBuyClick();

    Ref<Toggle> firstTap;
    Ref<UIBuyPanel> buyPanel;
    Ref<UIBasePanel> taps;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnStarted() override;
    void OnHide() override;

private:
    /// Cleared by each purchase, set by each shown item: one purchase per showing.
    bool canBuy_ = false;
};

/// The buy button's two labels: one for animals, one for everything else.
class UIShopBuyBtn : public Component {
public:
    static void Describe(Schema<UIShopBuyBtn>& schema);
    Ref<Object> textAnimal, textBuilding;

protected:
    void OnEnabled() override;
};

}  // namespace tartlet
