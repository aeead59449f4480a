// The level screen's parts that the board's screens place: the booster bar and the start panel's
// boosters on a 9 x 11 board at 9:16, 9:20 and 3:4, and the knitting gift before the result.
//
// The bar and boosters: the pictures land in build/screenshots/boosters-*.png for a person to see that
// board, header, pet and bar keep clear of each other. The test checks what the pictures cannot:
// past their levels the toggles take input, their badges follow the counts, a start booster the
// player owns is chosen, and the bar arms and lets go.
#include "LevelScreenApp.h"
#include "board/boosters/UIAdvicePanel.h"
#include "board/boosters/UIBonus.h"
#include "board/boosters/UIPowerUpBuyPanel.h"
#include "board/panels/UIPausePanel.h"
#include "board/panels/UIStartLevelPanel.h"
#include "core/panels/UIBasePanel.h"
#include "core/stats/PlayerData.h"
#include "engine/text/Terms.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "match3/boosters/ItemManager.h"
#include "meta/knitting/KnittingController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tartlet {
namespace {

using testing::LevelScreenApp;

// Plays the level screen as a player would and checks what the widgets and managers then hold. A
// test creates a LevelScreenApp, prepares levels, item counts or lives through the managers'
// `inst` pointers, lets simulated time pass with Seconds, and calls the panels' click handlers.
// The preparation has to follow the app's creation, and a level's data has to be set before the
// start panel's play click. Screenshots are saved along the way for a person to judge, while the
// expectations cover state alone.
constexpr int kBarLevel = 11;  // 0-based: the twelfth level, past both locks
constexpr int kScreenColumns = 9;
constexpr int kScreenRows = 11;
constexpr int kGoal = 40;

/// The shipped catalogue is short: plain 9 x 11 levels up to the one played.
void AddTallLevels(int upTo) {
    LevelManager& levels = *LevelManager::inst;
    // With upTo 11 the loop ends at a count of 12, so that index 11 exists. A catalogue already
    // that long gets no new level, just the selection.
    while (levels.GetLevelsCount(0) <= upTo) {
        LevelManager::LevelData* level = levels.AddLevel(0);
        level->field.rows = kScreenColumns;  // rows count cells across
        level->field.cols = kScreenRows;
        std::string zeros;
        // 99 zeros with single spaces between them and none in front; the same text serves as the
        // types and the flags.
        for (int cell = 0; cell < kScreenColumns * kScreenRows; ++cell) zeros += cell ? " 0" : "0";
        level->field.types = zeros;
        level->field.flags = zeros;
        level->requirements.push_back({"t_matchElem0", kGoal});  // a goal to play for: boosters arm
    }
    levels.selectLevel(upTo);
}

Toggle* ToggleAt(LevelScreenApp& app, const std::string& path) {
    Object* object = app->engine().scene().Find(path);
    // Null both for a missing object and for one without a Toggle, so callers assert the result
    // before use.
    return object ? object->GetComponent<Toggle>() : nullptr;
}

bool Active(LevelScreenApp& app, const std::string& path) {
    Object* object = app->engine().scene().Find(path);
    // A path that is not in the scene reads as not active, just like a hidden object.
    return object && object->activeInHierarchy();
}

// Each shape goes through one story: choose a start booster, play, arm Broom and let it go, try
// Cross with none owned, buy it, arm it and spend it. The steps build on each other, so their
// order matters.
TEST(BoosterBarScreenshot, TheBarAndTheStartBoostersAtThreeShapes) {
    const struct {
        const char* name;
        glm::ivec2 size;
        const char* language;
    } shapes[] = {{"9x16", {540, 960}, "English"},
                  {"9x20", {432, 960}, "English"},
                  {"3x4", {720, 960}, "English"},
                  {"9x20-ru", {432, 960}, "Russian"}};  // the longer words on the narrowest screen
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        LevelScreenApp app(kBarLevel + 1, kBarLevel, shape.size);
        ASSERT_TRUE(app) << app.error();
        app->terms().SetLanguage(shape.language);
        AddTallLevels(kBarLevel);
        // The counts give both badges something to show on both panels: Super and Broom are owned,
        // while DoubleLine and Cross at 0 show the buy badge.
        ItemManager::ReplaseItem(ItemType::Super, 2);
        ItemManager::ReplaseItem(ItemType::DoubleLine, 0);
        ItemManager::ReplaseItem(ItemType::Del, 3);
        ItemManager::ReplaseItem(ItemType::Broom, 1);
        ItemManager::ReplaseItem(ItemType::Cross, 0);
        app.Seconds(1.2f);

        const std::string boosters = "Canvas/StartLevel/Body/Boosters/";
        const std::string bar = "Canvas/MainPanel/BoosterBar/";
        Toggle* super = ToggleAt(app, boosters + "Super");
        ASSERT_TRUE(super);
        EXPECT_TRUE(super->interactable());
        EXPECT_TRUE(Active(app, boosters + "Super/Count"));
        EXPECT_TRUE(Active(app, boosters + "DoubleLine/Plus")) << "none owned: the buy badge";
        // The start panel's toggles work the other way round from the bar's: off means chosen
        // here, while on arms Broom further down.
        super->isOn(false);  // chosen
        EXPECT_EQ(ItemManager::inst->startItems, std::vector<ItemType>{ItemType::Super});
        app.Seconds(0.3f);
        EXPECT_TRUE(app.Screenshot(std::string("boosters-start-") + shape.name + ".png"));

        app.ui().StartLevelPanel->OnPlayClick();
        app.Seconds(2.5f);
        Toggle* broom = ToggleAt(app, bar + "Broom");
        ASSERT_TRUE(broom);
        EXPECT_TRUE(broom->interactable());
        EXPECT_FALSE(Active(app, bar + "Broom/Lock"));
        EXPECT_TRUE(Active(app, bar + "Cross/Plus"));
        broom->isOn(true);
        EXPECT_EQ(ItemManager::inst->selectItem, ItemType::Broom);
        app.Seconds(0.4f);
        EXPECT_TRUE(app.Screenshot(std::string("boosters-bar-") + shape.name + ".png"));
        // Lets go of Broom, so that the Cross steps start with nothing armed.
        broom->isOn(false);
        EXPECT_EQ(ItemManager::inst->selectItem, ItemType::None);

        // None owned: the purchase panel instead of arming; a pack of three arms on the next try.
        Toggle* cross = ToggleAt(app, bar + "Cross");
        ASSERT_TRUE(cross);
        // A known balance, so that the price can be checked afterwards as a difference from 1000.
        app.save().numMoney(1000);
        cross->isOn(true);
        EXPECT_FALSE(cross->isOn());
        app.Seconds(0.5f);
        // GetPanel is asked by name; the cast gives null for a missing panel or one of another
        // type, and the assertion stops the test there.
        auto* buy = dynamic_cast<UIPowerUpBuyPanel*>(UIBasePanel::GetPanel(UIBonus::kBuyPanel));
        ASSERT_TRUE(buy && buy->visible());
        EXPECT_TRUE(app.Screenshot(std::string("boosters-buy-") + shape.name + ".png"));
        buy->OnClickBuyBtn();
        EXPECT_EQ(ItemManager::GetCount(ItemType::Cross), 3);
        EXPECT_EQ(app.save().numMoney(), 1000 - ItemManager::inst->GetItemData(ItemType::Cross)->price);
        EXPECT_TRUE(Active(app, bar + "Cross/Count")) << "the count badge follows the purchase";
        cross->isOn(true);
        EXPECT_EQ(ItemManager::inst->selectItem, ItemType::Cross);
        // The test does not touch the toggle after this call, so the next check proves that the
        // bar switched it off by itself.
        ItemManager::inst->IncBonus(ItemType::Cross);
        EXPECT_FALSE(cross->isOn()) << "spent: the bar lets go";
        EXPECT_EQ(Log::FaultCount(), 0);
    }
}

