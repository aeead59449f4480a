#include "engine/world/ParticleShape.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace tartlet {
namespace {

glm::vec2 AnyDirection(Random& random) {
    const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void ParticleShape::Sample(Random& random, glm::vec2& position, glm::vec2& direction) const {
    switch (shape) {
    case EmitterShape::Point:
        position = {0, 0};
        direction = AnyDirection(random);
        return;
    case EmitterShape::Circle: {
        direction = AnyDirection(random);
        // The square root spreads births evenly over the disc's area.
        position = direction * (radius * std::sqrt(random.Value()));
        return;
    }
    case EmitterShape::Cone: {
        const float across = random.Range(-1.0f, 1.0f);
        position = {across * radius, 0};
        // With a base, the edge leans out most; from a point, any lean within the angle.
        const float lean = glm::radians(angle) * (radius > 0 ? across : random.Range(-1.0f, 1.0f));
        direction = {std::sin(lean), std::cos(lean)};
        return;
    }
    case EmitterShape::Box:
        position = {random.Range(-0.5f, 0.5f) * box.x, random.Range(-0.5f, 0.5f) * box.y};
        direction = {0, 1};
        return;
    }
}

}  // namespace tartlet
