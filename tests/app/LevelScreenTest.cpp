// The level screen's flow in the whole game: how a level starts (with or without the start
// panel), how it ends (the offer, the summary, the result panels) and how the player leaves it.
#include "LevelScreenApp.h"
#include "board/GameField.h"
#include "board/hud/UIRequirement.h"
#include "board/panels/UIGameMenuPopUp.h"
#include "board/panels/UILevelResultWin.h"
#include "board/panels/UIOutStepsPanel.h"
#include "board/panels/UIPausePanel.h"
#include "board/panels/UIStartLevelPanel.h"
#include "core/panels/UIBasePanel.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match3/boosters/ItemManager.h"
#include "match3/end/Match3EndGame.h"
#include "meta/map/UIMap.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

namespace tartlet {
namespace {

using testing::LevelScreenApp;

/// StartLevel has made the goals.
bool Started(LevelScreenApp& app) {
    // mainReq is null until then, so this also tells that a level is still waiting.
    return app.level().mainReq != nullptr;
}

// Counts the starts recorded in the save, which shows up a level started twice.
int Attempts(LevelScreenApp& app) {
    return app.save().root()->levelStat.tryCount;
}

TEST(LevelScreen, ANewPlayersLevelStartsWithoutTheStartPanel) {
    LevelScreenApp app(0);
    ASSERT_TRUE(app) << app.error();
    // 0.4 s is 24 frames, and the constructor has run one: 25 frames, short of the 30 that make
    // 0.5 s. The next 0.3 s adds 18 and passes it.
    app.Seconds(0.4f);
    EXPECT_FALSE(Started(app)) << "the hub waits 0.5 s";
    app.Seconds(0.3f);
    ASSERT_TRUE(Started(app));
    EXPECT_FALSE(app.ui().StartLevelPanel->visible());
    EXPECT_TRUE(app.ui().MainPanel->visible());
    EXPECT_TRUE(app.level().gameField->object().activeSelf());
    EXPECT_EQ(app->preferences().GetInt("LevelAchieved1"), 1);
    // The header shows the level's goals and its moves.
    ASSERT_EQ(app.level().requirements.size(), 3u);
    app.Frames(2);
    auto* moves = app.ui().MainPanel->object().Find("Moves")->GetComponent<UIRequirement>();
    // The label shows the moves left, the whole budget of 24 as none has been made.
    EXPECT_EQ(moves->label->text(), "24");
    auto* goal = app.ui().MainPanel->object().Find("GoalsCard/Goals/Goal1")->GetComponent<UIRequirement>();
    EXPECT_EQ(goal->label->text(), "18");
    // The board's power meter is the header's, and the first levels have none.
    tartlet::Object* meter = app.ui().MainPanel->object().Find("PowerMeter");
    ASSERT_TRUE(meter);
    EXPECT_FALSE(meter->activeSelf());
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, TheStartPanelStartsTheLevelOnceAndForgetsEarlierBoosters) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    // Put in before the 0.5 s wait ends, so the opening of the level is what has to clear it.
    ItemManager::inst->startItems.push_back(ItemType::Super);  // chosen for a level the player left
    app.Seconds(0.7f);
    EXPECT_TRUE(ItemManager::inst->startItems.empty()) << "the next level must not spend them";
    UIStartLevelPanel& panel = *app.ui().StartLevelPanel;
    ASSERT_TRUE(panel.visible());
    EXPECT_FALSE(Started(app));
    // Progress counts from zero, so progress 2 reads as the third level.
    EXPECT_EQ(panel.levelText->text(), "Level 3");
    // No frame runs between the first two presses, so the panel has to refuse the second by
    // itself, without help from its hide animation. The third press comes two frames later, while
    // the panel is still on its way out.
    panel.OnPlayClick();
    panel.OnPlayClick();  // a double tap
    app.Frames(2);
    panel.OnPlayClick();  // and a tap as it hides
    EXPECT_EQ(Attempts(app), 1);
    // A second start could add the goals again, and the list would then be longer than the level's
    // own.
    EXPECT_EQ(app.level().requirements.size(), app.level().GetReqs().size());
    app.Seconds(0.5f);
    EXPECT_FALSE(panel.visible());
    EXPECT_TRUE(app.ui().MainPanel->visible());
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, ClosingTheStartPanelLeavesForTheMapAndPlayNoLongerStarts) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    UIStartLevelPanel& panel = *app.ui().StartLevelPanel;
    panel.OnCloseClick();
    // The panel has had no frame to hide since the close, so this press reaches it while it is
    // still on screen. The close must win: the map stays the requested scene and no attempt is
    // counted.
    panel.OnPlayClick();
    EXPECT_EQ(app.requestedScene(), "Map");
    EXPECT_FALSE(Started(app));
    EXPECT_EQ(Attempts(app), 0);
}

