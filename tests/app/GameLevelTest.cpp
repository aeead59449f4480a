// The level in the real "Game" scene: the first level's goals and budget, the airplanes' targets,
// the hint on an idle board, and the end of the level once its goals are met.
#include "OffscreenApp.h"

#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "match3/bonuses/AirplaneController.h"
#include "match3/end/Match3EndGame.h"
#include "match3/hint/Match3Hint.h"
#include "match3/level/Level.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tartlet {
namespace {

TEST(GameLevel, TheFirstLevelPlaysItsGoalsAndEndsWhenTheyAreMet) {
    testing::OffscreenApp app("Game", false);
    ASSERT_TRUE(app) << app.error();
    app.Frames(45);  // the level screen presses play for a new player after 0.5 s
    Level* level = Level::current.get();
    ASSERT_TRUE(level);
    ASSERT_TRUE(level->mainReq);
    EXPECT_EQ(level->mainReq->statName, "t_steps");
    EXPECT_EQ(level->leftSteps(), 24);
    ASSERT_EQ(level->requirements.size(), 3u);
    EXPECT_EQ(level->requirements[0]->statName, "t_matchElem0");

    Object* board = app->engine().scene().Find("GameField");
    ASSERT_TRUE(board);
    auto* airplanes = board->GetComponent<Match3::AirplaneController>();
    ASSERT_TRUE(airplanes);
    const std::vector<std::string> targets = airplanes->GetNotCompleteReqs();
    EXPECT_NE(std::find(targets.begin(), targets.end(), "t_matchElem0"), targets.end())
        << "airplanes fly to the level's goals";
    auto* hint = board->GetComponent<Match3::Match3Hint>();
    auto* end = board->GetComponent<Match3::Match3EndGame>();
    ASSERT_TRUE(hint && end);
    int hints = 0;
    hint->OnShowHint.Add([&](const std::vector<int>&) { ++hints; });
    app.Frames(240);
    EXPECT_GE(hints, 1) << "an idle board shows a move after 3 s";

    int handOvers = 0;
    end->OnHandOver.Add([&] { ++handOvers; });
    for (StatID goal : {StatID::MatchElem0, StatID::MatchElem4, StatID::MatchBrick}) GameStatistic::SendVar(goal, 30);
    EXPECT_TRUE(level->isCompleteAllReq());
    EXPECT_TRUE(end->enabled());
    // The 24 line pieces fire and make more; the passes repeat until the skip that comes by itself
    // 19 s into the win sequence.
    for (int second = 0; second < 25 && handOvers == 0; ++second) app.Frames(60);
    EXPECT_EQ(handOvers, 1) << "24 moves left: the pop-up, the moves, the passes, then the screens";
    EXPECT_EQ(GameStatistic::inst()->GetStatValue("t_steps"), 24) << "every leftover move was played before the skip";
    EXPECT_EQ(level->unusedSpeps, 24);
    EXPECT_EQ(Log::FaultCount(), 0);
}

}  // namespace
}  // namespace tartlet
