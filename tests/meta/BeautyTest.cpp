// City beauty: the level ladder, and the shop's meter filling after a purchase.
#include "PanelFixture.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/beauty/BeautyCloud.h"
#include "meta/beauty/BeautyController.h"
#include "meta/beauty/UIBeautyPanel.h"
#include "meta/beauty/UIPopupBeautyCloudPanel.h"
#include "meta/shop/ShopDataBase.h"
#include "meta/shop/UIMapShop.h"

namespace tartlet::testing {
namespace {

using Beauty = PanelTest;

TEST(BeautyLevels, PointsClimbTheLadderUpToTheCap) {
    BeautyController ladder;
    EXPECT_EQ(ladder.GetBeautyLevel(500), 1);  // no ladder: always level 1
    // Entry n - 1 holds the points at which level n begins, so 10 opens level 2 and 30 opens level
    // 3. The entry 60 lies past the cap set by maxLevel, so 90 points still give level 3.
    ladder.levelsPoint = {0, 10, 30, 60};
    ladder.maxLevel = 3;
    struct Row {
        int points, level;
        float progress;
    };
    // Progress is the share of the way between two entries: 20 points give (20 - 10) / (30 - 10) =
    // 0.5. At the cap it stays at 1, and points below zero count as the start of level 1.
    for (Row row : {Row{0, 1, 0.0f}, Row{5, 1, 0.5f}, Row{10, 2, 0.0f}, Row{20, 2, 0.5f}, Row{30, 3, 1.0f},
                    Row{90, 3, 1.0f}, Row{-4, 1, 0.0f}}) {
        EXPECT_EQ(ladder.GetBeautyLevel(row.points), row.level) << row.points;
        EXPECT_FLOAT_EQ(ladder.LevelProgress(row.points), row.progress) << row.points;
    }
}

TEST_F(Beauty, APurchaseRaisesTheMeterOverOneAndAHalfSeconds) {
    GameSave& save = StartPanels("      - {use: meta/shop/MapShop, name: MapShop, active: true}\n");
    Tweens tweens(*engine_);
    Frames(2);
    ASSERT_TRUE(BeautyController::inst && UIMapShop::inst);
    auto* meter = engine_->FindObjectOfType<UIBeautyPanel>(true);
    ASSERT_TRUE(meter && meter->slider && meter->fxText && meter->levelText);
    EXPECT_FALSE(meter->fxText->object().activeSelf());
    EXPECT_EQ(meter->levelText->text(), "1");

    save.numMoney(1000);
    UIMapShop::inst->ShowItem(*ShopDataBase::inst->GetItem("Clock"));  // 20 points: level 2, half way
    Frames(2);
    UIMapShop::inst->OnBuyClick();
    // The total, the level and the gain text change within OnBuyClick itself, as no frame runs in
    // between; only the slider needs time.
    EXPECT_EQ(BeautyController::CityBeauty(), 20);
    EXPECT_EQ(meter->levelText->text(), "2");
    EXPECT_TRUE(meter->fxText->object().activeSelf());
    EXPECT_EQ(meter->fxText->text(), "+20");
    Seconds(0.75f);
    float midway = meter->slider->value();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);  // eased in: slower at first
    // 0.75 s and 1.5 s together are past the length of the fill, so the slider has to stand on its
    // end value and the gain text has to be hidden again.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(meter->slider->value(), 0.5f);
    EXPECT_FALSE(meter->fxText->object().activeSelf());
}

TEST_F(Beauty, TheCloudFillsItsMessageAndWaitsForDialogs) {
    StartPanels("");  // without texts
    // With no Terms service the message comes from a built-in sentence; once Terms is registered,
    // the same three numbers fill its text instead.
    EXPECT_EQ(UIPopupBeautyCloudPanel::Message(*engine_, 2, 40, 3),
              "Area 2 will open when the city reaches 40 and beauty you get to the 3 level.");
    engine_->SetService<Terms>(&terms_);
    EXPECT_EQ(UIPopupBeautyCloudPanel::Message(*engine_, 2, 40, 3),
              "Area 2 opens when the kitchen has 40 cosiness and you reach cosiness level 3.");
    EXPECT_EQ(UIPopupBeautyCloudPanel::inst(*engine_), nullptr);  // this scene places none
}

// The cloud of the home map covers its corner until the bought items reach its points; a tap
// says what it needs, and the purchase that reaches them lifts it at once.
TEST_F(Beauty, ACloudLiftsWhenPurchasesReachItsPoints) {
    GameSave& save = StartPanels(
        "      - {use: meta/shop/MapShop, name: MapShop, active: true}\n"
        "      - {use: meta/beauty/BeautyCloud, name: Cloud}\n"
        "      - {use: meta/beauty/BeautyCloudPanel, name: CloudPanel}\n");
    engine_->SetService<Terms>(&terms_);
    Frames(2);
    auto* cloud = Find("App/Cloud")->GetComponent<BeautyCloud>();
    ASSERT_TRUE(cloud->locked());
    EXPECT_TRUE(cloud->cloud->activeSelf());
    cloud->OnClick();
    Frames(2);
    auto* panel = UIPopupBeautyCloudPanel::inst(*engine_);
    ASSERT_TRUE(panel && panel->visible());
    EXPECT_EQ(panel->text->text(), "Area 1 opens when the kitchen has 30 cosiness and you reach cosiness level 3.");
    // The last check reads this same panel, so it has to be closed before the cloud is tapped
    // again.
    panel->Hide();
    Frames(30);

    save.numMoney(1000);
    // The message asks for 30 points and Clock brings 20, so the lift also relies on Plant
    // bringing at least 10.
    for (const char* item : {"Plant", "Clock"}) {
        UIMapShop::inst->ShowItem(*ShopDataBase::inst->GetItem(item));
        Frames(2);
        UIMapShop::inst->OnBuyClick();
        Frames(30);
    }
    EXPECT_FALSE(cloud->locked());
    EXPECT_FALSE(cloud->cloud->activeSelf());
    // The handler is called directly, so it runs although the cloud's picture is inactive; its own
    // look at the lock has to keep the panel closed.
    cloud->OnClick();
    Frames(2);
    EXPECT_FALSE(panel->visible()) << "an open area says nothing";
}

}  // namespace
}  // namespace tartlet::testing
