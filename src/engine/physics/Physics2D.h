#pragma once
// The little physics of the world: the app adds one Physics2D as an engine system, and on every
// fixed step it moves the bodies (Body2D), then finds which colliders (Collider2D) overlap trigger
// zones and tells both sides when a contact begins or ends (TriggerListener2D). A pair is watched
// only when either side has a body on its object or a parent, so a board of still colliders costs
// nothing. Bodies do not collide with each other or with still colliders: nothing in the game
// asks for it. Rays find the first collider on their way, in the plane or straight into the
// screen through a window point.
//
// Bodies enlist with the Physics2D of their engine when enabled; one made later picks up the
// bodies already enabled. A contact whose collider is destroyed ends without a call.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <vector>

namespace tartlet {

class Body2D;
class Camera;

struct RaycastHit {
    Ref<Collider2D> collider;
    glm::vec3 point{0};
    float distance = 0;  // along the ray; for a screen ray, in depth from the camera

    explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D : public EngineSystem {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(Engine& engine);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;

    /// World units a second squared; bodies scale it by their gravityScale.
    glm::vec3 gravity{0, -9.81f, 0};

    /// The first collider that a ray in the plane meets (one it starts inside is met at 0).
    RaycastHit Raycast(glm::vec2 origin, glm::vec2 direction, float maxDistance = kInfinity,
                       bool hitTriggers = true) const;
    /// The first collider that a view from `camera` straight into the screen meets through a
    /// window point (pixels): the nearest in depth (smaller z), the one enabled last on a tie.
    RaycastHit RaycastFromScreen(const Camera& camera, glm::vec2 pixel, bool hitTriggers = true) const;

    void OnFixedStep(float step) override;

    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int contactCount() const { return static_cast<int>(contacts_.size()); }

private:
    friend class Body2D;

    struct Contact {
        Ref<Collider2D> trigger;
        Ref<Collider2D> other;
        bool touching = false;
        bool fresh = false;
    };

    void Enlist(Body2D& body);
    void Dismiss(Body2D& body);
    void StepBodies(float step);
    void UpdateContacts();
    void Notify(Collider2D& at, Collider2D& other, bool enter);
    std::vector<Collider2D*> LiveColliders() const;

    Engine& engine_;
    std::vector<Ref<Body2D>> bodies_;
    std::vector<Contact> contacts_;
};

}  // namespace tartlet
