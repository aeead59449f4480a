#pragma once
// A rectangular mask in the world: everything drawn below its object is clipped to its rectangle,
// projected to window pixels (the bounding box of the projected corners, so a rotated mask clips
// to the box around it). The rectangle is `size` local units around the object, moved by
// `offset`; a scale of 0 hides everything below. Nested masks clip to their overlap.
//
//   - name: Board
//     SpriteMask: {size: [5.85, 5.85]}
//     children: [...]

#include "engine/render/Drawable.h"

#include <glm/vec2.hpp>

namespace tartlet {

class SpriteMask : public DrawScope {
public:
    static void Describe(Schema<SpriteMask>& schema);

    glm::vec2 size() const { return size_; }
    void size(glm::vec2 value) { size_ = value; }
    glm::vec2 offset() const { return offset_; }
    void offset(glm::vec2 value) { offset_ = value; }

    bool ClipFor(const DrawContext& context, ClipRect& clip) const override;

private:
    glm::vec2 size_{1};
    glm::vec2 offset_{0};
};

}  // namespace tartlet
