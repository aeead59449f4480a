// The looks around firing bonuses: the hint's bomb highlight and its sparks, a flying line piece
// and its glow, and the airplane's coiled path.
#include "../../engine/EngineFixture.h"

#include "board/effects/BombHighlighter2.h"
#include "board/effects/FxManager.h"
#include "engine/core/Random.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/Match3Types.h"

#include <glm/geometric.hpp>

namespace tartlet {
namespace {

using Fx::BombHighlightEffectMover;
using Fx::BombHighlighter2;
using Fx::FxManager;

class BonusLooksTest : public testing::EngineTest {};

// A request shows the frame after 0.4 s and hides it after 2.4 s. At 60 frames a second the checks
// sit two frames either side of each moment: 22 frames are 0.37 s and 26 are 0.43 s.
TEST_F(BonusLooksTest, TheHighlightStaysUpAfterTheLatestRequest) {
    Object* frame = engine_->scene().CreateObject("Highlight");
    auto* highlight = frame->AddComponent<BombHighlighter2>();
    EXPECT_FALSE(frame->activeSelf()) << "hidden when created";
    highlight->Show(glm::vec3(1, 2, 0));
    Frames(22);
    EXPECT_FALSE(frame->activeSelf()) << "0.37 s";
    Frames(4);
    EXPECT_TRUE(frame->activeSelf()) << "0.43 s";
    Frames(34);
    highlight->Show(glm::vec3(3, 4, 0));  // 1 s later: both delays start again
    EXPECT_EQ(frame->position(), glm::vec3(3, 4, 0));
    // The first request's hide was due 1.4 s after the second request. Still being up after 2 s
    // shows that the new request cancelled it and did not just add a second pair of delays.
    Frames(120);
    EXPECT_TRUE(frame->activeSelf()) << "2 s after the second request: its hide has not come";
    Frames(22);
    EXPECT_TRUE(frame->activeSelf()) << "2.37 s";
    Frames(4);
    EXPECT_FALSE(frame->activeSelf()) << "2.43 s";
}

TEST_F(BonusLooksTest, SparksRunRoundTheFrame) {
    Object* frame = engine_->scene().CreateObject("Highlight");
    auto* mover = frame->AddComponent<BombHighlightEffectMover>();
    // The corners go round in order on a square with sides of 4. A spark's Value counts corners:
    // its whole part is the corner it is heading for, its fraction how far it has come from the
    // one before.
    const glm::vec3 corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    for (const glm::vec3& at : corners) {
        Object* corner = engine_->scene().CreateObject("Corner", frame);
        corner->position(at);
        mover->Corners.emplace_back(corner);
    }
    Object* still = engine_->scene().CreateObject("Still", frame);
    Object* wrapping = engine_->scene().CreateObject("Wrapping", frame);
    mover->Speed = 6;  // 0.1 units a frame
    // Each entry holds the Value, a speed multiplier and the object moved. In one frame the second
    // spark gains 0.1 * 5 = 0.5, so 3.9 becomes 4.4 and wraps to 0.4. That is 40% of the side from
    // corner 3 to corner 0, or 1.6 of its 4 units.
    mover->Effects = {{2.5f, 0, still}, {3.9f, 5, wrapping}};
    Frames(1);
    EXPECT_EQ(mover->Effects[0].Value, 2.5f) << "a multiplier of 0 holds the spark";
    EXPECT_EQ(still->position(), glm::vec3(4, 2, 0)) << "half way from corner 1 to corner 2";
    EXPECT_NEAR(mover->Effects[1].Value, 0.4f, 1e-4f) << "past 4 it starts round again";
    EXPECT_NEAR(wrapping->position().y, 4 - 1.6f, 1e-3f) << "from corner 3 towards corner 0";
}

TEST_F(BonusLooksTest, ALinePieceFliesToItsEndAndItsGlowGoesOut) {
    // The template has to be written before the scene is loaded, because the scene's asset list
    // refers to it and the piece is later created by that name.
    Write("templates/t/linePS.yaml",
          "name: linePS\nLinePS: {sprite: Glow}\nchildren: [{name: Glow, SpriteRenderer: {}}]\n");
    LoadScene("Looks",
              "objects:\n"
              "  - {name: Pool, Spawner: {}, Assets: {assets: [{template: t/linePS}]}}\n"
              "  - {name: Fx, FxManager: {}}\n"
              "  - {name: Board}\n");
    Object* board = Find("Board");
    ASSERT_TRUE(board && FxManager::current);
    Object* piece = FxManager::CreatePartBonus("linePS", *board, {1, 0}, {1, 2.2f}, Match3::Direction::Up);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->localEuler().z, 90);
    auto* glow = piece->GetComponentInChildren<SpriteRenderer>();
    // The flight of 0.3 s is 18 frames, so 17 frames fall just short of it and 19 just past. The
    // glow must last the whole way and go out on arrival.
    Frames(17);
    EXPECT_TRUE(glow->enabled()) << "2.2 units take 0.3 s";
    EXPECT_LT(piece->localPosition().y, 2.2f);
    Frames(2);
    EXPECT_FALSE(glow->enabled());
    EXPECT_NEAR(piece->localPosition().y, 2.2f, 1e-4f);
    // 51 frames or 0.85 s in all, past the 0.3 s flight and the 0.5 s wait. The pooled piece is
    // switched off and not destroyed, so the plain pointer can still be read.
    Frames(32);
    EXPECT_FALSE(piece->activeSelf()) << "back in the pool 0.5 s after arriving";
}

TEST_F(BonusLooksTest, TheAirplanesPathCoilsFromStartToEnd) {
    // A fixed seed gives the same path on every run.
    Random random(7);
    const glm::vec3 start(0, 0, 0), end(5, 1, 0);
    const std::vector<glm::vec3> path = FxManager::FindSpiralPos(start, end, 20, random);
    // Twenty steps make 21 points, as both ends are counted.
    ASSERT_EQ(path.size(), 21u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), end);
    // The last point before the end is replaced by the middle of its neighbours, so it does not
    // follow the series of growing distances and the loop below stops at point 18.
    EXPECT_EQ(path[19], (path[20] + path[18]) * 0.5f) << "the last turn is smoothed";
    // Each point lies farther out than the one before: 1/19, 1/18 ... of the way.
    for (std::size_t k = 2; k < 19; ++k) EXPECT_GT(glm::length(path[k]), glm::length(path[k - 1]));
    // The start is the origin, so a point's length is its distance from the start. The end lies
    // about 5.1 units away, which puts the first point about 0.27 out.
    EXPECT_NEAR(glm::length(path[1]), glm::length(end) / 19, 1e-4f);
}

}  // namespace
}  // namespace tartlet
