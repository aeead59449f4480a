// A bot test run: the store counting games and moving the run on, its ordering query, and the level
// scene's runner and toolbar: launch, stop, speeds, the watchdog's speed test and the marquee.
#include "../../match3/LevelFixture.h"

#include "engine/Log.h"
#include "tools/bot/BotResults.h"
#include "tools/bot/BotTestRunner.h"
#include "tools/bot/Match3Bot.h"
#include "tools/bot/UIEditGame.h"

namespace match3test {
namespace {

using Match3::BotMatchResult;
using Match3::BotResults;

/// A store whose loads are recorded instead of made.
struct Store : BotResults {
    // The lambda captures this, so a copied Store would still record its loads in the original.
    Store() {
        loadLevel = [this](int level) { loads.push_back(level); };
    }
    std::vector<int> loads;
};

TEST(BotResults, CountsEachGameAndMovesTheRunOn) {
    Store store;
    store.AddData(BotMatchResult::Win, 100, 2);
    EXPECT_TRUE(store.Results.empty()) << "a game outside a run is refused";
    // The run covers levels 9 and 10 with two tries each. The win leads to the second try of 9,
    // the loss to level 10, and the error uses up the first try of 10, so the loads are 9, 10, 10.
    store.BeginLevel = store.CurrentLevel = 9;
    store.EndLevel = 10;
    store.TryCount = 2;
    store.Running = true;
    store.AddData(BotMatchResult::Win, 1200, 3);
    store.AddData(BotMatchResult::Fail, -1, -1);
    store.AddData(BotMatchResult::Error, -1, -1);
    EXPECT_EQ(store.loads, (std::vector<int>{9, 10, 10})) << "each try reloads its level";
    EXPECT_EQ(store.CurrentLevel, 10);
    EXPECT_EQ(store.CurrentTry, 2);
    store.AddData(BotMatchResult::Win, 1500, 5);
    EXPECT_FALSE(store.Running) << "past the last level the run is over";
    EXPECT_EQ(store.TotalTries, 0);
    EXPECT_EQ(store.loads.size(), 3u) << "and nothing is loaded";
    ASSERT_EQ(store.Results.size(), 2u);
    // One win in two games gives 50 and 2 attempts. The lost game brings no score or steps, so the
    // single 1200 and 3 fill all their columns.
    EXPECT_EQ(store.Row(9)->ToString(), "9,50,2,1,1,0,2,1200,1200,1200,1200,3,3,3,3");
    EXPECT_EQ(store.Row(10)->ErrorCount, 1);
    store.RemoveData(9);
    EXPECT_EQ(store.Row(9), nullptr);
    EXPECT_NE(store.Row(10), nullptr);
}

TEST(BotResults, OrdersRowsByAColumnKeepingEqualOnesInOrder) {
    // The ids 1 to 4 follow the input order. Ids 2 and 3 tie at a rate of 80, and ids 2 and 4 tie
    // at 1 step left, so each query shows whether equal rows keep their order.
    std::vector<Match3::BotResult> rows(4);
    const float rates[] = {50, 80, 80, 10};
    const int fewestLeft[] = {3, 1, 2, 1};
    for (int k = 0; k < 4; ++k) {
        rows[k].Id = k + 1;
        rows[k].WinRate = rates[k];
        rows[k].MinStepsLeaved = fewestLeft[k];
    }
    // RowCount is static and shared with other tests. It is put back before the first ASSERT,
    // which could otherwise leave the test early with the limit still at 2.
    const int before = BotResults::RowCount;
    BotResults::RowCount = 2;
    const auto best = BotResults::SortWrDesc(rows);
    const auto tightest = BotResults::SortMinStepsAsc(rows);
    BotResults::RowCount = before;
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].Id, 2);
    EXPECT_EQ(best[1].Id, 3);
    ASSERT_EQ(tightest.size(), 2u);
    EXPECT_EQ(tightest[0].Id, 2);
    EXPECT_EQ(tightest[1].Id, 4);
    EXPECT_EQ(rows[0].Id, 1) << "the input is not changed";
}

// Puts the runner, the toolbar and the bot into the level fixture's scene, all working on store_.
// Launches and stops go through the runner or the toolbar, and the tests read the outcome from the
// store, the engine's time scale and the log level.
class BotRunnerTest : public LevelTest {
protected:
    BotRunnerTest() {
        auto* tools = engine_->scene().CreateObject("BotTools");
        runner_ = tools->AddComponent<Match3::BotTestRunner>();
        // The fixture owns store_ as a member, so the deleter does nothing; a default one would
        // try to delete an object that was never allocated by itself.
        runner_->Results.asset = std::shared_ptr<const BotResults>(&store_, [](const BotResults*) {});
        toolbar_ = engine_->scene().CreateObject("BotToolbar")->AddComponent<Match3::UIEditGame>();
        bot_ = board_->AddComponent<Match3::Match3Bot>();
    }
    // The log level is global, and a test that fails halfway through a run would leave it raised
    // for the tests after it.
    ~BotRunnerTest() override { tartlet::Log::SetLevel(levelBefore_); }

