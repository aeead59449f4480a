/*
 * Keeps one list of enabled colliders for the whole process and answers geometric questions about
 * a single collider. Enabling appends to the list, disabling removes from it, and Enabled()
 * returns a snapshot in that order. OverlapPoint carries a world point back into local space,
 * while WorldBounds carries local corners out to the world. Both read the object's matrix on each
 * call, so nothing here goes stale when the object moves.
 */
#include "engine/physics/Collider2D.h"

#include <glm/geometric.hpp>
#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>
#include "engine/data/Readers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tartlet {
namespace {

/// Below this the object is scaled to nothing.
constexpr float kSingular = 1e-12f;

std::vector<Ref<Collider2D>>& EnabledColliders() {
    static std::vector<Ref<Collider2D>> colliders;
    return colliders;
}

}  // namespace

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("shape", &Collider2D::shape_);
    schema.Field("size", &Collider2D::size_);
    schema.Field("radius", &Collider2D::radius_);
    schema.Field("offset", &Collider2D::offset_);
    schema.Field("isTrigger", &Collider2D::isTrigger_);
}
TARTLET_COMPONENT(Collider2D)

void Collider2D::OnEnabled() {
    EnabledColliders().emplace_back(this);
}

void Collider2D::OnDisabled() {
    std::erase_if(EnabledColliders(),
                  [this](const Ref<Collider2D>& collider) { return !collider || collider.get() == this; });
}

std::vector<Collider2D*> Collider2D::Enabled() {
    auto& colliders = EnabledColliders();
    // Refs to destroyed colliders read as empty and must go before the raw pointers are taken, or
    // callers would get null.
    std::erase_if(colliders, [](const Ref<Collider2D>& collider) { return !collider; });
    std::vector<Collider2D*> live;
    for (const Ref<Collider2D>& collider : colliders) live.push_back(collider.get());
    return live;
}

bool Collider2D::OverlapPoint(glm::vec2 world) const {
    // Into the object's local plane z = 0: world = A * local + t.
    const glm::mat4 matrix = object().WorldMatrix();
    const glm::mat2 a{glm::vec2(matrix[0]), glm::vec2(matrix[1])};
    const float determinant = glm::determinant(a);
    // NaN would slip past the comparison with kSingular, hence the separate finite check.
    if (!std::isfinite(determinant) || std::fabs(determinant) < kSingular) return false;
    // The offset is in local units, so it comes off after the inverse: scale 2, object at x = 10,
    // offset 1 and world x = 14 give 4 / 2 - 1 = 1.
    const glm::vec2 local = glm::inverse(a) * (world - glm::vec2(matrix[3])) - offset_;
    if (shape_ == ColliderShape::Circle) return glm::dot(local, local) <= radius_ * radius_;
    return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

void Collider2D::WorldBounds(glm::vec2& min, glm::vec2& max) const {
    const glm::vec2 half = shape_ == ColliderShape::Circle ? glm::vec2(radius_) : size_ * 0.5f;
    const glm::mat4 world = object().WorldMatrix();
    // Starting inside out lets the first corner set both limits.
    min = glm::vec2(std::numeric_limits<float>::max());
    max = glm::vec2(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
        const glm::vec2 point(world * glm::vec4(offset_ + corner * half, 0, 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
}

}  // namespace tartlet