TEST(KnitRewardInLevel, AGiftShowsForFiveSecondsBeforeTheResult) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(1.5f);
    KnittingController& knitting = *KnittingController::inst;
    // After the start, the loop brings the progress to one below the first gift, so that the win
    // that follows reaches it: for a gift at 5 it stops at 4.
    knitting.CallStart();
    while (KnittingController::KnitProgres + 1 < knitting.rewards().front().GrantedAt) knitting.LevelCompleted();
    app.MeetEveryGoal();
    app.ui().OnEndGame();
    app.Seconds(0.5f);
    ASSERT_TRUE(app.ui().knitRewarPanel);
    EXPECT_TRUE(app.ui().knitRewarPanel->visible());
    EXPECT_TRUE(app.Screenshot("level-knit-reward.png"));
    EXPECT_FALSE(app.ui().SummaryPanel->settling()) << "the result waits";
    // Half a second has already passed since the level's end, so this wait runs that much beyond
    // the gift's time.
    app.Seconds(GameUI::kKnitRewardTime);
    EXPECT_TRUE(app.ui().SummaryPanel->settling());
    EXPECT_EQ(Log::FaultCount(), 0);
    // The progress is a static member and outlives this test's app, so the event is ended here.
    knitting.CallEnd();
}

TEST(WinCoins, TheWinsCoinsFlyToTheCounter) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(1.5f);
    app.MeetEveryGoal();
    app.ui().OnEndGame();
    // The wait picks the moment that the picture shows; whether the coins look right is for a
    // person to see, and the code checks the faults.
    app.Seconds(2.6f);
    EXPECT_TRUE(app.Screenshot("level-win-coins.png"));
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(AdviceBeforeReplay, OnTheLastLifeABoosterIsOfferedAndTakenIntoTheNextTry) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(1.5f);
    app.UseEveryMove();
    app.ui().SummaryPanel->ShowPanel();
    app.Seconds(0.7f);
    // Set after the level is lost, so that whatever the loss does to the lives does not alter the
    // number the replay click meets.
    app.save().numLife(1);
    ItemManager::ReplaseItem(ItemType::Super, 0);
    ItemManager::ReplaseItem(ItemType::DoubleLine, 0);
    // The only one of the three that is owned, which makes the expected offer a list of exactly
    // one.
    ItemManager::ReplaseItem(ItemType::DoubleBomb, 2);
    app.ui().SummaryPanel->OnReplayClick();
    auto* advice = dynamic_cast<UIAdvicePanel*>(app.ui().advicePanel.get());
    ASSERT_TRUE(advice);
    app.Seconds(0.5f);
    // The advice takes the lose panel's place, once that has hidden: one card, one way out.
    EXPECT_TRUE(advice->visible());
    ASSERT_TRUE(app.ui().SummaryPanel->losePanel);
    EXPECT_FALSE(app.ui().SummaryPanel->losePanel->visible());
    EXPECT_EQ(advice->listItemType, std::vector<ItemType>{ItemType::DoubleBomb}) << "only what is owned";
    EXPECT_TRUE(app.requestedScene().empty()) << "the replay waits for the advice";
    app.Seconds(0.5f);
    EXPECT_TRUE(app.Screenshot("level-advice.png"));
    advice->ClickUse();
    EXPECT_EQ(ItemManager::inst->selectBooster, ItemType::DoubleBomb);
    EXPECT_EQ(app.requestedScene(), "Game");
    advice->Hide();
    EXPECT_EQ(app.requestedScene(), "Game") << "once per showing";
    EXPECT_EQ(Log::FaultCount(), 0);
    // The choice is meant to last into the next try, so it is cleared here to keep it out of later
    // tests.
    ItemManager::inst->selectBooster = ItemType::None;
}

