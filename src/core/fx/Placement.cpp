/*
 * Converts between local Euler angles and world rotations by way of quaternions, rebuilding the
 * parent chain on each call.
 */
#include "core/fx/Placement.h"

#include "engine/core/Object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Fx {
namespace {

glm::quat LocalRotation(const tartlet::Object& object) {
    return glm::quat(glm::radians(object.localEuler()));
}

glm::quat ParentRotation(const tartlet::Object& object) {
    glm::quat rotation(1, 0, 0, 0);
    // Each higher parent multiplies on the left, so the root's turn is applied last; an object
    // without a parent gets the identity.
    for (const tartlet::Object* at = object.parent(); at; at = at->parent()) rotation = LocalRotation(*at) * rotation;
    return rotation;
}

}  // namespace

glm::vec3 WorldEuler(const tartlet::Object& object) {
    if (!object.parent()) return object.localEuler();
    return glm::degrees(glm::eulerAngles(ParentRotation(object) * LocalRotation(object)));
}

void SetWorldEuler(tartlet::Object& object, const glm::vec3& euler) {
    // At the root, the angles are kept as given (270 stays 270).
    if (!object.parent()) {
        object.localEuler(euler);
        return;
    }
    // Takes the parents' turn back out: under a parent at 90 about z, a world angle of 120 becomes
    // a local 30.
    const glm::quat local = glm::inverse(ParentRotation(object)) * glm::quat(glm::radians(euler));
    object.localEuler(glm::degrees(glm::eulerAngles(local)));
}

glm::vec3 WorldUp(const tartlet::Object& object) {
    return ParentRotation(object) * LocalRotation(object) * glm::vec3(0, 1, 0);
}

void SetWorldUp(tartlet::Object& object, const glm::vec3& up) {
    // With x and y both zero there is no direction to take, so the rotation stays.
    if (up.x == 0 && up.y == 0) return;
    // Turning y by an angle a gives (-sin a, cos a), so up = (-1, 0) yields 90. The world x and y
    // angles become 0.
    SetWorldEuler(object, {0, 0, glm::degrees(std::atan2(-up.x, up.y))});
}

}  // namespace Fx
