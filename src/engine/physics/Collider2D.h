#pragma once
// The shape of a world object for the pointer (and, later, for bodies and triggers): a box or a
// circle in the object's local plane, moved by `offset`, turned and scaled with the object. The
// PointerSystem asks the enabled colliders whether a world point lies inside them when no UI is
// under the pointer; a collider's object then gets the same pointer calls as UI (see
// PointerEvents.h). A collider scaled to nothing contains no point.

#include "engine/core/Component.h"
#include "engine/data/Readers.h"

#include <glm/vec2.hpp>

#include <vector>

namespace tartlet {

enum class ColliderShape { Box, Circle };

class Collider2D : public Component {
public:
    static void Describe(Schema<Collider2D>& schema);

    ColliderShape shape() const { return shape_; }
    void shape(ColliderShape value) { shape_ = value; }
    /// The box's size, local units.
    glm::vec2 size() const { return size_; }
    void size(glm::vec2 value) { size_ = value; }
    float radius() const { return radius_; }
    void radius(float value) { radius_ = value; }
    glm::vec2 offset() const { return offset_; }
    void offset(glm::vec2 value) { offset_ = value; }
    /// A trigger reports contacts but stops nothing; the pointer sees both kinds.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value) { isTrigger_ = value; }

    /// Whether a world point (its x and y; the plane of the object) lies inside.
    bool OverlapPoint(glm::vec2 world) const;
    /// The world box around the shape: min and max corners.
    void WorldBounds(glm::vec2& min, glm::vec2& max) const;

    /// The colliders that are enabled on active objects, in the order they were enabled.
    static std::vector<Collider2D*> Enabled();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    ColliderShape shape_ = ColliderShape::Box;
    glm::vec2 size_{1, 1};
    float radius_ = 0.5f;
    glm::vec2 offset_{0, 0};
    bool isTrigger_ = false;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::ColliderShape, "Box", "Circle");
