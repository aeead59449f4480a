/*
 * Turns taps into destinations and, each fixed step, picks between arriving, creeping and walking
 * by the distance left. The click methods set the destination, the current interactable and the
 * agent going; OnFixedStep then reads the agent's wish, turns the character, feeds the speed to
 * the animator and hands the resulting velocity back to the agent. An arrival at an interactable
 * runs the stored callback, then Interact, then blocks input through WaitForInteraction. While
 * handleInput is false, clicks change nothing.
 */
#include "pet/walking/PlayerMovement.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/physics/Physics2D.h"
#include "pet/walking/Interactable.h"
#include "pet/walking/IsoWorld.h"
#include "pet/walking/NavAgent.h"
#include "pet/walking/NavFloor.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace tartlet {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

/// From one angle toward another by a fraction, the short way round; degrees.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the remainder of -340 is 20, so half the way gives 360, not 180. The result
    // may leave one turn; the facing setter wraps it.
    const float delta = std::remainder(to - from, 360.0f);
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}

glm::vec2 Plane(const Object& object) {
    return glm::vec2(object.localPosition());
}

}  // namespace

void PlayerMovement::Describe(Schema<PlayerMovement>& schema) {
    schema.Field("animator", &PlayerMovement::animator);
    schema.Field("agent", &PlayerMovement::agent).Required();
    schema.Field("turnSmoothing", &PlayerMovement::turnSmoothing);
    schema.Field("speedDampTime", &PlayerMovement::speedDampTime);
    schema.Field("slowingSpeed", &PlayerMovement::slowingSpeed);
    schema.Field("turnSpeedThreshold", &PlayerMovement::turnSpeedThreshold);
    schema.Field("inputHoldDelay", &PlayerMovement::inputHoldDelay);
}

float PlayerMovement::facing() const {
    return object().localEuler().z;
}

void PlayerMovement::facing(float degrees) {
    glm::vec3 euler = object().localEuler();
    // Wraps into -180 to 180, so 270 is stored as -90.
    euler.z = std::remainder(degrees, 360.0f);
    object().localEuler(euler);
}

void PlayerMovement::OnStarted() {
    hashSpeedPara = Animator::StringToHash("Speed");
    hashLocomotionTag = Animator::StringToHash("Locomotion");
    // This component turns the character, not the agent.
    agent->updateRotation = false;
    if (Object* start = StartingPosition::FindStartingPosition("")) {
        agent->Warp(Plane(*start));
        facing(start->localEuler().z);
    }
    // Taken after the warp, so the character starts with its destination where it stands.
    destinationPosition = agent->position();
    // Built from the delay once, so a later change to inputHoldDelay has no effect on the wait.
    inputHoldWait = Seconds{inputHoldDelay};
}

void PlayerMovement::OnGroundClick(const RaycastHit& ray) {
    if (!handleInput || !ray) return;
    // The floor is drawn isometric; the walker walks in the floor's plane.
    const glm::vec2 point =
        IsoWorld::inst ? IsoWorld::inst->IsoToPlane(ray.point) : glm::vec2(ray.point.x, ray.point.y);
    OnGroundClickSnapped(point);
}

void PlayerMovement::OnGroundClickSnapped(glm::vec2 point) {
    if (!handleInput) return;
    glm::vec2 snapped;
    // With no floor point within reach the tapped point is kept, and FindPath still snaps that
    // goal, with no limit on distance.
    if (NavFloor::inst && NavFloor::inst->SamplePosition(point, kNavSampleDistance, snapped)) point = snapped;
    // Forgets a spot still being walked to, so that arriving on plain floor does not trigger its
    // Interact.
    currentInteractable = nullptr;
    destinationPosition = point;
    agent->SetDestination(point);
    agent->Resume();
}

void PlayerMovement::OnGroundClick(glm::vec2 point) {
    if (!handleInput) return;
    currentInteractable = nullptr;
    destinationPosition = point;
    agent->SetDestination(point);
    agent->Resume();
}

// Returns false, with nothing changed, while input is blocked. A spot without an
// interactionLocation is walked to at its own object's place.
bool PlayerMovement::Accept(Interactable& interactable, bool setPosition) {
    if (!handleInput) return false;
    currentInteractable = &interactable;
    Object* location =
        interactable.interactionLocation ? interactable.interactionLocation.get() : &interactable.object();
    destinationPosition = Plane(*location);
    agent->SetDestination(destinationPosition);
    // The last arrival left the agent stopped; without this the new path would be found but not
    // walked.
    agent->Resume();
    // The destination stays set after the jump, so the next steps find next to no distance left on
    // a spot that lies on the floor, and the usual arrival follows without a walk.
    if (setPosition) {
        agent->Warp(destinationPosition);
        facing(location->localEuler().z);
    }
    return true;
}

void PlayerMovement::OnInteractableClick(Interactable& interactable, bool setPosition) {
    Accept(interactable, setPosition);
}

