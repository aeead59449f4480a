#pragma once
// The moves fixture with an object pool of obstacle tiles and effects, as the level scene has:
// a pizza of three hits, a one-hit extra-moves tile, an apple box of nine apples, a growing
// obstacle of two bonus hits, the toaster's view and the down-item arrow. Boards are laid through
// the board view's AddTile, so that every layer the pool knows gets its tile.

#include "MovesFixture.h"

#include "match3/obstacles/ObstacleBuild.h"

#include <string>
#include <string_view>

namespace match3test {

class ObstaclesTest : public MovesTest {
protected:
    static constexpr int kPizzaHits = 3;
    static constexpr int kApples = 9;
    static constexpr int kGrowingHits = 2;

    ObstaclesTest();

    /// Lays the board, making the tiles the pool has, then tells the engine and the obstacles that
    /// the level is built.
    void LoadObstacles(std::string_view text, const Match3::ObstacleLevel& level = {});
    /// Runs for `seconds` of game time.
    void RunSeconds(float seconds);
    bool Has(int i, int j, Match3::CellFlag layer) { return field().IsState(Itr(i, j), layer); }

    tartlet::Object* pool_ = nullptr;
};

}  // namespace match3test
