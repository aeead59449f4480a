// The level in play: goals made from the level's list, their completion, the budget, bought and
// won moves, the replay reset, play time and pause.
#include "LevelFixture.h"

#include "core/save/GameSave.h"
#include "match3/level/Params.h"

namespace match3test {
namespace {

using Match3::Index;

// The t_steps entry becomes mainReq and stays out of requirements; the other entries become goals
// in list order. t_stars is not kept under its own name but turned into a t_score goal.
TEST_F(LevelTest, TheGoalListMakesTheBudgetAndTheGoalsInOrder) {
    Level& level = MakeLevel({{"t_steps", 20}, {"t_stars", 2}, {"t_matchElem0", 15}});
    // Set before StartLevel so that the stars goal can find its threshold: 2 stars picks the
    // second number, 3000.
    levels_->selectLevelData()->starsScore = "1000;3000;5000";
    StartLevel();
    ASSERT_TRUE(level.mainReq);
    EXPECT_EQ(level.mainReq->statName, "t_steps");
    EXPECT_EQ(level.mainReq->needVal, 20);
    ASSERT_EQ(level.requirements.size(), 2u);
    EXPECT_EQ(level.requirements[0]->statName, "t_score") << "stars follow the score";
    EXPECT_EQ(level.requirements[0]->needVal, 3000);
    EXPECT_EQ(level.requirements[1]->statName, "t_matchElem0");
    EXPECT_EQ(level.requirements[1]->needVal, 15);
    EXPECT_EQ(level.GetRequirement("t_matchElem0"), level.requirements[1].get());
    EXPECT_EQ(level.GetRequirement("t_steps"), nullptr) << "the budget is no goal";
    EXPECT_EQ(level.leftSteps(), 20);
    EXPECT_FALSE(level.isTimeMainReq());
    EXPECT_FALSE(level.isCompleteAllReq());
    EXPECT_EQ(Level::current.get(), &level);
}

// The colour goal gets 3, then 4 more: 7 is shown as 5, its target. Completing one of two goals
// must not end the level; only the second completion sends EndGame.
TEST_F(LevelTest, AGoalCompletesOnceAndTheLastOneEndsTheLevel) {
    Level& level = MakeLevel({{"t_steps", 20}, {"t_matchElem0", 5}, {"t_matchUnder", 20}});
    StartLevel();
    Requirement& colour = *level.requirements[0];
    int completions = 0;
    int changes = 0;
    colour.OnComplete.Add([&](Requirement&) { ++completions; });
    level.OnGoalsChanged.Add([&] { ++changes; });

    Send("MatchElem0", 3);
    EXPECT_EQ(colour.val(), 3);
    Send("MatchElem0", 4);
    EXPECT_EQ(colour.val(), 5) << "shown at its target";
    EXPECT_TRUE(colour.isComplete());
    // Sent after completion, so neither counter may move: one completion, and two changes for the
    // two sends that raised the value.
    Send("MatchElem0", 4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(colour.val(), 5) << "no longer followed";
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(level.IsCompleteReq("t_matchElem0"));

    Send("MatchUnder", 10);
    // The capped value counts here: 5 of 5 plus 10 of 20 gives 15 / 25. The 8 surplus pieces sent
    // must not raise the share.
    EXPECT_FLOAT_EQ(level.percentComplete(), 15.0f / 25.0f);
    // Equals what is still open: nothing for the colour, 20 - 10 for t_matchUnder.
    EXPECT_EQ(level.totalGoals(), 10);
    EXPECT_EQ(Heard("EndGame"), 0);
    EXPECT_FALSE(Level::IsAllGoalsComplete());
    Send("MatchUnder", 10);
    EXPECT_EQ(Heard("EndGame"), 1);
    EXPECT_TRUE(Level::IsAllGoalsComplete());
    EXPECT_TRUE(level.GetNotCompleteReqs().empty());
    EXPECT_EQ(level.GetRandomNotCompleteReq(), nullptr);
}

// Spending the budget sends EndGame even with goals open. Added moves raise the target and leave
// the count alone, so the same budget can run out, and send EndGame, more than once.
TEST_F(LevelTest, TheBudgetEndsTheLevelAndAddedMovesReopenItUntilAReplay) {
    Level& level = MakeLevel({{"t_steps", 20}, {"t_matchElem0", 50}});
    StartLevel();
    Send("Steps", 20);
    EXPECT_TRUE(level.isOutSteps());
    EXPECT_EQ(Heard("EndGame"), 1);

    // needVal goes from 20 to 25 while val stays 20, which leaves 5 steps.
    level.AddSteps(5);
    EXPECT_EQ(level.mainReq->needVal, 25);
    EXPECT_EQ(level.mainReq->val(), 20);
    EXPECT_FALSE(level.isOutSteps());
    EXPECT_EQ(level.leftSteps(), 5);
    // 24 of 25 used: the reopened level must not end one step early.
    Send("Steps", 4);
    EXPECT_EQ(Heard("EndGame"), 1);
    Send("Steps", 1);
    EXPECT_EQ(Heard("EndGame"), 2) << "used up again at 25";

    // A replay plays the level's own budget, not the moves the last attempt was given.
    Send("MatchElem0", 7);
    level.Reset();
    EXPECT_EQ(Heard("Reset"), 1);
    EXPECT_EQ(level.mainReq->needVal, 20);
    EXPECT_EQ(level.mainReq->val(), 0);
    EXPECT_FALSE(level.isOutSteps());
    EXPECT_EQ(level.requirements[0]->val(), 0);
    // The full 20 are needed again, and reaching them sends a third EndGame, so the replay also
    // restores the budget's ability to end the level.
    Send("Steps", 20);
    EXPECT_EQ(Heard("EndGame"), 3);
}

TEST_F(LevelTest, PlayTimeRunsWhileGoalsAreOpenAndATimedLevelEndsAtItsBudget) {
    Level& level = MakeLevel({{"t_time", 2}, {"t_matchElem0", 5}});
    StartLevel();
    EXPECT_TRUE(level.isTimeMainReq());
    Frames(48);  // 0.8 s
    // 2 - 0.8 leaves 1.2 s, reported as 1.
    EXPECT_EQ(level.leftSteps(), 1) << "whole seconds left";
    EXPECT_EQ(Heard("EndGame"), 0);
    // 128 frames in all, about 2.13 s, which is past the budget of 2.
    Frames(80);
    EXPECT_EQ(Heard("EndGame"), 1);

    // Without goals the level is complete from the start and counts no time.
    level.enabled(false);
    Level& empty = MakeLevel({{"t_steps", 5}});
    StartLevel();
    // Read after StartLevel as the baseline, so time counted for the first level does not matter.
    const float before = Stat("t_time");
    Frames(10);
    EXPECT_TRUE(empty.isCompleteAllReq());
    EXPECT_EQ(Stat("t_time"), before);
}

TEST_F(LevelTest, PauseStopsTimeAndTheBoardAndAPurchaseWithoutCoinsChangesNothing) {
    Level& level = MakeLevel({{"t_steps", 20}, {"t_matchElem0", 5}});
    StartLevel();
    level.Pause(true);
    EXPECT_EQ(engine_->time().timeScale, 0);
    EXPECT_EQ(Heard("Pause"), 1);
    EXPECT_FALSE(logic_->enabled());
    EXPECT_FALSE(logic_->touchAllowed());
    level.Pause(false);
    EXPECT_EQ(engine_->time().timeScale, 1);
    EXPECT_TRUE(logic_->touchAllowed());

    EXPECT_FALSE(level.TryAddSteps(100)) << "no wallet";
    EXPECT_EQ(level.mainReq->needVal, 20);
    EXPECT_EQ(Heard("ResumeGame"), 0);
    // One for Pause(true) and one for Pause(false); the refused purchase adds none.
    EXPECT_EQ(Heard("Pause"), 2);
}

TEST_F(LevelTest, TheFirstMoveOfALevelTakesALife) {
    GameSave* save = engine_->scene().CreateObject("Save")->AddComponent<GameSave>();
    // Taken as a baseline, so the test does not depend on how many lives a new save holds.
    const int lives = save->numLife();
    MakeLevel({{"t_steps", 20}, {"t_matchElem0", 50}});
    StartLevel();
    LoadBoard("r r g r\nb b r b\ng y y g");
    // Lifts the r at (2, 1) into the gap of row 0, giving r r r r. The swap therefore stands and
    // costs a step, 20 to 19.
    Drag(Index(2, 1), Index(2, 0));
    RunToRest();
    EXPECT_EQ(moves_, 1);
    EXPECT_EQ(level_->leftSteps(), 19);
    EXPECT_EQ(save->numLife(), lives - 1);
    Drag(Index(1, 2), Index(0, 2));
    RunToRest();
    EXPECT_EQ(save->numLife(), lives - 1) << "only the first move";
}

}  // namespace
}  // namespace match3test
