/*
 * Covers the small things around the map: building animations, coins, gifts, the comic, the life
 * dial and the labels. The scene tests build just the objects they need, step frames or call the
 * clip-end handlers by hand, and then read the result from statistics, events or the scene. The
 * dial is plain arithmetic and needs no engine.
 */
#include "MetaFixture.h"
#include "core/bundles/BundleLoaders.h"
#include "core/startup/GameEvents.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/Statistic.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"
#include "meta/lives/LivesTexts.h"
#include "meta/map/BuidAnimationManager.h"
#include "meta/map/MapGift.h"
#include "meta/map/UIMainMenu.h"

namespace tartlet::testing {
namespace {

using MapExtras = MetaTest;

// With no statistics object the answer is -1, which cannot be mistaken for a count of zero.
float Collected() {
    return GameStatistic::inst() ? GameStatistic::inst()->GetStatValue("CollectGolden") : -1;
}

TEST_F(MapExtras, OfflineTheBuildingSchedulerWaitsInsteadOfSpinning) {
    // Offline every animation ends at once; the scheduler must still yield, or this never returns.
    Start(
        "  - {name: Buildings, BuidAnimationManager: {}}\n"
        "  - {name: House, SpriteRenderer: {sprite: map/chest}, LoadAssets: {bundleName: house, assetName: house}}\n");
    ASSERT_EQ(BuidAnimationManager::buildList().size(), 1u);
    Seconds(3.5f);
    // An inactive building must leave the list at once, with no frame stepped in between.
    Find("House")->SetActive(false);
    EXPECT_TRUE(BuidAnimationManager::buildList().empty());
}

TEST_F(MapExtras, AMapCoinCountsOnceWhenTappedOrLeftAlone) {
    Start("  - {name: Tapped, MapGold: {}}\n  - {name: Left, MapGold: {}}\n");
    // Counts are compared with this starting value, so the test does not rely on the statistic
    // being zero.
    const float before = Collected();
    Seconds(2);
    PointerData pointer;
    Find("Tapped")->GetComponent<MapGold>()->OnPointerClick(pointer);
    Frames(1);
    EXPECT_EQ(Collected(), before + 1);
    EXPECT_FALSE(Find("Tapped"));
    Seconds(3.2f);  // the left coin goes at 5 s; the tapped one's delayed call must not count again
    EXPECT_EQ(Collected(), before + 2);
    EXPECT_FALSE(Find("Left"));
}

TEST_F(MapExtras, AGiftOpensOnceAndOnlyAfterItsAppearClip) {
    Start(
        "  - name: Spot\n    children:\n"
        "      - {name: Gift, Collider2D: {size: [1, 1]}, MapGift: {}}\n");
    Frames(1);
    auto* gift = Find("Spot/Gift")->GetComponent<MapGift>();
    int opened = 0;  // the sound player hears of an opened gift through this event
    const ListenerId counter = GameEvents::OnOpenMapGift().Add([&opened] { ++opened; });
    PointerData pointer;
    // The appear clip has not reported its end yet, so this tap must do nothing. Of the two taps
    // after OnShowComplete, the first opens the gift and the second is ignored.
    gift->OnPointerClick(pointer);
    EXPECT_FALSE(gift->opened());
    gift->OnShowComplete();
    gift->OnPointerClick(pointer);
    gift->OnPointerClick(pointer);
    EXPECT_TRUE(gift->opened());
    EXPECT_EQ(opened, 1);
    // The listener holds a reference to a local and the event is reached through a static call, so
    // it is taken off before the function returns.
    GameEvents::OnOpenMapGift().Remove(counter);
    // The end of the hide clip removes the parent spot along with the gift.
    gift->OnHideComplete();
    Frames(1);
    EXPECT_FALSE(Find("Spot"));
}

TEST_F(MapExtras, EveryComicTapMovesOnAndTheLastLeavesAtNormalSpeed) {
    Start("  - {name: Comic, active: false, UIComics: {speed: 5, sliders: [2, 4]}}\n");
    auto* comic = Find("Comic")->GetComponent<UIComics>();
    comic->Show();
    // The sliders are the marks to stop at. The first tap aims at 2 and runs the game's time
    // faster to get there.
    comic->OnTap();
    EXPECT_FLOAT_EQ(comic->nextTime, 2);
    Seconds(0.3f);
    EXPECT_GT(engine_->time().timeScale, 1);
    comic->OnTap();  // during the hurry: on to the next mark, not back to the start
    EXPECT_FLOAT_EQ(comic->nextTime, 4);
    Seconds(3);
    EXPECT_FLOAT_EQ(engine_->time().timeScale, 1);
    // No mark is left after 4, so this tap closes the sequence: nextTime goes back to 0 and the
    // time scale must stay at 1, or the whole game would keep running fast.
    comic->OnTap();
    EXPECT_FLOAT_EQ(engine_->time().timeScale, 1);
    EXPECT_FLOAT_EQ(comic->nextTime, 0);
}

TEST(LifeDial, FillsAndTurnsTwiceAMinute) {
    EXPECT_FLOAT_EQ(UILifeTimer::Fill(615.5, 1200), 615.5f / 1200);
    // Two turns a minute are 12 degrees a second. 600 s make 20 whole turns, and the remaining
    // 15.5 s give 186 degrees. The flag only picks the sign.
    EXPECT_NEAR(UILifeTimer::Angle(615.5, true), 186, 1e-3);
    EXPECT_NEAR(UILifeTimer::Angle(615.5, false), -186, 1e-3);
    EXPECT_FLOAT_EQ(UILifeTimer::Fill(-3, 1200), 0);
}

TEST_F(MapExtras, LevelAndDurationLabelsFollowTheLanguage) {
    GameSave& save = Start(
        "  - {name: Level, Text: {}, UILevelText: {}}\n"
        "  - {name: Offer, Text: {}, UIShopPriseLocalization: {hours: true, count: 24}}\n");
    Frames(1);
    // Levels are counted from 0 in the save and from 1 on the label, so 4 reads "Level 5". The
    // label is read without a frame in between, here and after the language change.
    save.currentLevel(4);
    auto* level = Find("Level")->GetComponent<UILevelText>();
    EXPECT_EQ(level->text(), "Level 5");
    EXPECT_EQ(Find("Offer")->GetComponent<Text>()->text(), "24h");
    engine_->Service<Terms>()->SetLanguage("Russian");
    EXPECT_EQ(level->text(), "Уровень 5");
}

}  // namespace
}  // namespace tartlet::testing
