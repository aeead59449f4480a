/*
 * Moves and turns an object by velocities that it integrates once per fixed step. Being enabled
 * enlists the body with Physics2D, which calls Step; forces gather between steps and are used up
 * by the next one, while impulses change the velocities at once. Kinematic bodies ignore both.
 */
#include "engine/physics/Body2D.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <numbers>

namespace tartlet {
namespace {

// Below these a mass or an inertia would fling a body to infinity.
constexpr float kSmallestMass = 1e-4f;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

}  // namespace

void Body2D::Describe(Schema<Body2D>& schema) {
    schema.Field("kinematic", &Body2D::kinematic_);
    schema.Field("useGravity", &Body2D::useGravity_);
    schema.Field("gravityScale", &Body2D::gravityScale_);
    schema.Field("mass", &Body2D::mass_);
    schema.Field("inertia", &Body2D::inertia_);
    schema.Field("drag", &Body2D::drag_);
    schema.Field("angularDrag", &Body2D::angularDrag_);
    schema.Field("freezeRotation", &Body2D::freezeRotation_);
    schema.Field("velocity", &Body2D::velocity_);
    schema.Field("angularVelocity", &Body2D::angularVelocity_);
}
TARTLET_COMPONENT(Body2D)

void Body2D::OnEnabled() {
    if (Physics2D* physics = engine().Service<Physics2D>()) physics->Enlist(*this);
}

void Body2D::OnDisabled() {
    if (Physics2D* physics = engine().Service<Physics2D>()) physics->Dismiss(*this);
    // A pooled body comes back at rest; clearing here rather than on enabling keeps an impulse
    // that another component gives in its own OnEnabled, whichever runs first.
    velocity_ = glm::vec3(0);
    angularVelocity_ = 0;
    force_ = glm::vec3(0);
    torque_ = 0;
}

void Body2D::kinematic(bool value) {
    kinematic_ = value;
    if (!value) return;
    velocity_ = glm::vec3(0);
    angularVelocity_ = 0;
    force_ = glm::vec3(0);
    torque_ = 0;
}

float Body2D::SafeMass() const {
    // A mass of zero or below counts as 0.0001, so the divisions stay finite.
    return std::max(mass_, kSmallestMass);
}

float Body2D::SafeInertia() const {
    return std::max(inertia_, kSmallestMass);
}

void Body2D::AddForce(const glm::vec3& force, ForceMode mode) {
    if (kinematic_) return;
    if (mode == ForceMode::Impulse) {
        // An impulse of 5 on a mass of 2 adds 2.5, whatever the step length.
        velocity_ += force / SafeMass();
    } else {
        force_ += force;
    }
}

void Body2D::AddTorque(float torque, ForceMode mode) {
    if (kinematic_ || freezeRotation_) return;
    if (mode == ForceMode::Impulse) {
        // The quotient is in radians but spin is kept in degrees: torque 1 on inertia 1 adds about
        // 57.3 degrees a second.
        angularVelocity_ += torque / SafeInertia() * kDegreesPerRadian;
    } else {
        torque_ += torque;
    }
}

void Body2D::Step(float seconds, const glm::vec3& gravity) {
    if (kinematic_) return;
    const glm::vec3 pull = useGravity_ ? gravity * gravityScale_ : glm::vec3(0);
    // Velocity is updated before position, so this step's forces already count in its movement.
    velocity_ += (pull + force_ / SafeMass()) * seconds;
    // Dividing slows the body but can never reverse it, however large the drag: drag 2 with a 0.02
    // second step divides by 1.04.
    if (drag_ > 0) velocity_ /= 1 + drag_ * seconds;
    force_ = glm::vec3(0);
    object().position(object().position() + velocity_ * seconds);

    if (freezeRotation_) {
        // Torque gathered before the freeze is dropped too, so it cannot act once rotation is
        // released.
        angularVelocity_ = torque_ = 0;
        return;
    }
    angularVelocity_ += torque_ / SafeInertia() * kDegreesPerRadian * seconds;
    if (angularDrag_ > 0) angularVelocity_ /= 1 + angularDrag_ * seconds;
    torque_ = 0;
    // A body without spin leaves the object's rotation untouched.
    if (angularVelocity_ != 0) {
        glm::vec3 euler = object().localEuler();
        euler.z += angularVelocity_ * seconds;
        object().localEuler(euler);
    }
}

}  // namespace tartlet