TEST(SettingsInLevel, ThePausePanelOpensTheSettingsInFront) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(1.5f);
    app.ui().OnClickPausa();
    app.Seconds(0.5f);
    app.ui().PausePanel->OnClickOptions();
    app.Seconds(0.5f);
    ASSERT_TRUE(app.ui().settingsPanel);
    EXPECT_TRUE(app.ui().settingsPanel->visible());
    EXPECT_TRUE(app.Screenshot("level-settings.png"));
    // Closed without touching the pause panel, which therefore has to be visible by itself after
    // the wait.
    app.ui().settingsPanel->Hide();
    app.Seconds(0.5f);
    EXPECT_TRUE(app.ui().PausePanel->visible()) << "back to the pause panel";
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(OpponentInLevel, ABattleLevelShowsTheOpponentWhichGoalsWearDown) {
    // The plain pass differs in the flag alone, so it shows that the opponent comes from
    // `isBattle` and not from the level's other data.
    for (const bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle" : "plain");
        LevelScreenApp app(kBarLevel + 1, kBarLevel);
        ASSERT_TRUE(app) << app.error();
        AddTallLevels(kBarLevel);
        // Set before the play click, so that the level starts with the flag in place.
        LevelManager::inst->selectLevelData()->isBattle = battle;
        app.Seconds(1.2f);
        app.ui().StartLevelPanel->OnPlayClick();
        app.Seconds(2.5f);
        EXPECT_EQ(Active(app, "Canvas/MainPanel/Opponent"), battle);
        if (!battle) continue;
        // Every goal half done, whatever goals the catalogue's level has.
        for (const auto& goal : app.level().requirements) {
            // Moves and time are left out, as they are not goals to collect. For a goal of 40, as
            // AddTallLevels sets it, 20 is reported, which should leave the opponent's health at
            // 0.5.
            if (goal->statName != "t_steps" && goal->statName != "t_time") goal->OnStatChanged(goal->needVal / 2);
        }
        app.Seconds(0.6f);
        auto* health = app->engine().scene().Find("Canvas/MainPanel/Opponent/Health")->GetComponent<Slider>();
        EXPECT_NEAR(health->value(), 0.5f, 0.01f) << "half the goals done";
        EXPECT_TRUE(app.Screenshot("level-opponent.png"));
        EXPECT_EQ(Log::FaultCount(), 0);
    }
}

