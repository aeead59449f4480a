/*
 * Checks the two shops that sell gems and coins on one scene text, with the animation system
 * running for their show and hide clips. A coin row spends gem-shop currency nowhere: it charges
 * and pays the same coin balance, and sends a player who is short to the gem shop.
 */
#include "PanelFixture.h"
#include "engine/core/Object.h"
#include "meta/currency/UICrystalPanel.h"
#include "meta/currency/UIMoneyPanel.h"

namespace tartlet::testing {
namespace {

using Currency = PanelTest;

constexpr const char* kShops =
    "      - {use: meta/currency/CrystalShop, name: Gems}\n"
    "      - {use: meta/currency/CoinShop, name: Coins, active: true}\n";

TEST_F(Currency, ThePremiumShopTakesTheBalancePacksAndRebuildsItsRowsAtEachShow) {
    StartPanels("      - use: core/GameData\n" + std::string(kShops));
    UICrystalPanel* shop = UICrystalPanel::current.get();
    ASSERT_TRUE(shop);
    // Four balance packs over five scene entries: the fifth keeps its own values.
    ASSERT_EQ(shop->items.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shop->items[i].id, i);
    EXPECT_EQ(shop->items[4].count, 1200);
    // The second round tells a rebuild from an append: rows left over from the first show would
    // make ten. The second after Hide gives the hide clip time to end.
    for (int round = 0; round < 2; ++round) {
        shop->Show();
        Frames(2);
        EXPECT_EQ(shop->contant->children().size(), 5u) << round;
        shop->Hide();
        Seconds(1);
    }
    auto* first = shop->contant->children().front()->GetComponent<UICrystalItem>();
    EXPECT_EQ(first->count, 40);
}

TEST_F(Currency, ACoinRowPaysInCoinsOrOpensThePremiumShopWhenShort) {
    GameSave& save = StartPanels(kShops);
    Frames(2);
    Object* list = Find("App/Coins/Body/List/Content");
    ASSERT_EQ(list->children().size(), 2u);
    auto* row = list->children().front()->GetComponent<UIMoneyItem>();
    EXPECT_EQ(row->crystal, 300);
    save.numMoney(1000);
    row->OnClick();
    // The price of 300 leaves 700 of the 1000 coins, and the row's 400 come on top.
    EXPECT_EQ(save.numMoney(), 700 + 400);

    // 200 coins are below the price of 300, so the balance must stay as it is and source_id must
    // tell why the gem shop opened.
    save.numMoney(200);
    row->OnClick();
    Frames(2);
    EXPECT_EQ(save.numMoney(), 200);
    EXPECT_EQ(UICrystalPanel::current->source_id, "no_money_item");
    EXPECT_TRUE(UICrystalPanel::current->visible());
}

}  // namespace
}  // namespace tartlet::testing
