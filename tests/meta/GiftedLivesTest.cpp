#include "MetaFixture.h"
#include "meta/friends/UILifesPanel.h"

namespace tartlet::testing {
namespace {

using GiftedLives = MetaTest;

TEST_F(GiftedLives, ARowTakesItsOwnEntryOnceAndLeavesOneThatMoved) {
    GameSave& save = Start(
        "  - name: Page\n    UILifesPanel: {lifePref: meta/friends/LifeRow, lifeContext: Rows}\n"
        "    children: [{name: Rows}]\n");
    save.numLife(3);
    save.SetDataStr("Lifes", R"({"lifes":[{"player":"7","playerName":"Mia"},{"player":"9","playerName":"Leo"}]})");
    auto* page = Find("Page")->GetComponent<UILifesPanel>();
    page->Rebuild();
    ASSERT_EQ(page->rows(), 2);
    auto* mia = Find("Page/Rows/Life0")->GetComponent<UILivesPanelItem>();
    auto* leo = Find("Page/Rows/Life1")->GetComponent<UILivesPanelItem>();
    // Another page took Mia's life meanwhile: Leo's entry moved to index 0.
    save.SetDataStr("Lifes", R"({"lifes":[{"player":"9","playerName":"Leo"}]})");
    leo->Use();
    EXPECT_EQ(save.numLife(), 3) << "a row whose entry moved takes nothing";
    Frames(1);
    mia = Find("Page/Rows/Life0")->GetComponent<UILivesPanelItem>();
    ASSERT_TRUE(mia);
    mia->Use();
    EXPECT_EQ(save.numLife(), 4);
    EXPECT_EQ(save.GetDataStr("Lifes", "{}"), R"({"lifes":[]})");
    EXPECT_EQ(page->rows(), 0);
}

}  // namespace
}  // namespace tartlet::testing