/// The benchmark's catalogue: tall 9 x 11 boards, the fourth with every kind of cell.
std::string BenchCatalogue() {
    // A file that cannot be opened gives an empty string and no exception; the test asserts on
    // that before it starts an app.
    std::ifstream file(TARTLET_BENCH_LEVELS);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(TallBoardScreenshot, ANineByElevenBoardFitsBetweenHeaderPetAndBarAtThreeShapes) {
    constexpr int kBenchLevel = 3;
    // Read once, as the three shapes load the same text.
    const std::string catalogue = BenchCatalogue();
    ASSERT_FALSE(catalogue.empty());
    const struct {
        const char* name;
        glm::ivec2 size;
    } shapes[] = {{"9x16", {540, 960}}, {"9x20", {432, 960}}, {"3x4", {720, 960}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        LevelScreenApp app(kBenchLevel + 1, kBenchLevel, shape.size);
        ASSERT_TRUE(app) << app.error();
        ASSERT_TRUE(LevelManager::inst->LoadFromString(catalogue));
        // Selected after the loading, since the index has to refer to the new catalogue: 3 is its
        // fourth level.
        LevelManager::inst->selectLevel(kBenchLevel);
        app.Seconds(1.2f);
        app.ui().StartLevelPanel->OnPlayClick();
        app.Seconds(4);
        // The picture is the result of this test; no position or overlap is compared in code.
        EXPECT_TRUE(app.Screenshot(std::string("tall-board-") + shape.name + ".png"));
    }
}

}  // namespace
}  // namespace tartlet
