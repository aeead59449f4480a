#pragma once
// A collider: a box or a circle on an object, for pointer presses on the world, trigger zones and
// rays. Sizes are in the object's space (so they scale with it), around `offset`. A trigger zone
// (`isTrigger`) tells the components of both objects when another collider enters or leaves it
// (see TriggerListener2D); physics takes care of that for pairs where either side has a body.
//
//   - {name: Ball, Collider2D: {shape: Circle, radius: 0.3, isTrigger: true}, Body2D: {kinematic: true}}
//   - {name: Cell, Collider2D: {size: [0.65, 0.65]}}

#include "engine/core/Component.h"
#include "engine/data/Readers.h"
#include "engine/physics/WorldShape.h"

#include <glm/vec2.hpp>

namespace tartlet {

class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    static void Describe(Schema<Collider2D>& schema);

    Shape shape() const { return shape_; }
    void shape(Shape value) { shape_ = value; }
    glm::vec2 size() const { return size_; }
    void size(glm::vec2 value) { size_ = value; }
    float radius() const { return radius_; }
    void radius(float value) { radius_ = value; }
    glm::vec2 offset() const { return offset_; }
    void offset(glm::vec2 value) { offset_ = value; }
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value) { isTrigger_ = value; }

    /// Whether the collider holds a world point (x, y; depth is not considered).
    bool OverlapPoint(glm::vec2 world) const;
    /// The shape where the object is now.
    WorldShape World() const;

private:
    Shape shape_ = Shape::Box;
    glm::vec2 size_{1};
    float radius_ = 0.5f;
    glm::vec2 offset_{0};
    bool isTrigger_ = false;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::Collider2D::Shape, "Box", "Circle");
