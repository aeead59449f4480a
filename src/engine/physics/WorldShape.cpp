/*
 * Turns a collider and its object's matrix into a plain world-space box or circle, then answers
 * overlap, containment and ray questions on that copy. Of picks the builder, and the builders fold
 * scale and rotation into half extents, unit axes or a radius, so the queries need no matrix. The
 * queries check IsEmpty first, directly or through Contains, so degenerate shapes never reach the
 * geometry. A shape is a snapshot and must be built again after its object moves.
 */
#include "engine/physics/WorldShape.h"

#include "engine/physics/Collider2D.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tartlet {
namespace {

// Where the matrix sends a local axis, seen in the plane; its length is the scale along that axis.
glm::vec2 Column(const glm::mat4& m, int index) {
    return {m[index].x, m[index].y};
}

/// The point of a box nearest to `point`.
glm::vec2 Nearest(const WorldShape& box, glm::vec2 point) {
    const glm::vec2 centre{box.centre.x, box.centre.y};
    const glm::vec2 d = point - centre;
    // Clamping in the box's own axes leaves an inside point where it is, so its distance to the
    // box is 0.
    const float x = std::clamp(glm::dot(d, box.axisX), -box.half.x, box.half.x);
    const float y = std::clamp(glm::dot(d, box.axisY), -box.half.y, box.half.y);
    return centre + box.axisX * x + box.axisY * y;
}

/// How far a box reaches from its centre along a unit axis.
float Reach(const WorldShape& box, glm::vec2 axis) {
    // A box with half extents 0.5 and 0.5, turned by 45 degrees, reaches 0.5 * 0.707 * 2 = 0.707
    // along the world x axis.
    return box.half.x * std::abs(glm::dot(box.axisX, axis)) + box.half.y * std::abs(glm::dot(box.axisY, axis));
}

// Separating axis test: two rectangles are apart exactly when their shadows part on one of their
// four edge directions. Boxes that just touch count as overlapping.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const glm::vec2 d = glm::vec2(b.centre) - glm::vec2(a.centre);
    for (glm::vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
        if (std::abs(glm::dot(d, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
    }
    return true;
}

}  // namespace

WorldShape WorldShape::Box(const glm::mat4& toWorld, glm::vec2 offset, glm::vec2 size) {
    WorldShape shape;
    shape.kind = Kind::Box;
    shape.centre = glm::vec3(toWorld * glm::vec4(offset, 0, 1));
    // A column (0, 2) with size.x = 3 gives x = (0, 3), hence half.x = 3 and axisX = (0, 1).
    const glm::vec2 x = Column(toWorld, 0) * size.x * 0.5f, y = Column(toWorld, 1) * size.y * 0.5f;
    shape.half = {glm::length(x), glm::length(y)};
    // A zero extent keeps the default axis; dividing by it would fill the axis with NaN.
    if (shape.half.x > 0) shape.axisX = x / shape.half.x;
    if (shape.half.y > 0) shape.axisY = y / shape.half.y;
    return shape;
}

WorldShape WorldShape::Circle(const glm::mat4& toWorld, glm::vec2 offset, float radius) {
    WorldShape shape;
    shape.kind = Kind::Circle;
    shape.centre = glm::vec3(toWorld * glm::vec4(offset, 0, 1));
    // Radius 0.5 under scales 2 and 3 gives 1.5, so uneven scaling still yields a circle, not an
    // ellipse.
    shape.radius = std::abs(radius) * std::max(glm::length(Column(toWorld, 0)), glm::length(Column(toWorld, 1)));
    return shape;
}

WorldShape WorldShape::Of(const Collider2D& collider) {
    const glm::mat4 toWorld = collider.object().WorldMatrix();
    return collider.shape() == ColliderShape::Circle ? Circle(toWorld, collider.offset(), collider.radius())
                                                     : Box(toWorld, collider.offset(), collider.size());
}

bool WorldShape::IsEmpty() const {
    // Phrased as "not greater than 0" so that NaN extents also count as empty.
    return kind == Kind::Circle ? !(radius > 0) : !(half.x > 0 && half.y > 0);
}

bool WorldShape::Contains(glm::vec2 point) const {
    if (IsEmpty()) return false;
    if (kind == Kind::Circle) return glm::distance(point, glm::vec2(centre)) <= radius;
    const glm::vec2 d = point - glm::vec2(centre);
    return std::abs(glm::dot(d, axisX)) <= half.x && std::abs(glm::dot(d, axisY)) <= half.y;
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (IsEmpty() || other.IsEmpty()) return false;
    if (kind == Kind::Circle && other.kind == Kind::Circle) {
        // The distance includes z: two spheres of radius 1 at the same x and y but 3 apart in
        // depth do not meet, as 3 > 2.
        return glm::distance(centre, other.centre) <= radius + other.radius;
    }
    if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
    const WorldShape& box = kind == Kind::Box ? *this : other;
    const WorldShape& circle = kind == Kind::Box ? other : *this;
    const glm::vec2 centre2{circle.centre};
    // Only x and y are compared, since a box has no end in depth.
    return glm::distance(Nearest(box, centre2), centre2) <= circle.radius;
}

std::optional<float> WorldShape::RayEnter(glm::vec2 origin, glm::vec2 direction) const {
    if (IsEmpty()) return std::nullopt;
    const glm::vec2 centre2{centre};
    if (kind == Kind::Circle) {
        const glm::vec2 m = origin - centre2;
        // Solves t * t + 2 * b * t + c = 0, which holds only for a unit direction. From (-5, 0)
        // heading (1, 0) at a unit circle on the origin, c = 24, b = -5 and the discriminant is 1,
        // so the ray enters at 5 - 1 = 4.
        const float c = glm::dot(m, m) - radius * radius;
        if (c <= 0) return 0.0f;
        const float b = glm::dot(m, direction);
        const float discriminant = b * b - c;
        // A positive b means the ray is heading away from the centre. The inside test has to come
        // first, or a ray leaving from within would be reported as a miss.
        if (b > 0 || discriminant < 0) return std::nullopt;
        return -b - std::sqrt(discriminant);
    }
    // Slabs in the box's own frame.
    const glm::vec2 local{glm::dot(origin - centre2, axisX), glm::dot(origin - centre2, axisY)};
    const glm::vec2 heading{glm::dot(direction, axisX), glm::dot(direction, axisY)};
    // Starting enter at 0 makes an inside start return 0 and rejects boxes behind the ray, whose
    // leave is negative.
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this slab never crosses its edges, so it either lies between them
        // throughout or misses; this also avoids dividing by nearly 0.
        if (std::abs(heading[axis]) < 1e-9f) {
            if (std::abs(local[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - local[axis]) / heading[axis], t1 = (half[axis] - local[axis]) / heading[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

std::optional<float> WorldShape::FrontDepthAt(glm::vec2 point) const {
    if (!Contains(point)) return std::nullopt;
    if (kind == Kind::Box) return centre.z;
    const float d = glm::distance(point, glm::vec2(centre));
    // With radius 5, centre z = 10 and a point 3 from the centre, the front is at 10 - 4 = 6. The
    // max keeps rounding at the rim from putting a negative number under the root.
    return centre.z - std::sqrt(std::max(radius * radius - d * d, 0.0f));
}

}  // namespace tartlet
