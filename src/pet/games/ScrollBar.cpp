/*
 * Turns a place and a size into the horizontal anchors of the handle. Each setter clamps its value
 * to 0..1 and lays the handle out anew; at value 0.75 and size 0.2 it covers 0.6 to 0.8 of the
 * track.
 */
#include "pet/games/ScrollBar.h"

#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace tartlet {

void ScrollBar::Describe(Schema<ScrollBar>& schema) {
    schema.Field("handle", &ScrollBar::handle).Required();
    schema.Field("value", &ScrollBar::value_);
    schema.Field("size", &ScrollBar::size_);
}

void ScrollBar::value(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    Layout();
}

void ScrollBar::size(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    Layout();
}

void ScrollBar::OnCreated() {
    value(value_);  // data is read as it is: clamp it once
    size(size_);
}

// The vertical anchors are written back as they were.
void ScrollBar::Layout() {
    if (!handle) return;
    handle->anchorMin({handleMin(), handle->anchorMin().y});
    handle->anchorMax({handleMax(), handle->anchorMax().y});
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ScrollBar, "ScrollBar")
