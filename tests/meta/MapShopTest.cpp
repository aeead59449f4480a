/*
 * Checks the map shop from its item list to the drawn picture. The database supplies items by type
 * and name, the shop shows one and sells it against the coins in the save, and a bought item is
 * remembered under its own key. The scroll position is tested as plain arithmetic, and the picture
 * by drawing a real frame and looking through what came out.
 */
#include "PanelFixture.h"
#include "engine/core/Object.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "meta/shop/ShopDataBase.h"
#include "meta/shop/UIMapShop.h"
#include "meta/shop/UIShopScroll.h"

namespace tartlet::testing {
namespace {

using MapShop = PanelTest;

constexpr const char* kShop = "      - {use: meta/shop/MapShop, name: MapShop, active: true}\n";

TEST(MapShopRow, ScrollsToANewCardOnlyInARowWiderThanTheLayoutsMargins) {
    EXPECT_FALSE(ScrollToCard(2000, 1850));  // the divisor would be zero
    EXPECT_FALSE(ScrollToCard(2000, 900));
    // The row has 2850 - 1850 = 1000 to scroll. A card near the start gives 0 and one at 2055
    // gives the middle. The result is empty when there is nothing to scroll, so it is dereferenced
    // only in these two cases.
    EXPECT_FLOAT_EQ(*ScrollToCard(100, 2850), 0);
    EXPECT_FLOAT_EQ(*ScrollToCard(2055, 2850), 0.5f);
}

TEST_F(MapShop, ItemsComeByLevelAndATapDuringTheHideChargesOnce) {
    GameSave& save = StartPanels(kShop);
    ASSERT_TRUE(ShopDataBase::inst && UIMapShop::inst);
    std::vector<int> levels;
    for (const auto& item : ShopDataBase::inst->GetItems(ShopItemType::Decor)) levels.push_back(item.level);
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    EXPECT_TRUE(ShopDataBase::inst->GetItems(ShopItemType::Animal).empty());

    // A balance equal to the price is enough to buy.
    save.numMoney(150);  // exactly the plant's price
    const ShopItemData plant = *ShopDataBase::inst->GetItem("Plant");
    UIMapShop::inst->ShowItem(plant);
    Frames(2);
    UIMapShop::inst->OnBuyClick();
    UIMapShop::inst->OnBuyClick();  // a second tap during the hide clip
    EXPECT_EQ(save.numMoney(), 0);
    // The key is "Shop" followed by the item's name.
    EXPECT_TRUE(ShopDataBase::IsBought("ShopPlant"));

    // Shown again, a bought item is not sold twice.
    save.numMoney(500);
    // 500 coins would pay for the plant again, so only the bought mark can stop this sale.
    UIMapShop::inst->ShowItem(plant);
    UIMapShop::inst->OnBuyClick();
    EXPECT_EQ(save.numMoney(), 500);
}

// An item without a picture shows its model, whose world renderers the row's mask clips.
TEST_F(MapShop, AModelPictureIsClippedByTheRowsMask) {
    StartPanels(
        "      - {name: Camera, Camera: {}}\n"
        "      - name: Row\n        Rect: {size: [400, 300]}\n        RectMask: {}\n"
        "        children: [{name: Card, Rect: {size: [200, 200]}, Image: {}}]\n");
    Graphics graphics(*engine_);
    engine_->AddSystem(&graphics);
    ShopItemData item;
    // The picture is left unset, which sends ShowPicture to the model.
    item.name = "Tree";
    item.model = "board/DownArrow";
    ShowPicture(*Find("App/Row/Card")->GetComponent<Image>(), item, PictureUse::BuyPanel);
    DrawList list;
    engine_->Draw(list);
    const auto& drawn = graphics.FrontToBack();
    const auto model = std::find_if(drawn.begin(), drawn.end(), [](const Graphics::Item& entry) {
        // Entries may have no drawable, so that is tested before its object's name is read.
        return entry.drawable && entry.drawable->object().name() == "Picture";
    });
    ASSERT_NE(model, drawn.end());
    EXPECT_TRUE(model->clip.enabled);
    // The graphics object is local to the test while the engine belongs to the fixture, so the
    // engine must let go of it first.
    engine_->RemoveSystem(&graphics);
}

}  // namespace
}  // namespace tartlet::testing
