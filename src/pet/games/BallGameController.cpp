/*
 * Runs the ball game as a set of flags advanced once a frame. HandlePress or HandleReturnWait
 * raises ballStartFly, and StepFlight consumes it in the same frame and steers the ball, with
 * ballReturn choosing the direction. A zone contact reported by Ball starts the Catch routine,
 * which holds the ball at the pet and sets up the wait for the return. A miss or a finished return
 * parks the ball at its start, ready for the next press.
 */
#include "pet/games/BallGameController.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "pet/anim/AnimationController.h"
#include "pet/games/Ball.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <numbers>
#include <string>

namespace tartlet {

void BallGameController::Describe(Schema<BallGameController>& schema) {
    schema.Field("ball", &BallGameController::ball);
    schema.Field("target", &BallGameController::target);
    schema.Field("ballView", &BallGameController::ballView);
    schema.Field("countText", &BallGameController::countText);
    schema.Field("homeCount", &BallGameController::homeCount);
    schema.Field("homeCountText", &BallGameController::homeCountText);
    schema.Field("UICamera", &BallGameController::UICamera);
    schema.Field("animator", &BallGameController::animator);
    schema.Field("waitTime", &BallGameController::waitTime);
    schema.Field("waitTimeTemp", &BallGameController::waitTimeTemp);
    schema.Field("speedBall", &BallGameController::speedBall);
    schema.Field("defaultPositionBall", &BallGameController::defaultPositionBall);
    schema.Field("positionInTarget", &BallGameController::positionInTarget);
    schema.Field("returnedPositionPoints", &BallGameController::returnedPositionPoints);
    schema.Field("startPlayInBall", &BallGameController::startPlayInBall);
    schema.Field("stopPlayInBall", &BallGameController::stopPlayInBall);
    schema.Operation("GameStart", &BallGameController::GameStart);
    schema.Operation("GameStop", &BallGameController::GameStop);
    schema.Operation("BalInTarget", &BallGameController::BalInTarget);
}

glm::vec3 BallGameController::DirectionOfLaunchForArc(glm::vec3 targetPos, glm::vec3 launcherPos, float startSpeed,
                                                      bool mounted) {
    const glm::vec3 d = targetPos - launcherPos;
    const glm::vec3 flat{d.x, 0, d.z};
    const float x = glm::length(flat);  // horizontal distance
    const float y = d.y;                // height difference
    // No heading to raise: the arc degenerates to a vertical line.
    if (!(x > 0)) return {0, y < 0 ? -1.0f : 1.0f, 0};
    const float g = kGravity;
    const float v2 = startSpeed * startSpeed;
    // What stands under the root of the launch angle formula; zero or less means that the speed
    // cannot carry to the target, and the fixed 45 degrees stay. At speed 6 on level ground, a
    // distance of 2 gives about 911, while a distance of 4 gives about -244.
    const float r = v2 * v2 - g * (g * x * x + 2 * y * v2);
    float angle = kOutOfReachDegrees * std::numbers::pi_v<float> / 180.0f;
    if (r > 0) {
        const float s = std::sqrt(r);
        // Two arcs reach the same target: mounted takes the steep one, otherwise the flat one is
        // used. For speed 6, distance 2 and equal height these are about 73.5 and 16.5 degrees.
        angle = std::atan((mounted ? v2 + s : v2 - s) / (g * x));
    }
    const glm::vec3 heading = flat / x;
    return heading * std::cos(angle) + glm::vec3(0, std::sin(angle), 0);
}

void BallGameController::OnCreated() {
    if (!inst) inst = this;
    // At creation, not at the start: the controller may be switched off before its first frame,
    // and the home page's request must still reach it.
    startPlayInBall.Add(this, &BallGameController::GameStart);
    stopPlayInBall.Add(this, &BallGameController::GameStop);
}

void BallGameController::OnDestroyed() {
    // Only the holder clears inst, so destroying a second controller leaves the first in place.
    if (inst.get() == this) inst = nullptr;
}

void BallGameController::count(int value) {
    count_ = value;
    if (countText) countText->text(std::to_string(value));
    if (homeCountText) homeCountText->text(std::to_string(value));
}

void BallGameController::TakeBall() {
    if (!ball) return;
    ballComponent = ball->GetComponent<Ball>();
    rigBodyBall = ball->GetComponent<Body2D>();
}

glm::vec3 BallGameController::ToWorld(const glm::vec3& local) const {
    return glm::vec3(object().WorldMatrix() * glm::vec4(local, 1));
}

void BallGameController::GameStart() {
    // The selector may have switched this object off: the event's start needs it on.
    object().SetActive(true);
    // If the component is still not active and enabled, the start ends here, before any game state
    // changes.
    if (!isActiveAndEnabled()) return;
    TakeBall();
    if (ball) ball->SetActive(true);
    if (ballView) ballView->SetActive(true);
    if (homeCount) homeCount->SetActive(true);
    // Rewrites both texts with the current count; a new game carries on from it and does not begin
    // at 0.
    count(count_);
    if (rigBodyBall) rigBodyBall->kinematic(true);
    // The miss line lies beyond the target, on the far side of z 0: a target at z -1 puts it at 2.
    // It is computed once per start, so moving the target during a game does not move the line.
    stopDistance = target ? -2 * target->position().z : 0;
    Park();
    afterInit = true;
    playInBall = true;
    ballFly = ballReturn = inTarget = false;
    // waitTimeTemp holds the full wait and waitTime the running countdown, so a value set in
    // waitTime is replaced at every start.
    waitTime = waitTimeTemp;
    if (animator) {
        animator->ballGameOn = true;
        animator->PlayAnimationIdle();
    }
}

// Also runs whenever the component is disabled, so it has to cope with a game that never started.
void BallGameController::GameStop() {
    Park();
    // A catch still waiting would otherwise move the parked ball to the pet and set ballReturn
    // after the stop. The stopped routine no longer reaches its own reset of inTarget, so that is
    // done here.
    StopRoutine(catching_);
    inTarget = false;
    if (ballView) ballView->SetActive(false);
    if (homeCount) homeCount->SetActive(false);
    if (ball) ball->SetActive(false);
    playInBall = false;
    afterInit = false;
    if (animator) {
        animator->ballGameOn = false;
        // Also puts the animator's speed back to 1 if the game ends during a catch or a freeze.
        animator->PlayAnimationIdle();
    }
}

// Moves the ball and ends its spin but does not touch the body; StepFlight calls Still first to
// halt it. Teleported must follow the move, or the jump home would be tested as a flight path.
void BallGameController::Park() {
    if (!ball) return;
    ball->position(ToWorld(defaultPositionBall));
    if (Ball* spin = ballComponent.get()) {
        spin->rotate = false;
        spin->Teleported();
    }
}

void BallGameController::Still() {
    if (Body2D* rigid = rigBodyBall.get()) {
        rigid->useGravity(false);
        rigid->kinematic(true);
    }
}

void BallGameController::OnFrame() {
    if (!playInBall || !ball) return;
    // The press is handled before the flight so that a throw starts in the frame of its press.
    HandlePress();
    StepFlight();
}

// hitSomething tells a press on another collider from a press on nothing, as both return false.
// The ball is recognised by its object's name, so renaming that object makes it impossible to
// throw.
bool BallGameController::PointerOnBall(bool& hitSomething) const {
    const auto* pointer = engine().Service<PointerSystem>();
    const auto* physics = engine().Service<Physics2D>();
    const Camera* camera = UICamera ? UICamera.get() : Camera::main();
    hitSomething = false;
    if (!pointer || !physics || !camera) return false;
    const RaycastHit hit = physics->RaycastFromScreen(*camera, pointer->position());
    hitSomething = static_cast<bool>(hit);
    return hit && hit.collider->object().name() == kBallName;
}

void BallGameController::HandlePress() {
    const auto* pointer = engine().Service<PointerSystem>();
    // A press on the screens over the world is theirs, never the ball's.
    const bool pressed = pointer && pointer->isPressed() && !pointer->IsOverUi(pointer->position());
    if (!inTarget && pressed) {
        // Returning here also skips HandleReturnWait, so a pointer held down outside the UI pauses
        // the countdown while the pet has the ball. Once a returning ball is at local z 6 or less,
        // a press on it throws it again from where it is.
        if (ball->localPosition().z > kHeldLocalZ || FlyingOut()) return;
        bool hitSomething = false;
        const bool onBall = PointerOnBall(hitSomething);
        if (hitSomething && !onBall) return;
        if (onBall) {
            if (Body2D* rigid = rigBodyBall.get()) {
                rigid->useGravity(false);
                rigid->kinematic(true);
                rigid->kinematic(false);
            }
            ballReturn = false;
            ballFly = false;
            waitTime = waitTimeTemp;
            if (afterInit) {
                // The first press after a start only arms the game.
                afterInit = false;
                return;
            }
            ballStartFly = true;
        }
    }
    HandleReturnWait();
}

void BallGameController::HandleReturnWait() {
    // Counts only while the ball rests at the pet: Catch leaves ballReturn set and ballFly clear,
    // and StepFlight sets ballFly at launch.
    if (!ballReturn || ballFly) return;
    if (waitTime > 0) {
        waitTime -= engine().time().deltaTime;
        return;
    }
    if (animator) animator->EndAnimationBallGame();
    ballStartFly = true;
    const int points = static_cast<int>(returnedPositionPoints.size());
    // With no points the return still starts, toward the point chosen last, which is at first this
    // controller's own origin.
    if (points == 0) return;
    // The last point is never drawn (one point: that one).
    const int index = points == 1 ? 0 : engine().random().Range(0, points - 1);
    returnedPointChose = returnedPositionPoints[index];
}

void BallGameController::StepFlight() {
    Body2D* rigid = rigBodyBall.get();
    Ball* spin = ballComponent.get();
    // Both directions launch here: gravity comes on and the body is freed from its kinematic rest,
    // with a new spin for each flight.
    if (ballStartFly) {
        if (rigid) {
            rigid->useGravity(true);
            rigid->kinematic(false);
        }
        ballFly = true;
        ballStartFly = false;
        if (spin) {
            spin->RevertRotate();
            spin->Rotate();
        }
    }
    if (!ballFly || !rigid) return;
    const glm::vec3 here = ball->position();
    if (!ballReturn) {
        // During a catch the steering and the miss test pause, and physics alone moves the ball
        // until Catch places it.
        if (inTarget || !target) return;
        rigid->velocity(DirectionOfLaunchForArc(target->position(), here, kLaunchSpeed, false) * speedBall);
        if (here.z > stopDistance) {
            Still();
            ballFly = false;
            Park();
        }
        return;
    }
    // Drawn again each frame, so the return speed varies between 5 and 8 along the way, and the
    // last draw stays in speedBall for the next throw.
    speedBall = engine().random().Range(kReturnSpeedMin, kReturnSpeedMax);
    const glm::vec3 point = ToWorld(returnedPointChose);
    rigid->velocity(DirectionOfLaunchForArc(point, here, kLaunchSpeed, false) * speedBall);
    // The return runs toward lower z and ends once the ball is past the point: for a point at z
    // -6, in the first frame that finds the ball below -6.
    if (point.z > here.z) {
        Still();
        ballReturn = false;
        ballFly = false;
        waitTime = waitTimeTemp;
        Park();
    }
}

void BallGameController::BalInTarget() {
    // Keeps a second contact during a running catch from counting twice.
    if (inTarget) return;
    catching_ = StartRoutine(Catch());
}

Routine BallGameController::Catch() {
    inTarget = true;
    count(count_ + 1);
    if (animator) animator->PlayBallGame();
    co_await Seconds(kCatchSeconds);
    // Its default local z of 8.139 is above kHeldLocalZ, which is how HandlePress knows that the
    // pet holds the ball. A new value must stay above 6 for that to work.
    if (ball) ball->localPosition(positionInTarget);
    Still();
    if (Ball* spin = ballComponent.get()) {
        spin->rotate = false;
        spin->Teleported();
    }
    ballFly = false;
    // With ballFly clear, this hands the ball to HandleReturnWait, which counts down waitTime
    // before sending it back.
    ballReturn = true;
    inTarget = false;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::BallGameController, "BallGameController")
