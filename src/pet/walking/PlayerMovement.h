#pragma once
// The walking character of the room: a tap on the floor walks it there, a tap on a thing walks it
// to that thing's spot (Interactable), whose completion event fires on arrival. The NavAgent on
// the same object steers; the walk itself is root motion: the character goes the way it faces at
// the animator's "Speed", so the animation sets the pace and the agent only the way. Near the
// goal the agent stops and the character creeps the last bit, turning to the spot's facing.
//
// The character is invisible in the floor's plane (x, y; its Euler z is its facing); the drawn
// pet follows it through IsoWorldPosition. After an arrival at a spot input waits at least
// `inputHoldDelay` and until the animator is back in a state tagged "Locomotion".
//
// Callers: GroundEvents (floor taps), PlayerInteractibleEvents (taps on things).

#include "engine/core/Component.h"

#include <functional>
#include <glm/vec2.hpp>

namespace tartlet {

class Animator;
class Interactable;
class NavAgent;
struct RaycastHit;

class PlayerMovement : public Component {
public:
    static void Describe(Schema<PlayerMovement>& schema);

    static constexpr float kStopProportion = 0.1f;  // of the stopping distance: arrival
    static constexpr float kNavSampleDistance = 4;  // units a floor tap may snap

    /// The pointer-event form: walks to where the pointer's ray hit the drawn floor, snapped to
    /// the floor within 4 units. Bind the floor this way or through HitEventSender, not both.
    void OnGroundClick(const RaycastHit& ray);
    /// Walks to a floor point, snapped to the floor within 4 units.
    void OnGroundClickSnapped(glm::vec2 point);
    /// Walks to a floor point as it is.
    void OnGroundClick(glm::vec2 point);
    void OnInteractableClick(Interactable& interactable, bool setPosition);
    /// The same; the callback runs once on the arrival. One that it replaces runs at once, so what
    /// waited for it (a camera follow) ends.
    void OnInteractableClick(Interactable& interactable, bool setPosition, std::function<void()> startCallback);
    /// The animation's movement of a step: facing x "Speed" x the step's time, as the agent's
    /// velocity. A step of no time moves nothing.
    void OnRootMotion(float deltaTime);

    float facing() const;  // degrees in the floor's plane
    void facing(float degrees);

    Ref<Animator> animator;
    Ref<NavAgent> agent;
    float turnSmoothing = 15;  // blend a second
    float speedDampTime = 0.1f;
    float slowingSpeed = 0.175f;  // units a second
    float turnSpeedThreshold = 0.5f;
    float inputHoldDelay = 0.5f;  // seconds
    bool handleInput = true;
    Ref<Interactable> currentInteractable;
    glm::vec2 destinationPosition{0};

protected:
    void OnStarted() override;
    void OnFixedStep() override;

private:
    bool Accept(Interactable& interactable, bool setPosition);
    void Stopping(float& speed);
    void Slowing(float& speed, float remaining);
    void Moving();
    float AnimatorSpeed() const;
    Routine WaitForInteraction();

    std::function<void()> interactionStartCallback;
    Seconds inputHoldWait{0.5f};  // a wait of inputHoldDelay, built once at the start
    int hashSpeedPara = 0, hashLocomotionTag = 0;
    float speedParameter_ = 0;  // without an animator
};

}  // namespace tartlet
