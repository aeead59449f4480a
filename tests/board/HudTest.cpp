// The level header's widgets on a bare engine: goal items, the score bar's thresholds, the
// counting label and the applause counter, fed through the statistics as the rules feed them.
#include "../engine/EngineFixture.h"

#include "board/hud/Applause.h"
#include "board/hud/UIRequirement.h"
#include "board/hud/UIScoreBar.h"
#include "board/hud/UITextStat.h"
#include "board/ui/GameUI.h"
#include "core/stats/GameStatistic.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"
#include "match3/level/Requirement.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using tartlet::testing::EngineTest;

// One small scene serves all the fixture's tests: they feed values in with Send, let time pass
// with Frames and read the labels back.
class HudTest : public EngineTest {
protected:
    void SetUp() override {
        terms_.Add("English", {{"w0", "Good!"}, {"w1", "Great!"}, {"w2", "Sweet!"}});
        engine_->SetService<tartlet::Terms>(&terms_);
        // Each statistic has two keys: goals and the counter refer to its name (t_goal), while
        // Send takes its id (MatchElem0).
        LoadScene("Hud", R"(objects:
  - name: Stats
    GameStatistic:
      stats:
        - {name: t_goal, id: MatchElem0, temporary: true}
        - {name: t_time, id: LevelTime, temporary: true}
        - {name: t_score, id: Score, temporary: true}
  - name: Goal
    Text: {text: ""}
    UIRequirement: {}
    children: [{name: Tick, active: false}]
  - name: Counter
    Text: {text: ""}
    UITextCounter: {statName: t_score}
  - name: Canvas
    GameUI: {ApplausePanel: Applause}
    children:
      - {name: Applause, active: false, Text: {text: ""}, UIApplausePanel: {Label: ., Words: [w0, w1, w2]}}
  - {name: Board, Applause: {}}
)");
        goal = Find("Goal")->GetComponent<UIRequirement>();
        // The scene gives the item no tick, so it is wired by hand to the inactive child.
        goal->tick = Find("Goal/Tick");
        Frames(1);
    }

    // The texts must outlive the scene, whose labels stop listening to them when destroyed.
    void TearDown() override { engine_.reset(); }

    std::string Label() { return goal->label->text(); }
    void Send(std::string_view id, float value) { GameStatistic::inst()->SendVar(id, value); }

    /// A goal the fixture owns, so that it outlives the items bound to it, as the level's do.
    Requirement* MakeGoal(std::string stat, float need) {
        // Held by unique_ptr, so the returned pointer stays valid when a later goal makes the
        // vector grow.
        goals_.push_back(std::make_unique<Requirement>(std::move(stat), need));
        goals_.back()->Init();
        return goals_.back().get();
    }

    UIRequirement* goal = nullptr;
    // This and goals_ are members of the derived class, so they would be destroyed before the
    // inherited engine_; that is why TearDown resets the engine first, while bound items can still
    // unsubscribe.
    tartlet::Terms terms_;
    std::vector<std::unique_ptr<Requirement>> goals_;
};

// 66 frames at 60 a second.
constexpr int kLabelDelayFrames = 66;  // 1.1 s

TEST_F(HudTest, ANewStyleLabelFollowsEachChangeWhenItsCopyLands) {
    Requirement* req = MakeGoal("t_goal", 4.0f);
    goal->Bind(req);
    EXPECT_EQ(Label(), "4") << "the first redraw writes at once";
    Send("MatchElem0", 1);
    Frames(12);
    Send("MatchElem0", 1);
    Frames(12);
    Send("MatchElem0", 1);
    EXPECT_EQ(Label(), "4");
    // The values were sent at frames 0, 12 and 24, so their changes land at about 66, 78 and 90.
    // This step stops at frame 67, and the next two at 79 and 91, each one frame past a landing.
    Frames(kLabelDelayFrames - 24 + 1);
    EXPECT_EQ(Label(), "3");
    Frames(12);
    EXPECT_EQ(Label(), "2");
    Frames(12);
    EXPECT_EQ(Label(), "1");
    EXPECT_EQ(req->OnChange.Count(), 1u) << "subscribed once";
}

// Binding while inactive, enabling, and binding the same goal again are separate chances to
// subscribe; together they must leave one handler on each event.
TEST_F(HudTest, AGoalItemSubscribesOnceHoweverOftenItIsBoundAndEnabled) {
    Requirement* req = MakeGoal("t_goal", 3.0f);
    goal->object().SetActive(false);
    goal->Bind(req);
    goal->object().SetActive(true);
    goal->Bind(req);
    goal->object().SetActive(false);
    goal->object().SetActive(true);
    EXPECT_EQ(req->OnChange.Count(), 1u);
    EXPECT_EQ(req->OnComplete.Count(), 1u);
    goal->object().SetActive(false);
    EXPECT_EQ(req->OnChange.Count(), 0u) << "a disabled item lets go";
}

