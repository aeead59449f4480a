#pragma once
// World rotations of scene objects, which keep only local Euler angles: effects that turn an
// object in world space and the pool that resets a copy read and write them here. Rotations
// compose along the parents; scale is ignored. Angles are degrees.

#include <glm/vec3.hpp>

namespace tartlet {
class Object;
}

namespace Fx {

/// The object's world rotation as Euler angles.
glm::vec3 WorldEuler(const tartlet::Object& object);
/// Turns the object so that its world rotation has these Euler angles.
void SetWorldEuler(tartlet::Object& object, const glm::vec3& euler);
/// The object's world up direction (its local y axis).
glm::vec3 WorldUp(const tartlet::Object& object);
/// Turns the object about z so that its up direction points along `up` (x and y used).
void SetWorldUp(tartlet::Object& object, const glm::vec3& up);

}  // namespace Fx
