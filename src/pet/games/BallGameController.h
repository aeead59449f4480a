#pragma once
// The ball game: the player presses the ball and it flies to the pet on an arc; when it reaches
// the pet's catch zone the pet catches it, the count goes up, and half a second later the pet
// sends it back to one of the return points, from where it goes back to its start. A throw that
// passes the miss line without a catch goes back to the start too. No score beyond the count.
//
// The ball (its Ball component) is a point body: every frame in flight its velocity is set
// toward the target along the launch direction of an arc, and physics integrates it with gravity,
// so the throw homes in on the pet and never misses; the ball's own sphere test against the
// "BallTarget" zone tells this controller of the catch. Positions (the ball's start, the return
// points) are in the space of this controller's object, so the game can sit anywhere in a scene.
//
// The training selector activates this object and sends GameStart; the home page raises
// startPlayInBall or stopPlayInBall. GameStart activates the object first, so a game started by
// the event works after the selector has switched it off. The pet's AnimationController plays
// the catch and its "hold still" event waits for EndAnimationBallGame.

#include "engine/core/Component.h"
#include "pet/reactions/SceneEvent.h"

#include <glm/vec3.hpp>
#include <vector>

namespace tartlet {

class AnimationController;
class Ball;
class Body2D;
class Camera;
class Text;

class BallGameController : public Component {
public:
    static void Describe(Schema<BallGameController>& schema);

    static constexpr float kGravity = 9.81f;  // units per second squared
    static constexpr float kOutOfReachDegrees = 45;
    static constexpr float kLaunchSpeed = 6;      // the arc's start speed, for its angle only
    static constexpr float kCatchSeconds = 0.3f;  // from the contact to the ball held at the pet
    static constexpr float kHeldLocalZ = 6;       // a ball above this local z is at the pet
    static constexpr float kReturnSpeedMin = 5, kReturnSpeedMax = 8;
    static constexpr const char* kBallName = "Ball";

    /// A unit vector: the horizontal heading to the target raised by the launch angle. With the
    /// target straight above or below (no horizontal distance) it points straight at it; with
    /// the target where the launcher is, straight up.
    static glm::vec3 DirectionOfLaunchForArc(glm::vec3 targetPos, glm::vec3 launcherPos, float startSpeed,
                                             bool mounted);

    static inline Ref<BallGameController> inst;

    void GameStart();
    void GameStop();
    /// Starts the catch; the ball's contact with the catch zone starts it directly.
    void BalInTarget();
    /// Whether the ball flies out to the pet, the case in which a contact is a catch.
    bool FlyingOut() const { return ballFly && !ballReturn; }

    int count() const { return count_; }
    void count(int value);

    Ref<Object> ball, target, ballView;
    Ref<Text> countText;
    /// The count beside the home page's ball toggle, shown while a game runs, wherever started.
    Ref<Object> homeCount;
    Ref<Text> homeCountText;
    /// Taken from `ball` when a game starts.
    Ref<Body2D> rigBodyBall;
    Ref<Ball> ballComponent;
    Ref<Camera> UICamera;  // none: the main camera
    Ref<AnimationController> animator;

    bool playInBall = false;
    bool ballStartFly = false;
    bool ballFly = false;
    bool ballReturn = false;
    bool afterInit = false;
    bool inTarget = false;
    float stopDistance = 0;  // world z beyond which an outbound ball has missed
    float waitTime = 0.5f;   // seconds before the caught ball goes back
    float waitTimeTemp = 0.5f;
    float speedBall = 5;
    glm::vec3 defaultPositionBall{-1.2f, -1.5f, -6.5f};
    glm::vec3 positionInTarget{-0.023f, -0.2f, 8.139f};  // local to the ball's parent
    std::vector<glm::vec3> returnedPositionPoints;
    glm::vec3 returnedPointChose{0};

    SceneEvent startPlayInBall, stopPlayInBall;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDisabled() override { GameStop(); }
    void OnFrame() override;

private:
    void HandlePress();
    void HandleReturnWait();
    void StepFlight();
    /// Puts the ball at rest at its start.
    void Park();
    void Still();
    bool PointerOnBall(bool& hitSomething) const;
    glm::vec3 ToWorld(const glm::vec3& local) const;
    Routine Catch();

    void TakeBall();

    int count_ = 0;
    RoutineHandle catching_;
};

}  // namespace tartlet
