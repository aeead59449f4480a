/*
 * Draws the overlay's frame rate at a configured point and, with details on, a drawable count
 * below it.
 */
#include "engine/overlay/FrameCounter.h"

#include "engine/data/Readers.h"
#include "engine/render/Graphics.h"

namespace tartlet {

void FrameCounter::Describe(Schema<FrameCounter>& schema) {
    schema.Field("at", &FrameCounter::at_);
    schema.Field("details", &FrameCounter::details_);
}
TARTLET_COMPONENT(FrameCounter)

void FrameCounter::DrawOverlay(Overlay& overlay) {
    overlay.FrameRate(at_.x, at_.y);
    if (!details_) return;
    // Without a Graphics service the second line is left out; otherwise it starts 14 + 4 points
    // lower, at y 26 by default.
    if (const Graphics* graphics = engine().Service<Graphics>()) {
        overlay.Text(at_.x, at_.y + Overlay::kTextSize + Overlay::kPadding,
                     fmt::format("drawables {}", graphics->lastDrawables()));
    }
}

}  // namespace tartlet
