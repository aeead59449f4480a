// The booster purchase panel: a purchase takes the price once, adds a pack of three and closes;
// presses while it closes charge nothing more; too few coins open the shop in front and spend
// nothing.
#include "../../engine/EngineFixture.h"

#include "board/boosters/UIPowerUpBuyPanel.h"
#include "core/save/GameSave.h"
#include "match3/boosters/ItemManager.h"

namespace tartlet {
namespace {

class PowerUpBuyPanelTest : public testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene("Level",
                  "objects:\n"
                  "  - {name: Save, GameSave: {}}\n"
                  "  - {name: Items, ItemManager: {itemsData: [{name: Super, type: Super, price: 100}]}}\n"
                  "  - {name: PowerUpBuyPanel, UIPowerUpBuyPanel: {}}\n"
                  "  - {name: UICrystalPanel, UIBasePanel: {}}\n");
        panel_ = Find("PowerUpBuyPanel")->GetComponent<UIPowerUpBuyPanel>();
        shop_ = Find("UICrystalPanel")->GetComponent<UIBasePanel>();
        ASSERT_TRUE(panel_ && shop_ && GameSave::inst && ItemManager::inst);
        shop_->Hide();  // both panels publish themselves and hide, as in the level scene
        panel_->Hide();
        Frames(1);
        ItemManager::ReplaseItem(ItemType::Super, 0);
        ItemManager::inst->SelectItemData(ItemType::Super);
    }

    UIPowerUpBuyPanel* panel_ = nullptr;
    UIBasePanel* shop_ = nullptr;
};

TEST_F(PowerUpBuyPanelTest, APurchaseChargesOnceHoweverOftenItIsPressed) {
    GameSave::inst->numMoney(350);
    panel_->Show();
    Frames(2);
    ASSERT_TRUE(panel_->visible());
    panel_->OnClickBuyBtn();
    panel_->OnClickBuyBtn();  // the second tap of a double tap, while it hides
    Frames(2);
    panel_->OnClickBuyBtn();
    EXPECT_EQ(GameSave::inst->numMoney(), 250);
    EXPECT_EQ(ItemManager::GetCount(ItemType::Super), UIPowerUpBuyPanel::kPack);
    EXPECT_FALSE(panel_->visible());
    EXPECT_FALSE(shop_->visible());
}

TEST_F(PowerUpBuyPanelTest, TooFewCoinsOpenTheShopAndSpendNothing) {
    GameSave::inst->numMoney(99);
    panel_->Show();
    Frames(2);
    panel_->OnClickBuyBtn();
    Frames(2);
    EXPECT_EQ(GameSave::inst->numMoney(), 99);
    EXPECT_EQ(ItemManager::GetCount(ItemType::Super), 0);
    EXPECT_TRUE(shop_->visible());
    EXPECT_EQ(UIPowerUpBuyPanel::ShopCategory(ItemType::Super), "boosters_pre_level");
    EXPECT_EQ(UIPowerUpBuyPanel::ShopCategory(ItemType::Broom), "booster_on_level");
}

}  // namespace
}  // namespace tartlet
