#pragma once
// The panels of the map that show lives and give them back. The out-of-lives panel (which the
// lives button and a level start without lives open) offers a coin refill, the video and the
// refill offer; the two refill offers sell a full set of lives for coins, and open the shop when
// the coins are short. Every refill first hides its panel, so a second tap during the hide clip
// reaches the same button again: with the lives already full it charges nothing. The free-life
// and free-coins popups pay on each showing.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Text;
class Image;
class Random;
class UIMap;

/// What a coin refill did.
enum class RefillResult { Bought, AlreadyFull, NotEnoughCoins };

/// Spends the refill price and fills the lives, reporting `subCategory`; nothing when full.
RefillResult RefillLives(const std::string& subCategory);
/// The refill price in coins.
int RefillPrice();

class UINoMoreLivesPanel : public UIBasePanel {
public:
    static void Describe(Schema<UINoMoreLivesPanel>& schema);
    void BuyLifeClick();
    void ShowAds();
    void OpenAddLife();

    Ref<Object> adsButton, heart, brokenHeart;
    Ref<Text> title, money;

protected:
    void OnShow() override;
};

class UIGetMoreLivesPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGetMoreLivesPanel>& schema);
    void BuyLifeClick();

    Ref<Text> textPrice;
    /// A cover over the buy button, shown while the lives are full.
    Ref<Image> CloseButton;

protected:
    void OnShow() override;
};

class UIGetMoreLivesExtendPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGetMoreLivesExtendPanel>& schema);
    void BuyLifeClick();
    void GetLifeFreeClick() { Hide(); }

    Ref<Text> textPrice;
    Ref<Image> CloseButton;
    Ref<Object> btnBuy, btnFree;
    /// Covers over the two buttons, shown while the lives are full.
    Ref<Object> btnBuyClose, btnFreeClose;

protected:
    void OnShow() override;
};

class UIGotFreeLifePanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGotFreeLifePanel>& schema);
    Ref<UIMap> mainUI;
    Ref<Image> CloseButton;

protected:
    void OnShow() override;
};

class UIGotRewardPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGotRewardPanel>& schema);
    /// 10 to 40 coins: 30 % of the time any of 10 to 40, else 10 or 20.
    static int DrawCoins(Random& random);

    /// The map whose video offer closes under this panel; the current map when not set.
    Ref<UIMap> mainUI;
    Ref<Image> CloseButton;
    Ref<Text> countText;

protected:
    void OnShow() override;
};

/// A further out-of-lives panel that nothing opens; it only publishes itself.
class UILifesOutPanel : public UIBasePanel {
public:
    static void Describe(Schema<UILifesOutPanel>& schema) { DescribeBase(schema); }
    static inline Ref<UILifesOutPanel> current;

protected:
    void OnCreated() override {
        UIBasePanel::OnCreated();
        current = this;
    }
    void OnDestroyed() override {
        UIBasePanel::OnDestroyed();
        if (current.get() == this) current.reset();
    }
};

}  // namespace tartlet
