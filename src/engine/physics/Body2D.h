#pragma once
// A moving body: physics moves its object each fixed step by its velocity, pulled by gravity
// (times `gravityScale`, unless gravity is off), pushed by forces, slowed by drag, and turns it
// about z by its angular velocity. Position is 3D: velocity may have a z, so a sprite can fly
// into the depth. A kinematic body is moved only by code: physics leaves it where it is, and
// making a body kinematic stops it (velocity and spin become zero). A disabled body (a pooled
// object put away) stops too, so it comes back at rest.
//
// Forces: AddForce(f, Force) acts over the next step (velocity grows by f / mass x step);
// AddForce(f, Impulse) changes velocity at once by f / mass. Torque likewise, through
// `inertia`: angular velocity (degrees a second) grows by torque / inertia in radians.
//
//   - {name: Debris, Body2D: {mass: 1, gravityScale: 1, angularDrag: 0.05}, SpriteRenderer: {sprite: ...}}

#include "engine/core/Component.h"
#include "engine/data/Readers.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace tartlet {

enum class ForceMode { Force, Impulse };

class Body2D : public Component {
public:
    static void Describe(Schema<Body2D>& schema);

    bool kinematic() const { return kinematic_; }
    void kinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void useGravity(bool value) { useGravity_ = value; }
    float gravityScale() const { return gravityScale_; }
    void gravityScale(float value) { gravityScale_ = value; }
    float mass() const { return mass_; }
    void mass(float value) { mass_ = value; }
    float inertia() const { return inertia_; }
    void inertia(float value) { inertia_ = value; }
    float drag() const { return drag_; }
    void drag(float value) { drag_ = value; }
    float angularDrag() const { return angularDrag_; }
    void angularDrag(float value) { angularDrag_ = value; }
    bool freezeRotation() const { return freezeRotation_; }
    void freezeRotation(bool value) { freezeRotation_ = value; }

    const glm::vec3& velocity() const { return velocity_; }
    void velocity(const glm::vec3& value) { velocity_ = value; }
    /// Degrees a second, counter-clockwise about z.
    float angularVelocity() const { return angularVelocity_; }
    void angularVelocity(float value) { angularVelocity_ = value; }

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    /// One fixed step; Physics2D calls it.
    void Step(float seconds, const glm::vec3& gravity);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    float SafeMass() const;
    float SafeInertia() const;

    bool kinematic_ = false;
    bool useGravity_ = true;
    float gravityScale_ = 1;
    float mass_ = 1;
    float inertia_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    glm::vec3 velocity_{0};
    float angularVelocity_ = 0;
    glm::vec3 force_{0};  // gathered until the next step
    float torque_ = 0;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::ForceMode, "Force", "Impulse");
