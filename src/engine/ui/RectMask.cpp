/*
 * Projects the corners of the object's rectangle into window pixels and makes their bounds,
 * rounded to whole pixels, the clip. A false result leaves `clip` unwritten, which happens when
 * the object has no Rect.
 */
#include "engine/ui/RectMask.h"

#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"

#include <cmath>

namespace tartlet {

void RectMask::Describe(Schema<RectMask>& schema) {}
TARTLET_COMPONENT(RectMask)

void RectMask::OnCreated() {
    Rect::Of(object());
}

bool RectMask::ClipFor(const DrawContext& context, ClipRect& clip) const {
    const Rect* rect = object().GetComponent<Rect>();
    if (!rect) return false;
    const Box box = rect->rect();
    const glm::mat4 toPixels = context.ToPixels(object());
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // All four corners count, because on a turned rectangle the extremes can fall on the two that
    // are neither `min` nor `max`.
    for (glm::vec2 corner :
         {box.min, box.max(), glm::vec2(box.min.x, box.max().y), glm::vec2(box.max().x, box.min.y)}) {
        const glm::vec2 pixel = context.Project(toPixels, corner);
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    }
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) {
        clip = {0, 0, 0, 0, true};  // scaled to nothing: nothing shows
        return true;
    }
    // Whole pixels that the rectangle covers at least half of.
    const int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
    const int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
    // The size comes from the rounded edges: 10.4 to 20.5 becomes 10 to 21, so the clip starts at
    // 10 and is 11 wide.
    clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
    return true;
}

}  // namespace tartlet
