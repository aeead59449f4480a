#include "pet/walking/RoomTaps.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/input/PointerSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "pet/reactions/InputBlocker.h"
#include "pet/walking/Interactable.h"
#include "pet/walking/IsoWorld.h"
#include "pet/walking/PlayerMovement.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace tartlet {

void PlayerInteractibleEvents::Describe(Schema<PlayerInteractibleEvents>& schema) {
    schema.Field("Player", &PlayerInteractibleEvents::Player).Required();
    schema.Field("interactible", &PlayerInteractibleEvents::interactible).Required();
    schema.Field("Follow", &PlayerInteractibleEvents::Follow);
    schema.Field("setPosition", &PlayerInteractibleEvents::setPosition);
    schema.Field("MainCamera", &PlayerInteractibleEvents::MainCamera);
    schema.Field("FollowTarget", &PlayerInteractibleEvents::FollowTarget);
    schema.Field("TargetOffset", &PlayerInteractibleEvents::TargetOffset);
    schema.Field("FollowSpeed", &PlayerInteractibleEvents::FollowSpeed);
    schema.Field("OrthoSize", &PlayerInteractibleEvents::OrthoSize);
    schema.Field("ZoomSpeed", &PlayerInteractibleEvents::ZoomSpeed);
    schema.Operation("CallMove", &PlayerInteractibleEvents::CallMove);
}

void PlayerInteractibleEvents::OnStarted() {
    selectedCamera_ = MainCamera ? MainCamera.get() : Camera::main();
}

void PlayerInteractibleEvents::EndFollow(int follow) {
    if (!follows_ || follow != follow_) return;
    follows_ = false;
    InputBlocker::RemoveBlock(this);
}

void PlayerInteractibleEvents::CallMove() {
    Log::Info("Play Interaction");
    interactible->AddReacting();
    if (Follow && FollowTarget) {
        if (!Player->handleInput) return;
        // One block for this object: a second tap ends the follow it started before.
        EndFollow(follow_);
        const int follow = ++follow_;
        InputBlocker::AddBlock(this);
        follows_ = true;
        Ref<PlayerInteractibleEvents> self(this);
        Player->OnInteractableClick(*interactible, setPosition, [self, follow] {
            if (self) self->EndFollow(follow);
        });
        return;
    }
    Player->OnInteractableClick(*interactible, setPosition);
}

void PlayerInteractibleEvents::OnLateFrame() {
    if (!follows_ || !selectedCamera_ || !FollowTarget) return;
    Camera& camera = *selectedCamera_;
    const float dt = engine().time().deltaTime;
    const float zoom = std::clamp(ZoomSpeed * dt, 0.0f, 1.0f);
    camera.orthographicSize(camera.orthographicSize() + (OrthoSize - camera.orthographicSize()) * zoom);
    Object& view = camera.object();
    const glm::vec3 at = view.position();
    const glm::vec3 followed = FollowTarget->position() + TargetOffset;
    const glm::vec3 goal{followed.x, followed.y, at.z};
    view.position(at + (goal - at) * std::clamp(FollowSpeed * dt, 0.0f, 1.0f));
}

void GroundEvents::Describe(Schema<GroundEvents>& schema) {
    schema.Field("Player", &GroundEvents::Player).Required();
}

void GroundEvents::CallMove(glm::vec3 point) {
    Log::Info("Click");
    Player->OnGroundClick({point.x, point.y});
}

void HitEventSender::Describe(Schema<HitEventSender>&) {}

void HitEventSender::CheckHit(const RaycastHit& ray) {
    Log::Info("Hit");
    if (!ray) return;
    Object& object = ray.collider->object();
    if (auto* ground = object.GetComponent<GroundEvents>()) {
        ge = ground;
        // The floor is drawn isometric; the walker walks in the floor's plane.
        glm::vec3 point = ray.point;
        if (IsoWorld::inst) {
            const glm::vec2 plane = IsoWorld::inst->IsoToPlane(ray.point);
            point = {plane.x, plane.y, 0};
        }
        ground->CallMove(point);
        return;
    }
    interactible = object.GetComponent<PlayerInteractibleEvents>();
    if (interactible) interactible->CallMove();
}

void TapRaycaster::Describe(Schema<TapRaycaster>& schema) {
    schema.Field("camera", &TapRaycaster::camera);
    schema.Field("sender", &TapRaycaster::sender).Required();
}

void TapRaycaster::OnFrame() {
    const auto* pointer = engine().Service<PointerSystem>();
    const auto* physics = engine().Service<Physics2D>();
    if (!pointer || !physics) return;
    const bool pressed = pointer->isPressed();
    if (pressed && !down_) {
        pressedAt_ = pointer->position();
        onUi_ = pointer->IsOverUi(pressedAt_);
    }
    if (pressed) lastAt_ = pointer->position();
    const bool released = down_ && !pressed;
    down_ = pressed;
    if (!released || onUi_ || glm::distance(lastAt_, pressedAt_) > kTapSlop) return;
    const Camera* view = camera ? camera.get() : Camera::main();
    if (!view) return;
    const RaycastHit hit = physics->RaycastFromScreen(*view, lastAt_);
    if (hit) sender->CheckHit(hit);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::PlayerInteractibleEvents, "PlayerInteractibleEvents")
TARTLET_COMPONENT_NAMED(tartlet::GroundEvents, "GroundEvents")
TARTLET_COMPONENT_NAMED(tartlet::HitEventSender, "HitEventSender")
TARTLET_COMPONENT_NAMED(tartlet::TapRaycaster, "TapRaycaster")
