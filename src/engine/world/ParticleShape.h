#pragma once
// Where an emitter's particles are born and which way they leave, in the emitter's space (y up):
// a point (every direction), a circle (anywhere inside, outwards), a cone (across its base of
// `radius`, spreading up to `angle` degrees either side of up, wider at the edges), or a box
// (anywhere inside, straight up).

#include "engine/core/Random.h"
#include "engine/data/Readers.h"

#include <glm/vec2.hpp>

namespace tartlet {

enum class EmitterShape { Point, Circle, Cone, Box };

struct ParticleShape {
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;  // circle and cone
    float angle = 25;  // cone: degrees from up to the edge
    glm::vec2 box{1};  // box: full size

    /// A birth point and a unit direction.
    void Sample(Random& random, glm::vec2& position, glm::vec2& direction) const;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::EmitterShape, "Point", "Circle", "Cone", "Box");
