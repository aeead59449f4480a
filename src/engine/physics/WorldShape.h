#pragma once
// A collider's shape placed in the world, and the few questions physics asks of it: does it hold
// a point, does it overlap another, where does a ray enter it. Boxes are rotated rectangles in the
// plane, deep without end; circles are spheres, so two circles at different depths (a ball thrown
// into the depth) meet only when their spheres do, while on a flat scene, where everything has
// z = 0, they behave as circles. A scale of 0 makes an empty shape: it holds
// nothing and meets nothing.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace tartlet {

class Collider2D;

struct WorldShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    glm::vec3 centre{0};
    glm::vec2 axisX{1, 0}, axisY{0, 1};  // box: unit axes
    glm::vec2 half{0};                   // box: half extents along them
    float radius = 0;                    // circle

    /// A box of `size` around `offset` in an object's space.
    static WorldShape Box(const glm::mat4& toWorld, glm::vec2 offset, glm::vec2 size);
    /// A circle of `radius` around `offset`, scaled by the larger of the object's two scales.
    static WorldShape Circle(const glm::mat4& toWorld, glm::vec2 offset, float radius);
    /// A collider's shape where its object is now.
    static WorldShape Of(const Collider2D& collider);

    bool IsEmpty() const;
    bool Contains(glm::vec2 point) const;
    bool Overlaps(const WorldShape& other) const;
    /// The distance along a ray (unit `direction`) to where it enters; 0 when it starts inside.
    std::optional<float> RayEnter(glm::vec2 origin, glm::vec2 direction) const;
    /// The depth at which a view straight into the screen through `point` meets it (smaller is
    /// nearer the camera), when it holds the point.
    std::optional<float> FrontDepthAt(glm::vec2 point) const;
};

}  // namespace tartlet
