#pragma once
// Taps in the room. TapRaycaster casts a tap (a press released without a drag, not on UI) from
// the room's camera into the world and hands the hit to HitEventSender, which dispatches it: to
// the floor (GroundEvents: walk to the tapped point, taken back from its drawn place to the
// floor's plane) or to a thing (PlayerInteractibleEvents: walk to its spot, the camera following
// the walker when asked). A follow counts one input block while it runs; it ends on the arrival,
// or when another walk with a follow replaces it.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace tartlet {

class Camera;
class Interactable;
class PlayerMovement;
struct RaycastHit;

class PlayerInteractibleEvents : public Component {
public:
    static void Describe(Schema<PlayerInteractibleEvents>& schema);
    void CallMove();
    bool follows() const { return follows_; }

    Ref<PlayerMovement> Player;
    Ref<Interactable> interactible;
    bool Follow = false;
    bool setPosition = false;
    Ref<Camera> MainCamera;  // none: the main camera
    Ref<Object> FollowTarget;
    glm::vec3 TargetOffset{0};
    float FollowSpeed = 0.1f;  // blend a second
    float OrthoSize = 4;
    float ZoomSpeed = 2;  // blend a second

protected:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override { EndFollow(follow_); }

private:
    void EndFollow(int follow);

    Ref<Camera> selectedCamera_;
    bool follows_ = false;
    int follow_ = 0;  // which follow runs, so a stale arrival ends none
};

class GroundEvents : public Component {
public:
    static void Describe(Schema<GroundEvents>& schema);
    /// A point in the floor's plane.
    void CallMove(glm::vec3 point);
    Ref<PlayerMovement> Player;
};

class HitEventSender : public Component {
public:
    static void Describe(Schema<HitEventSender>& schema);
    void CheckHit(const RaycastHit& ray);
    Ref<GroundEvents> ge;
    Ref<PlayerInteractibleEvents> interactible;
};

class TapRaycaster : public Component {
public:
    static void Describe(Schema<TapRaycaster>& schema);
    static constexpr float kTapSlop = 20;  // window pixels a tap may move

    Ref<Camera> camera;  // none: the main camera
    Ref<HitEventSender> sender;

protected:
    void OnFrame() override;

private:
    bool down_ = false;
    bool onUi_ = false;
    glm::vec2 pressedAt_{0}, lastAt_{0};
};

}  // namespace tartlet
