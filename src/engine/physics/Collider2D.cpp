#include "engine/physics/Collider2D.h"

#include "engine/data/Readers.h"

namespace tartlet {

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("shape", &Collider2D::shape_);
    schema.Field("size", &Collider2D::size_);
    schema.Field("radius", &Collider2D::radius_);
    schema.Field("offset", &Collider2D::offset_);
    schema.Field("isTrigger", &Collider2D::isTrigger_);
}
TARTLET_COMPONENT(Collider2D)

bool Collider2D::OverlapPoint(glm::vec2 world) const {
    return World().Contains(world);
}

WorldShape Collider2D::World() const {
    const glm::mat4 toWorld = object().WorldMatrix();
    return shape_ == Shape::Circle ? WorldShape::Circle(toWorld, offset_, radius_)
                                   : WorldShape::Box(toWorld, offset_, size_);
}

}  // namespace tartlet