TEST_F(HudTest, ResidueAndTimeItemsWriteAtOnceAndAMetGoalTicksLater) {
    const struct {
        const char* stat;
        float need;
        float sent;
        const char* shown;
    } rows[] = {{"t_goal", 20, 5, "15"}, {"t_time", 95, 10, "1:25"}, {"t_time", 3700, 0, "1:01:40"}};
    for (const auto& row : rows) {
        Requirement* req = MakeGoal(row.stat, row.need);
        goal->isResidue = true;
        goal->Bind(req);
        if (row.sent > 0) Send(row.stat == std::string("t_time") ? "LevelTime" : "MatchElem0", row.sent);
        EXPECT_EQ(Label(), row.shown) << row.stat << " " << row.need;
        // Unbinding and resetting the statistics keep one row's goal and sent values out of the
        // next.
        goal->Bind(nullptr);
        GameStatistic::inst()->Reset();
    }
    Requirement* req = MakeGoal("t_goal", 2.0f);
    goal->Bind(req);
    Send("MatchElem0", 2);
    EXPECT_TRUE(req->isComplete());
    // The goal is complete at once, but the tick waits for the label's delay: still hidden after
    // 60 frames, shown by 68.
    Frames(kLabelDelayFrames - 6);
    EXPECT_FALSE(goal->tick->activeSelf());
    Frames(8);
    EXPECT_TRUE(goal->tick->activeSelf());
}

TEST_F(HudTest, ABattleItemGoesAwayWhenItsGoalIsMetAndComesBackOnARestartInPlace) {
    Requirement* req = MakeGoal("t_goal", 1.0f);
    goal->destroyOnComplete = true;
    goal->Bind(req);
    Send("MatchElem0", 1);
    Frames(1);
    ASSERT_NE(Find("Goal"), nullptr) << "hidden, not destroyed: the bar binds its items again";
    EXPECT_FALSE(goal->object().activeSelf());
    EXPECT_EQ(req->OnChange.Count(), 0u);
    // A restart in place (the bot's next game) re-arms the goal, and the bar binds and shows the item.
    GameStatistic::inst()->Reset();
    req->Reset(1.0f, true);
    // The item gets the same goal object as before, so it must forget, be shown and bind again
    // without ending up subscribed twice.
    goal->Forget();
    goal->object().SetActive(true);
    goal->Bind(req);
    EXPECT_TRUE(goal->object().activeSelf());
    EXPECT_EQ(req->OnChange.Count(), 1u);
}

// ParseThresholds is static and needs no engine, hence a plain TEST. Spaces around a number are
// accepted, but a wrong count, a word, an empty field or all zeros yields an empty list, not a
// partial one.
TEST(ScoreBarThresholds, OnlyThreeNumbersMakeStars) {
    const struct {
        const char* text;
        std::vector<float> thresholds;
    } rows[] = {
        {"1000;3000;5000", {1000, 3000, 5000}},
        {"1000; 3000 ;5000", {1000, 3000, 5000}},
        {"1000;3000", {}},
        {"1000;3000;5000;7000", {}},
        {"1000;lots;5000", {}},
        {"1000;;5000", {}},
        {"", {}},
        {"0;0;0", {}},
    };
    for (const auto& row : rows) EXPECT_EQ(UIScoreBar::ParseThresholds(row.text), row.thresholds) << row.text;
}

// Sent values add up: 100 and 150 in one frame make 250. Sending -250 brings the total to 0, which
// the label ignores.
TEST_F(HudTest, ACounterCountsToTheLastPositiveValueOfAFrame) {
    auto* counter = Find("Counter")->GetComponent<UITextCounter>();
    Send("Score", 100);
    Send("Score", 150);
    Frames(20);
    EXPECT_EQ(counter->text(), "250");
    Send("Score", -250);
    Frames(20);
    EXPECT_EQ(counter->text(), "250") << "a value of 0 or less is not counted to";
}

// Three matches pick the first word and four the second; nine run past the list and get the last.
// Two are too few for a word.
TEST_F(HudTest, ApplauseNamesTheWordByTheMatchesOfAMove) {
    Applause& applause = *Applause::inst;
    auto* word = Find("Canvas/Applause")->GetComponent<tartlet::Text>();
    const struct {
        int matches;
        const char* shown;
    } rows[] = {{2, ""}, {3, "Good!"}, {4, "Great!"}, {9, "Sweet!"}};
    for (const auto& row : rows) {
        // Cleared for each row, so that a word left from the row before cannot pass for this
        // one's.
        word->text("");
        for (int k = 0; k < row.matches; ++k) applause.Matched();
        // Ends the move: the word is chosen here and the count returns to 0, ready for the next
        // row.
        applause.FieldStopped();
        EXPECT_EQ(applause.applauseCount(), 0);
        EXPECT_EQ(word->text(), row.shown) << row.matches;
    }
    // 80 frames are about 1.33 s.
    Frames(80);
    EXPECT_FALSE(Find("Canvas/Applause")->activeSelf()) << "a word shows for 1.2 s";
}

}  // namespace