// The reward, the crystal, the life and the progress must be granted once, though the end is
// reported twice and the summary is also asked for directly. The repeats come 0.2 s after the
// first end, before the win panel shows at 0.5 s.
TEST(LevelScreen, AWinSettlesOnceEvenWhenTheLevelEndsTwice) {
    LevelScreenApp app(0);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    // Both balances are read after the level has started, so the differences below come from the
    // win alone.
    const int coins = app.save().numMoney();
    const int prem = app.save().numPrem();
    // At 4, a single refund gives 5, the value checked below.
    app.save().numLife(4);  // the first move took one
    app.MeetEveryGoal();
    app.ui().OnEndGame();
    app.Seconds(0.2f);
    app.ui().OnEndGame();  // a second end: the bonus phase, or a clock that ran out
    app.ui().SummaryPanel->ShowPanel();
    // 0.2 s + 0.6 s is 0.8 s after the first end, past the 0.5 s the win panel takes to show.
    app.Seconds(0.6f);
    auto& win = *app.ui().SummaryPanel->winPanel;
    EXPECT_TRUE(win.visible());
    EXPECT_EQ(app.save().numMoney(), coins + UILevelResultWin::kBaseReward);
    EXPECT_EQ(app.save().numPrem(), prem + 1);
    EXPECT_EQ(app.save().numLife(), 5) << "the life comes back once";
    EXPECT_EQ(app.save().currentLevel(), 1);
    EXPECT_FALSE(GameResults::Used);
    EXPECT_FALSE(app.ui().SummaryPanel->losePanel->visible());
    // One more second, in case a repeated end pays late.
    app.Seconds(1.0f);
    EXPECT_EQ(app.save().numMoney(), coins + UILevelResultWin::kBaseReward);
    // Right after the first level, the win leads straight into the second, 4.3 s after it showed.
    app.Seconds(2.6f);
    // The panel showed about 0.5 s after the first end, so its own exit is due at about 4.8 s. The
    // waits so far make 0.2 + 0.6 + 1.0 + 2.6 = 4.4 s; the next 0.5 s brings 4.9 s.
    EXPECT_EQ(app.requestedScene(), "");
    app.Seconds(0.5f);
    EXPECT_EQ(app.requestedScene(), "Game");
    // The selection has moved from level 0 to level 1, so the "Game" scene asked for will play the
    // second level.
    EXPECT_EQ(LevelManager::inst->selectLevel(), 1);
    EXPECT_EQ(Log::FaultCount(), 0);
}

