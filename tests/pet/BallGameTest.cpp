#include "PetFixture.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "pet/games/Ball.h"
#include "pet/games/BallGameController.h"

#include <glm/geometric.hpp>

namespace tartlet::testing {
namespace {

// The shipped ball game with a camera, the physics and the pointer of the app.
class BallGameTest : public PetTest {
protected:
    void SetUp() override {
        StartPet(
            "  - {name: Camera, tag: MainCamera, Camera: {orthographicSize: 9.6}}\n"
            "  - {use: pet/BallGame, BallGameController: {homeCount: /HomeCount, homeCountText: "
            "/HomeCount/Number}}\n"
            "  - {name: HomeCount, active: false, children: [{name: Number, Text: {text: \"\"}}]}\n");
        pointer_ = std::make_unique<PointerSystem>(*engine_);
        physics_ = std::make_unique<Physics2D>(*engine_);
        engine_->AddSystem(pointer_.get());
        engine_->AddSystem(physics_.get());
        game = BallGameController::inst.get();
        ASSERT_TRUE(game);
        ball = Find("BallGame/Holder/Ball");
    }
    void TearDown() override {
        engine_->RemoveSystem(physics_.get());
        engine_->RemoveSystem(pointer_.get());
        physics_.reset();
        pointer_.reset();
    }

    glm::vec2 BallOnScreen() { return Camera::main()->WorldToScreen(ball->position()); }
    void Step(PointerPhase phase, glm::vec2 at) {
        InputFrame input;
        input.pointer.push_back({0, phase, at});
        engine_->Frame(kStep, input);
    }
    /// A press on the ball held for two frames: the first frame of a fresh game only arms it.
    void HoldOnBall(int frames) {
        const glm::vec2 at = BallOnScreen();
        Step(PointerPhase::Press, at);
        for (int i = 1; i < frames; ++i) Step(PointerPhase::Move, at);
        Step(PointerPhase::Release, at);
    }
    glm::vec3 Start() { return Find("BallGame")->position() + game->defaultPositionBall; }
    bool FlyUntilCaught(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Frames(1);
            if (game->inTarget) return true;
        }
        return false;
    }

    std::unique_ptr<PointerSystem> pointer_;
    std::unique_ptr<Physics2D> physics_;
    BallGameController* game = nullptr;
    Object* ball = nullptr;
};

TEST_F(BallGameTest, AThrowIsCaughtHeldAndSentBackToTheStart) {
    game->GameStart();
    Frames(1);
    ASSERT_TRUE(ball->activeInHierarchy());
    EXPECT_NEAR(glm::distance(ball->position(), Start()), 0, 1e-4f);

    HoldOnBall(1);  // a press of one frame only arms
    Frames(10);
    EXPECT_FALSE(game->ballFly);
    HoldOnBall(1);
    EXPECT_TRUE(game->ballFly);
    ASSERT_TRUE(FlyUntilCaught(3));
    EXPECT_EQ(game->count(), 1);

    Seconds(0.35f);  // the catch: 0.3 s, then the ball is in the pet's paws
    EXPECT_TRUE(game->ballReturn);
    EXPECT_FALSE(game->ballFly);
    EXPECT_GT(ball->localPosition().z, BallGameController::kHeldLocalZ);
    HoldOnBall(3);  // a press on the held ball is ignored: the wait stands still
    EXPECT_FALSE(game->ballFly);

    Seconds(0.5f);  // sent back
    EXPECT_TRUE(game->ballFly);
    EXPECT_TRUE(game->ballReturn);
    Seconds(2.5f);
    EXPECT_FALSE(game->ballFly);
    EXPECT_FALSE(game->ballReturn);
    EXPECT_NEAR(glm::distance(ball->position(), Start()), 0, 1e-4f);

    // A second game counts on; stopping hides the ball.
    game->GameStop();
    game->GameStart();
    HoldOnBall(2);
    ASSERT_TRUE(FlyUntilCaught(3));
    EXPECT_EQ(game->count(), 2);
    game->GameStop();
    Frames(1);
    EXPECT_FALSE(ball->activeInHierarchy());
}

// The home toggle raises the start event, after the training screen may have switched the game
// off; the count beside the toggle shows for as long as that game runs.
TEST_F(BallGameTest, TheStartEventWorksAfterTheObjectWasSwitchedOffAndShowsTheCountBesideTheToggle) {
    Find("BallGame")->SetActive(false);
    Frames(1);
    game->startPlayInBall.Invoke();
    Frames(1);
    EXPECT_TRUE(game->playInBall);
    EXPECT_TRUE(ball->activeInHierarchy());
    Object* homeCount = Find("HomeCount");
    auto* number = Find("HomeCount/Number")->GetComponent<Text>();
    EXPECT_TRUE(homeCount->activeInHierarchy());
    EXPECT_EQ(number->text(), "0");
    HoldOnBall(2);
    ASSERT_TRUE(FlyUntilCaught(3));
    EXPECT_EQ(number->text(), "1");
    game->stopPlayInBall.Invoke();
    EXPECT_FALSE(game->playInBall);
    EXPECT_FALSE(homeCount->activeInHierarchy());
}

TEST_F(BallGameTest, AThrowWithoutTheCatchZoneIsMissedAndComesBack) {
    Find("BallGame/BallTarget")->SetActive(false);
    game->GameStart();
    HoldOnBall(2);
    ASSERT_TRUE(game->ballFly);
    // The ball homes on its target, so only a target beyond the miss line (set at the start, at
    // twice the target's depth) makes a throw pass it.
    game->target->position(game->target->position() + glm::vec3(0, 0, 6));
    Seconds(4);
    EXPECT_EQ(game->count(), 0);
    EXPECT_FALSE(game->ballFly);
    EXPECT_NEAR(glm::distance(ball->position(), Start()), 0, 1e-4f);
}

TEST_F(BallGameTest, SpinRatesAreWholeDegreesWithinSeven) {
    Ball* spin = ball->GetComponent<Ball>();
    for (int i = 0; i < 200; ++i) {
        spin->RevertRotate();
        for (float rate : {spin->rotationX, spin->rotationY, spin->rotationZ}) {
            EXPECT_EQ(rate, std::nearbyint(rate));
            EXPECT_LE(std::abs(rate), Ball::kSpinLimit);
        }
    }
}

}  // namespace
}  // namespace tartlet::testing