    const tartlet::LogLevel levelBefore_ = tartlet::Log::Level();
    Store store_;
    Match3::BotTestRunner* runner_ = nullptr;
    Match3::UIEditGame* toolbar_ = nullptr;
    Match3::Match3Bot* bot_ = nullptr;
};

TEST_F(BotRunnerTest, LaunchesOnTheStartedLevelOnlyAndStopsBackToNormal) {
    // The 11 given here is known to the run as level 12, because the run numbers its levels from
    // 1.
    MakeLevel({{"t_steps", 20}}, 11);
    runner_->LaunchFromGame();
    EXPECT_FALSE(store_.Running) << "before the level starts no level is in play";
    StartLevel();
    // A row left from an earlier run of the same level. The launch must remove it, or the new
    // games would be added to old counts.
    store_.Results.push_back({});
    store_.Results.back().Id = 12;
    store_.DisableLogAndWarning = true;
    const tartlet::LogLevel before = tartlet::Log::Level();
    runner_->LaunchFromGame();
    EXPECT_TRUE(store_.Running);
    EXPECT_EQ(store_.BeginLevel, 12);
    EXPECT_EQ(store_.EndLevel, 12);
    EXPECT_EQ(store_.CurrentTry, 1);
    EXPECT_EQ(store_.TryCount, 999);
    EXPECT_EQ(store_.Row(12), nullptr) << "the level's old rows go";
    EXPECT_TRUE(bot_->enabled());
    EXPECT_TRUE(toolbar_->object().activeSelf());
    EXPECT_EQ(tartlet::Log::Level(), tartlet::LogLevel::Error);
    Frames(1);
    EXPECT_EQ(engine_->time().timeScale, 100) << "the run's speed";
    // Switching the bot off ends the whole run, not just the bot: the store stops, the time scale
    // returns to 1 and the log filter is restored.
    toolbar_->ToggleBot(false);
    EXPECT_FALSE(store_.Running);
    EXPECT_FALSE(bot_->enabled());
    EXPECT_EQ(engine_->time().timeScale, 1);
    EXPECT_EQ(tartlet::Log::Level(), before) << "the log's filter is given back";
}

TEST_F(BotRunnerTest, GoingToAnotherLevelStopsTheRunFirst) {
    MakeLevel({{"t_steps", 20}}, 3);
    StartLevel();
    runner_->LaunchFromGame();
    // The run's speed shows in the time scale after a frame, so the check for 1 below proves a
    // reset.
    Frames(1);
    toolbar_->EditNextLevel();
    EXPECT_FALSE(store_.Running) << "another level's games would count in this level's row";
    EXPECT_EQ(engine_->time().timeScale, 1);
}

TEST_F(BotRunnerTest, ReportsOnlyAtTheFastSpeedAndScalesTheSlider) {
    // The speeds that round to 100 report: 99.5 and 100.4 do, while 99.4 rounds to 99 and does
    // not.
    for (auto [speed, reports] : {std::pair{99.5f, true}, {100.4f, true}, {99.4f, false}, {1.0f, false}}) {
        store_.Speed = speed;
        EXPECT_EQ(runner_->ShouldReport(), reports) << speed;
    }
    // With the bot on, the slider is a share of the top speed, 0.5 x 100 = 50. With it off, the
    // slider's value is the time scale itself.
    toolbar_->timeSlider = 0.5f;
    toolbar_->botToggle = true;
    toolbar_->SliderValueChanged();
    EXPECT_EQ(engine_->time().timeScale, 50);
    toolbar_->botToggle = false;
    toolbar_->SliderValueChanged();
    EXPECT_EQ(engine_->time().timeScale, 0.5f);
}

// A number outside 0 to 100 is clamped, but text that is not a number to its last character gives
// no value, so "12x" is not read as 12.
TEST(BotTestRunner, ATypedSpeedIsANumberClampedToTheFastest) {
    EXPECT_EQ(Match3::BotTestRunner::ReadSpeed("250"), 100.0f);
    EXPECT_EQ(Match3::BotTestRunner::ReadSpeed("2.5"), 2.5f);
    EXPECT_EQ(Match3::BotTestRunner::ReadSpeed("-3"), 0.0f);
    EXPECT_EQ(Match3::BotTestRunner::ReadSpeed("fast"), std::nullopt) << "the speed stays as it was";
    EXPECT_EQ(Match3::BotTestRunner::ReadSpeed("12x"), std::nullopt);
    EXPECT_EQ(Match3::BotTestRunner::ReadSpeed(""), std::nullopt);
}

// The text has nine places but the cycle has eight frames. Frame 5 marks index 5 and frame 6 marks
// index 7, so frame 8 is the first one again.
TEST(BotTestRunner, TheMarqueeSkipsItsSeventhPlace) {
    using Match3::BotTestRunner;
    EXPECT_STREQ(BotTestRunner::MarqueeFrame(5), ".....X...");
    EXPECT_STREQ(BotTestRunner::MarqueeFrame(6), ".......X.");
    EXPECT_STREQ(BotTestRunner::MarqueeFrame(8), "X........") << "and starts again";
    EXPECT_STREQ(BotTestRunner::NextMarqueeFrame(".....X..."), ".......X.");
    EXPECT_STREQ(BotTestRunner::NextMarqueeFrame("........X"), "X........");
}

}  // namespace
}  // namespace match3test