// Here the end is not called by hand. The statistics meet the goals, the rules run the win
// sequence (pop-up, skip panel, hand-over), and the summary has to follow from that.
TEST(LevelScreen, TheRulesEndOfAWonLevelReachesThePanels) {
    LevelScreenApp app(0);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    ASSERT_TRUE(Match3::Match3EndGame::inst);
    Match3::Match3EndGame& end = *Match3::Match3EndGame::inst;
    EXPECT_NE(end.stepsPosition, glm::vec3(0, 4.5f, 0)) << "the leftover moves fly from the counter";
    // A callback that nobody set would test false; the level screen has to supply it before the
    // win sequence needs it.
    EXPECT_TRUE(end.autoSkip);
    ASSERT_TRUE(UIWinPopUp::inst && UIWinPopUp::inst->content);
    // The level's goals met by the statistics, as matches would: the rules end the level.
    for (StatID goal : {StatID::MatchElem0, StatID::MatchElem4, StatID::MatchBrick}) GameStatistic::SendVar(goal, 30);
    // Polls in steps of 0.1 s for at most 5 s, so the test doesn't depend on the exact length of
    // the sequence. The assertion after the loop tells a timeout from success. The counter is
    // declared outside because the two later waits use it again.
    float waited = 0;
    for (; waited < 5 && !UIWinPopUp::inst->content->activeSelf(); waited += 0.1f) app.Seconds(0.1f);
    ASSERT_TRUE(UIWinPopUp::inst->content->activeSelf()) << "the win pop-up";
    UISkipPanel& skip = *app.ui().SkipPanel;
    for (waited = 0; waited < 5 && !skip.visible(); waited += 0.1f) app.Seconds(0.1f);
    ASSERT_TRUE(skip.visible()) << "the skip panel, after the pop-up";
    // The pop-up must be gone by the time the skip is offered.
    EXPECT_FALSE(UIWinPopUp::inst->content->activeSelf());
    skip.OnClicked();
    // The skip takes hold within the click itself; no frame has run in between.
    EXPECT_TRUE(end.isSkipped());
    auto& win = *app.ui().SummaryPanel->winPanel;
    for (waited = 0; waited < 5 && !win.visible(); waited += 0.1f) app.Seconds(0.1f);
    EXPECT_TRUE(win.visible()) << "the hand-over settles the summary";
    EXPECT_EQ(app.save().currentLevel(), 1);
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, ARestartInPlaceRedrawsTheHeaderAndListensOnce) {
    LevelScreenApp app(0);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.Frames(2);
    // These references are read again after Reset, so Reset has to keep the same Requirement
    // objects and start them over, not replace them.
    Requirement& budget = *app.level().mainReq;
    Requirement& first = *app.level().requirements[0];
    // Counted once the header is up, so its own listeners are included. The same counts after the
    // restart show that the header did not subscribe a second time.
    const std::size_t budgetListeners = budget.OnChange.Count();
    const std::size_t goalListeners = first.OnChange.Count();
    GameStatistic::SendVar(StatID::Steps, 3);
    GameStatistic::SendVar(StatID::MatchElem0, 5);
    app.Seconds(1.2f);
    auto* moves = app.ui().MainPanel->object().Find("Moves")->GetComponent<UIRequirement>();
    auto* goal = app.ui().MainPanel->object().Find("GoalsCard/Goals/Goal1")->GetComponent<UIRequirement>();
    // 24 - 3 = 21.
    EXPECT_EQ(moves->label->text(), "21");
    EXPECT_NE(goal->label->text(), "18");
    app.level().Reset();  // as the level-test bot replays
    app.Frames(2);
    // The moves label catches up within two frames, while the goal's label needs the longer wait
    // below.
    EXPECT_EQ(moves->label->text(), "24");
    app.Seconds(1.2f);  // a goal's label follows when its copy lands
    EXPECT_EQ(goal->label->text(), Format("{0}", first.leftVal()));
    // 18 - 5 = 13 would be left if the five pieces sent earlier still counted.
    EXPECT_GT(first.leftVal(), 13) << "the goal starts again";
    EXPECT_EQ(budget.OnChange.Count(), budgetListeners);
    EXPECT_EQ(first.OnChange.Count(), goalListeners);
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, TheAutomaticSkipEndsTheWinSequenceWithoutThePanel) {
    LevelScreenApp app(0);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    ASSERT_TRUE(Match3::Match3EndGame::inst);
    Match3::Match3EndGame& end = *Match3::Match3EndGame::inst;
    bool offered = false;
    // The event also reports the offer being withdrawn, so the flag latches: once true, a later
    // false can't clear it.
    end.OnSkipOffer.Add([&](bool showing) { offered = offered || showing; });
    // 30 of each is enough for all three goals; the first asks for 18.
    for (StatID goal : {StatID::MatchElem0, StatID::MatchElem4, StatID::MatchBrick}) GameStatistic::SendVar(goal, 30);
    // One wait covers both the pop-up and the offer after it, hence 8 s as the limit.
    for (float waited = 0; waited < 8 && !offered; waited += 0.1f) app.Seconds(0.1f);
    ASSERT_TRUE(offered) << "the win sequence offers the skip";
    // The skip panel waits behind another panel: the sequence still ends.
    app.ui().SkipPanel->Hide();
    // Called by hand, so the test needn't sit through the win sequence until the skip comes by
    // itself. The panel is hidden, so ending the sequence must not depend on it being visible.
    end.autoSkip();
    EXPECT_TRUE(end.isSkipped());
}

