/*
 * Projects the mask's four local corners to pixels, takes the box around them and rounds it to a
 * whole-pixel clip rectangle.
 */
#include "engine/world/SpriteMask.h"

#include "engine/data/Readers.h"

#include <algorithm>
#include <cmath>

namespace tartlet {

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("size", &SpriteMask::size_);
    schema.Field("offset", &SpriteMask::offset_);
}
TARTLET_COMPONENT(SpriteMask)

bool SpriteMask::ClipFor(const DrawContext& context, ClipRect& clip) const {
    const glm::mat4 toPixels = context.ToPixels(object());
    // A negative size masks the same area as its positive counterpart.
    const glm::vec2 half = glm::abs(size_) * 0.5f;
    // Starting from opposite infinities lets the first corner set both bounds.
    glm::vec2 low{INFINITY}, high{-INFINITY};
    for (glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y), glm::vec2(half.x, half.y),
                             glm::vec2(-half.x, half.y)}) {
        const glm::vec2 p = context.Project(toPixels, offset_ + corner);
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Far beyond any window, so that rounding stays defined.
    constexpr float kFar = 1e6f;
    low = glm::clamp(low, -kFar, kFar);
    high = glm::clamp(high, -kFar, kFar);
    // Pixels whose centres lie inside the rectangle; a degenerate one keeps nothing.
    const int x0 = static_cast<int>(std::lround(low.x)), y0 = static_cast<int>(std::lround(low.y));
    // Edges at 1.6 and 4.4 round to 2 and 4, keeping pixels 2 and 3, whose centres 2.5 and 4.4's
    // neighbour 3.5 lie inside.
    const int x1 = static_cast<int>(std::lround(high.x)), y1 = static_cast<int>(std::lround(high.y));
    clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
    return true;
}

}  // namespace tartlet
