#pragma once
// The booster purchase panel of the level scene: a pack of three of the booster whose catalogue
// entry the toggle selected (ItemManager::selectItemData), for coins. The start panel's and the
// booster bar's toggles open it when the player has none left; it pauses the level while it is
// open. Buying spends the coins, adds three boosters, raises the level's counter of the kind,
// reports the purchase and hides the panel; without enough coins the currency shop opens in
// front of it, and the level stays paused behind the shop.
//
// One press per showing: a press while the panel hides, or a second press before it has hidden,
// does nothing, so a quick double tap never charges twice.

#include "core/panels/UIBasePanel.h"
#include "match3/boosters/ItemManager.h"

#include <optional>
#include <string>

namespace tartlet {
class Image;
class Text;
}  // namespace tartlet

class UIPowerUpBuyPanel : public tartlet::UIBasePanel {
public:
    /// Boosters in one pack.
    static constexpr int kPack = 3;
    /// The panel the shop opens as, found by name.
    static constexpr const char* kShopPanel = "UICrystalPanel";

    static void Describe(tartlet::Schema<UIPowerUpBuyPanel>& schema);

    void OnClickBuyBtn();
    /// The shop's category of a booster: the bar's own boosters, or the pre-level ones.
    static std::string ShopCategory(ItemType type);

    tartlet::Ref<tartlet::Text> textCost;
    tartlet::Ref<tartlet::Text> textName;
    tartlet::Ref<tartlet::Text> textDesc;
    tartlet::Ref<tartlet::Image> icon;
    std::optional<ItemManager::ItemData> itemData;

protected:
    /// Active at load so that it publishes itself; it hides unless something showed it already.
    void OnStarted() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// The term's text in the current language, or the fallback.
    std::string Translate(const std::string& term, const std::string& fallback) const;
    void CountPurchase(ItemType type) const;

    bool disableBtn = false;   // pressed once this showing
    bool behindShop_ = false;  // hidden by the shop in front: the level stays paused
};