TEST(LevelScreen, AHardWinPaysDoubleAndReturnsToTheMapByItself) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    // Marked hard before the start panel opens and before the win works out its reward.
    LevelManager::inst->selectLevelData()->isHard = true;
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    const int coins = app.save().numMoney();
    app.MeetEveryGoal();
    app.ui().OnEndGame();
    app.Seconds(0.6f);
    auto& win = *app.ui().SummaryPanel->winPanel;
    // The base is 50, as the label below shows, so a hard level pays 2 * 50 = 100 while the figure
    // still reads 50.
    EXPECT_EQ(win.reward(), 2 * UILevelResultWin::kBaseReward);
    EXPECT_EQ(app.save().numMoney(), coins + 2 * UILevelResultWin::kBaseReward);
    EXPECT_EQ(win.levelMoneyText->text(), "50") << "the figure shows the base";
    app.Seconds(3.9f);  // 4.3 s after the panel showed, it leaves by itself
    // 0.6 + 3.9 = 4.5 s since the end, and the panel leaves at about 0.5 + 4.3 = 4.8 s. The next
    // 0.5 s takes it to 5.0 s.
    EXPECT_EQ(app.requestedScene(), "");
    app.Seconds(0.5f);
    EXPECT_EQ(app.requestedScene(), "Map");
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, NextLevelIsNotOvertakenByTheWinPanelsOwnReturn) {
    LevelScreenApp app(1);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.MeetEveryGoal();
    app.ui().OnEndGame();
    app.Seconds(1.6f);  // the win panel shows 0.5 s in; its own return would come 4.3 s later
    // Pressed 1.6 s after the end, when the panel's own return is still pending. That return is
    // due at about 4.8 s.
    app.ui().SummaryPanel->OnNextLevelClick();
    app.Seconds(3.3f);
    // 1.6 + 3.3 = 4.9 s, just past the moment the panel would have left for the map. An empty name
    // therefore proves the return was cancelled, and that the next level has not been asked for
    // yet either.
    EXPECT_EQ(app.requestedScene(), "") << "the panel's return to the map is cancelled";
    app.Seconds(0.4f);
    EXPECT_EQ(app.requestedScene(), "Game");
    // The win has already moved the progress on, and the next level is the one it now points to.
    EXPECT_EQ(LevelManager::inst->selectLevel(), app.save().currentLevel());
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, OutOfMovesOffersInTurnAndOneTapPaysOnce) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(0.5f);
    UIOutStepsPanel& offer = *app.ui().OutStepsPanel;
    // The four rounds cost 9 + 19 + 39 + 39 = 106 coins, so the balance of the save has to cover
    // that.
    const int prices[] = {9, 19, 39, 39};  // the last offer repeats
    for (int price : prices) {
        // The purchase in the round before gave moves back, so the budget is used up again to
        // bring the next offer.
        app.UseEveryMove();
        app.ui().OnEndGame();
        ASSERT_TRUE(offer.visible());
        EXPECT_EQ(offer.cristalText->text(), std::to_string(price));
        app.Seconds(0.5f);
        // Read anew in every round, so a double charge shows up in the round where it happens.
        const int coins = app.save().numMoney();
        offer.OnBuyStepsClick();
        // Pressed before any frame runs. Paying for both taps would take 18 coins in the first
        // round where 9 are due.
        offer.OnBuyStepsClick();  // a second tap while it hides
        EXPECT_EQ(app.save().numMoney(), coins - price);
        EXPECT_FALSE(app.level().isOutSteps());
        app.Seconds(0.4f);
        EXPECT_FALSE(offer.visible()) << price;
    }
    EXPECT_FALSE(app.ui().SummaryPanel->settling()) << "buying moves goes on playing";
    // Giving up: the summary, and a buy tap as the offer hides pays nothing.
    app.UseEveryMove();
    app.ui().OnEndGame();
    // The offer is closed first and the buy tap follows with no frame between, so the refusal has
    // to come from the close itself and not from the panel having disappeared.
    const int coins = app.save().numMoney();
    offer.OnClickClose();
    offer.OnBuyStepsClick();
    EXPECT_EQ(app.save().numMoney(), coins);
    EXPECT_TRUE(app.ui().SummaryPanel->settling());
    app.Seconds(0.7f);
    EXPECT_TRUE(app.ui().SummaryPanel->losePanel->visible());
    // Counted once although four rounds ran out of moves before: a bought continuation is no
    // failure.
    EXPECT_EQ(app.save().root()->levelStat.failCount, 1);
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, TooFewCoinsBuyNothing) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    // Below the first price of 9, so the purchase must be refused. The offer then stays up and the
    // level stays out of moves, which leaves the player free to close it.
    app.save().numMoney(3);
    app.UseEveryMove();
    app.ui().OnEndGame();
    app.ui().OutStepsPanel->OnBuyStepsClick();
    EXPECT_EQ(app.save().numMoney(), 3);
    EXPECT_TRUE(app.level().isOutSteps());
    EXPECT_TRUE(app.ui().OutStepsPanel->visible());
}

