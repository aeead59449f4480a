// Where the level, the bonus effects and the between-move rules meet: the airplanes fly to the
// level's open goals and not to cells still hidden, a honey growth raises the level's own goal,
// and the bot's replay starts the level, its honey and its step script again.
#include "LevelFixture.h"

#include "match3/bonuses/AirplaneController.h"
#include "match3/end/Match3EndGame.h"
#include "match3/portals/SwapCellLogic.h"
#include "match3/spread/HoneyController.h"

namespace match3test {
namespace {

using Match3::Index;

class LevelJoinsTest : public LevelTest {};

TEST_F(LevelJoinsTest, AirplanesFlyToTheLevelsOpenGoalsButNotToHiddenCells) {
    auto* airplanes = board_->AddComponent<Match3::AirplaneController>();
    MakeLevel({{"t_steps", 10}, {"t_matchBrick", 2}, {"t_matchElem0", 3}});
    StartLevel();
    LoadBoard("r[Brick] g[Brick] b[Brick] y\ny b g r\nb g y p");
    auto* script = board_->AddComponent<Match3::SwapCellLogic>();
    script->Init({{4, -1, -1, Itr(1, 0)}});  // the middle brick's cell comes in after move 4

    EXPECT_EQ(airplanes->GetNotCompleteReqs(), (std::vector<std::string>{"t_matchBrick", "t_matchElem0"}));
    EXPECT_EQ(airplanes->GetAllElem("t_matchBrick"), (std::vector<int>{Itr(0, 0), Itr(2, 0)}));
    // Once airplanes head for every brick in play the level offers only the colour goal.
    airplanes->AddAirplaneItr("t_matchBrick", Itr(0, 0));
    airplanes->AddAirplaneItr("t_matchBrick", Itr(2, 0));
    ASSERT_EQ(level_->GetNotCompleteReqs().size(), 1u);
    EXPECT_EQ(level_->GetNotCompleteReqs()[0]->statName, "t_matchElem0");
    EXPECT_EQ(level_->GetRandomNotCompleteReqNutPriority()->statName, "t_matchElem0");
    airplanes->DictionaryClear();
    Send("MatchElem0", 3);
    EXPECT_EQ(airplanes->GetNotCompleteReqs(), (std::vector<std::string>{"t_matchBrick"}))
        << "a complete goal drops out";
}

TEST_F(LevelJoinsTest, AHoneyGrowthRaisesTheLevelsGoalAndKeepsItsValue) {
    auto* honey = board_->AddComponent<HoneyController>();
    MakeLevel({{"t_steps", 10}, {"t_matchHoney", 2}});
    StartLevel();
    LoadBoard(".[Honey] . . .\n.[Honey] . . .");
    Frames(3);
    Requirement* goal = level_->GetRequirement("t_matchHoney");
    ASSERT_TRUE(goal);
    int changes = 0;
    level_->OnGoalsChanged.Add([&] { ++changes; });
    logic_->PlayerStep();
    RunToRest();
    Frames(2);
    EXPECT_EQ(honey->honeyItrs().size(), 3u);
    EXPECT_EQ(goal->needVal, 3) << "what grew must be cleared too";
    EXPECT_FALSE(goal->isComplete());
    EXPECT_GE(changes, 1) << "the goals bar redraws";
}

TEST_F(LevelJoinsTest, TheBotsReplayStartsTheLevelHoneyAndScriptAgain) {
    auto* end = board_->AddComponent<Match3::Match3EndGame>();
    auto* honey = board_->AddComponent<HoneyController>();
    int recorded = 0;
    end->botPlaying = [] { return true; };
    end->recordBotGame = [&] { ++recorded; };
    MakeLevel({{"t_steps", 1}, {"t_matchElem0", 3}, {"t_matchHoney", 1}});
    StartLevel();
    LoadBoard("r r g r\nb b r b\ng y y g\ny g g y[Honey]");
    auto* script = board_->AddComponent<Match3::SwapCellLogic>();
    script->Init({{3, Itr(0, 0), Itr(1, 0), -1}});
    Frames(3);
    int handOvers = 0;
    end->OnHandOver.Add([&] { ++handOvers; });
    Drag(Index(2, 1), Index(2, 0));
    for (int frame = 0; frame < 300 && recorded == 0; ++frame) Frames(1);
    ASSERT_EQ(recorded, 1);
    EXPECT_EQ(handOvers, 0) << "the screens never see a bot's level";
    EXPECT_EQ(Heard("Reset"), 1);
    EXPECT_FALSE(end->enabled());
    EXPECT_EQ(level_->leftSteps(), 1) << "the budget is back";
    EXPECT_EQ(script->count, 1);
    EXPECT_EQ(honey->goal().target(), static_cast<int>(honey->honeyItrs().size()));
}

}  // namespace
}  // namespace match3test
