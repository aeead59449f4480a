// Every obstacle layer that counts feeds the goal counter the level reads, with the game's own
// statistics definitions.
#include "Match3Fixture.h"

#include "core/stats/GameStatistic.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace match3test {
namespace {

using Match3::CellFlag;

class ObstacleGoalsTest : public Match3Test {
protected:
    ObstacleGoalsTest() {
        // The shipped definitions, from the build's copy of the assets beside the test program.
        const auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
        std::ifstream in(shipped / "templates/core/GameStatistic.yaml");
        Write("templates/core/GameStatistic.yaml", std::string(std::istreambuf_iterator<char>(in), {}));
        engine_->Instantiate("core/GameStatistic");
    }
};

TEST_F(ObstacleGoalsTest, EachCountedLayerFeedsItsGoal) {
    const std::pair<CellFlag, const char*> goals[] = {
        {CellFlag::Backing, "t_matchUnder"},
        {CellFlag::Backing2, "t_matchUnder2"},
        {CellFlag::Backing3, "t_matchUnder3"},
        {CellFlag::Brick, "t_matchBrick"},
        {CellFlag::Brick2, "t_matchBrick2"},
        {CellFlag::Lock, "t_matchLock"},
        {CellFlag::Lock2, "t_matchLock2"},
        {CellFlag::Freeze, "t_matchFreeze"},
        {CellFlag::Pizza, "t_matchPizza"},
        {CellFlag::MoreStep, "t_matchMoreStep"},
        {CellFlag::GrowingByBomb, "t_matchGrowing"},
        {CellFlag::DestroyingByBomb, "t_matchDestroingByBomb"},
        {CellFlag::Toster, "t_matchToster"},
        {CellFlag::Basket, "t_matchBasket"},
        {CellFlag::Nut, "t_nuts"},
        {CellFlag::Cats, "t_matchCats"},
    };
    ASSERT_TRUE(GameStatistic::inst());
    for (const auto& [layer, goal] : goals) {
        SCOPED_TRACE(goal);
        Exp::Info::Stat* stat = GameStatistic::GetStat(goal);
        ASSERT_TRUE(stat);
        LoadBoard(".");
        field().AddState(0, layer);
        // With useItem a lock takes no short lock and a flower pot does not spread.
        view_->OnDestroyTile(0, layer, true, false);
        EXPECT_EQ(stat->curVal(), 1);
        EXPECT_FALSE(field().IsHaveState(0));
    }
}

}  // namespace
}  // namespace match3test