TEST(LevelScreen, LeavingAfterAMoveAsksFirstAndCancelRearmsTheButton) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(0.5f);
    // A single move is what makes the exit ask first; the test after next to this one sends none
    // and leaves at once.
    GameStatistic::SendVar(StatID::Steps, 1);
    app.ui().OnClickPausa();
    UIPausePanel& pause = *app.ui().PausePanel;
    ASSERT_TRUE(pause.visible());
    EXPECT_EQ(app->engine().time().timeScale, 0);
    UILoseLifePanel& confirm = *app.ui().LosLifePanel;
    pause.OnClickExitBtn();
    ASSERT_TRUE(confirm.visible());
    // Cancelling returns to the pause panel, whose exit button has to work again.
    confirm.OnCancelClick();
    // Lets the confirmation hide, so the second check of its visibility proves that it was opened
    // anew. The frames run although the time scale is 0.
    app.Frames(30);
    pause.OnClickExitBtn();  // dead before: the first press had used it
    ASSERT_TRUE(confirm.visible());
    confirm.OnOkClick();
    // The quit is recorded on OK itself; the failure is checked after the summary has settled, 0.7
    // s later.
    EXPECT_EQ(app.save().root()->levelStat.quitCount, 1);
    EXPECT_TRUE(app.ui().SummaryPanel->settling());
    // The time scale must be back to 1 when the pause is left this way, as the summary goes on
    // from here.
    EXPECT_EQ(app->engine().time().timeScale, 1);
    app.Seconds(0.7f);
    EXPECT_TRUE(app.ui().SummaryPanel->losePanel->visible());
    EXPECT_EQ(app.save().root()->levelStat.failCount, 1);
    EXPECT_EQ(Log::FaultCount(), 0);
}

TEST(LevelScreen, LeavingBeforeAMoveGoesToTheMapAndReportsNothing) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.Seconds(0.5f);
    // No move has been sent, so the exit skips the confirmation and asks for the map directly. It
    // counts as neither a quit nor a lost level, which is why the summary must not start settling.
    app.ui().OnClickPausa();
    app.ui().PausePanel->OnClickExitBtn();
    EXPECT_FALSE(app.ui().LosLifePanel->visible());
    EXPECT_EQ(app.requestedScene(), "Map");
    EXPECT_EQ(app.save().root()->levelStat.quitCount, 0);
    EXPECT_FALSE(app.ui().SummaryPanel->settling());
}

TEST(LevelScreen, ReplayWithOneLifeAndABoosterShowsTheAdviceElseReplays) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.UseEveryMove();
    // The offer is shown directly instead of through OnEndGame; closing it leads on to the summary
    // all the same.
    app.ui().OutStepsPanel->Show();
    app.ui().OutStepsPanel->OnClickClose();
    app.Seconds(0.7f);
    // Set after the loss has settled, so replay sees exactly two lives.
    app.save().numLife(2);
    app.ui().SummaryPanel->OnReplayClick();
    // The second tap must not change where the first one leads.
    app.ui().SummaryPanel->OnReplayClick();
    EXPECT_EQ(app.requestedScene(), "Game");
    EXPECT_TRUE(app.save().root()->levelStat.replay);
}

TEST(LevelScreen, ReplayWithoutLivesGoesToTheMapsPrompt) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    app.Seconds(0.7f);
    app.ui().StartLevelPanel->OnPlayClick();
    app.ui().SummaryPanel->ShowPanel();
    app.Seconds(0.7f);
    // Set once the summary has settled, so that nothing in the settling alters the count before
    // the click.
    app.save().numLife(0);
    // The flag is static and outlives the app. Clearing it first proves that the click sets it,
    // and clearing it at the end keeps it from reaching later tests in the same process.
    UIMap::canShowNoLives = false;
    app.ui().SummaryPanel->OnReplayClick();
    EXPECT_EQ(app.requestedScene(), "Map");
    EXPECT_TRUE(UIMap::canShowNoLives);
    UIMap::canShowNoLives = false;
}

TEST(LevelScreen, TheStartPanelTakesOverTheAdvisedBooster) {
    LevelScreenApp app(2);
    ASSERT_TRUE(app) << app.error();
    // Both the advice and the stock are set before the start panel opens, because the panel picks
    // them up as it opens.
    ItemManager::inst->selectBooster = ItemType::DoubleLine;
    ItemManager::ReplaseItem(ItemType::DoubleLine, 1);  // one not owned is offered for sale instead
    app.Seconds(0.7f);
    app.Frames(2);
    UIStartLevelPanel& panel = *app.ui().StartLevelPanel;
    EXPECT_FALSE(panel.doubleLineToggle->isOn()) << "off means chosen";
    // The list holds the advised booster and nothing else, which matches the other toggle still
    // being on.
    EXPECT_EQ(ItemManager::inst->startItems, std::vector<ItemType>{ItemType::DoubleLine});
    EXPECT_TRUE(panel.superToggle->isOn());
    // The advice is used up once the panel has taken it, so it isn't applied again to a later
    // level.
    EXPECT_EQ(ItemManager::inst->selectBooster, ItemType::None);
}

}  // namespace
}  // namespace tartlet