void PlayerMovement::OnInteractableClick(Interactable& interactable, bool setPosition,
                                         std::function<void()> startCallback) {
    if (!Accept(interactable, setPosition)) return;
    // The one replaced would never run: let it end what it holds (a camera follow, an input block).
    std::function<void()> replaced = std::move(interactionStartCallback);
    // The new callback is stored before the old one runs, so a click made from inside the old one
    // replaces the right callback.
    interactionStartCallback = std::move(startCallback);
    if (replaced) replaced();
}

float PlayerMovement::AnimatorSpeed() const {
    return animator ? animator->GetFloat(hashSpeedPara) : speedParameter_;
}

void PlayerMovement::OnFixedStep() {
    // Until the agent has planned, its distance is that of the old path, often 0, which would
    // count as an arrival at once.
    if (agent->pathPending()) return;
    const float step = engine().time().fixedDeltaTime;
    float speed = glm::length(agent->desiredVelocity());
    const float remaining = agent->remainingDistance();
    const float stopping = agent->stoppingDistance;
    // With the default stopping distance of 0.15, up to 0.015 units left is an arrival and up to
    // 0.15 is the creep. Having no path also gives 0, so an idle character passes through Stopping
    // each step.
    if (remaining <= stopping * kStopProportion) {
        Stopping(speed);
    } else if (remaining <= stopping) {
        Slowing(speed, remaining);
    } else if (speed > turnSpeedThreshold) {
        Moving();
    }
    if (animator) {
        animator->SetFloat(hashSpeedPara, speed, speedDampTime, step);
    } else {
        speedParameter_ = speed;
    }
    // Comes after the speed is set, since the velocity is built from the value that AnimatorSpeed
    // reads back.
    OnRootMotion(step);
}

void PlayerMovement::Stopping(float& speed) {
    agent->Stop();
    speed = 0;
    if (!currentInteractable) return;
    if (interactionStartCallback) {
        // Moved out and cleared before the call, so it runs once and may itself store a new
        // callback without losing it.
        std::function<void()> callback = std::move(interactionStartCallback);
        interactionStartCallback = nullptr;
        callback();
    }
    Ref<Interactable> arrived = currentInteractable;
    // Cleared before Interact, so the next step does not arrive again and a handler may send the
    // walker to another spot. Input is blocked just after the handlers, so their clicks are still
    // accepted.
    currentInteractable = nullptr;
    if (arrived) arrived->Interact();
    StartRoutine(WaitForInteraction());
}

void PlayerMovement::Slowing(float& speed, float remaining) {
    // The creep below moves the character itself; an agent still going would add its own movement.
    agent->Stop();
    const float stopping = agent->stoppingDistance;
    // Runs from 0 at the stopping distance to 1 at the goal: 0.06 left of 0.15 gives 0.6, and so a
    // speed of 0.175 * 0.4 = 0.07 for the animator.
    const float p = stopping > 0 ? 1 - remaining / stopping : 1;
    const Object* location = currentInteractable && currentInteractable->interactionLocation
                                 ? currentInteractable->interactionLocation.get()
                                 : nullptr;
    // A goal without a facing of its own uses the present one, so the turn below changes nothing.
    const float target = location ? location->localEuler().z : facing();
    facing(LerpAngle(facing(), target, p));
    const float step = engine().time().fixedDeltaTime;
    const glm::vec2 here = agent->position();
    const glm::vec2 toward = destinationPosition - here;
    const float distance = glm::length(toward);
    // The creep itself keeps the full slowingSpeed; the cap at the distance keeps it from passing
    // the goal.
    const float move = std::min(distance, slowingSpeed * step);
    if (distance > 0) agent->Warp(here + toward / distance * move);
    speed = slowingSpeed + (0 - slowingSpeed) * std::clamp(p, 0.0f, 1.0f);
}

void PlayerMovement::Moving() {
    const glm::vec2 desired = agent->desiredVelocity();
    const float target = std::atan2(desired.y, desired.x) * kDegrees;
    // At 15 and a 0.02 s step, 0.3 of the angle left is turned each step, so the turn eases out.
    facing(LerpAngle(facing(), target, turnSmoothing * engine().time().fixedDeltaTime));
}

void PlayerMovement::OnRootMotion(float deltaTime) {
    // No time, no step: the movement over the time would be 0 / 0.
    if (!(deltaTime > 0)) return;
    const float radians = facing() / kDegrees;
    const glm::vec2 movement = glm::vec2(std::cos(radians), std::sin(radians)) * AnimatorSpeed() * deltaTime;
    // Just sets the velocity; the agent does the moving in its own fixed step.
    agent->velocity = movement / deltaTime;
}

Routine PlayerMovement::WaitForInteraction() {
    handleInput = false;
    // The delay comes before the tag test because the animator may still be in Locomotion on
    // arrival, which would end the wait at once. Without an animator the delay is the whole wait.
    co_await inputHoldWait;
    while (animator && !animator->currentState().IsTag("Locomotion")) co_await NextFrame();
    handleInput = true;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::PlayerMovement, "PlayerMovement")
