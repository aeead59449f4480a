/*
 * Keeps a value inside its range and shows it through the anchors of the fill and the handle. A
 * press or drag becomes a fraction along the axis, then a value, and goes through Set, which
 * clamps, compares, shows and only then notifies. The direction is reduced to an axis and a
 * reversed flag, used the same way for showing and for picking.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Values.h"
#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"

#include <cmath>

namespace tartlet {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Selectable>();
    schema.Field("minValue", &Slider::minValue_);
    schema.Field("maxValue", &Slider::maxValue_);
    schema.Field("value", &Slider::value_);
    schema.Field("wholeNumbers", &Slider::wholeNumbers_);
    schema.Field("direction", &Slider::direction_);
    schema.Field("fillRect", &Slider::fillRect_);
    schema.Field("handleRect", &Slider::handleRect_);
    schema.Field("onValueChanged", &Slider::onValueChanged);
    schema.Operation("SetValue", static_cast<void (Slider::*)(float)>(&Slider::value));
}
TARTLET_COMPONENT(Slider)

void Slider::OnCreated() {
    Selectable::OnCreated();
    Rect::Of(object());
    // The value from the data may lie outside the range. It is corrected without notifying, and
    // shown explicitly because Set does nothing for an equal value.
    value_ = Clamped(value_);
    ShowValue();
}

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::Clamped(float wanted) const {
    // The ends may come in either order, while std::clamp needs low before high. A NaN or infinite
    // value becomes the low end.
    const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    float value = std::clamp(std::isfinite(wanted) ? wanted : low, low, high);
    if (wholeNumbers_) value = std::round(value);
    return value;
}

float Slider::normalizedValue() const {
    return InverseLerp(minValue_, maxValue_, value_);
}

void Slider::normalizedValue(float fraction) {
    value(LerpUnclamped(minValue_, maxValue_, Clamp01(fraction)));
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    value(value_);
    // Needed even when the value stays, since Set then returns early: 5 in 0..10 sits at half, but
    // in 0..20 at a quarter.
    ShowValue();
}

void Slider::Set(float wanted, bool notify) {
    const float clamped = Clamped(wanted);
    // Compared after clamping and rounding, so dragging beyond an end, or from 3 to 3.4 with whole
    // numbers, raises nothing.
    if (clamped == value_) return;
    value_ = clamped;
    // Shown before notifying, so a listener finds the fill and handle already moved.
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
    const int along = axis();
    const float fraction = normalizedValue();
    if (Rect* fill = fillRect_.get()) {
        glm::vec2 min = fill->anchorMin(), max = fill->anchorMax();
        // Only the anchors along the axis change. At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when
        // reversed, and the handle's two anchors meet at 0.3 or 0.7.
        min[along] = reversed() ? 1 - fraction : 0;
        max[along] = reversed() ? 1 : fraction;
        fill->anchorMin(min);
        fill->anchorMax(max);
    }
    if (Rect* handle = handleRect_.get()) {
        glm::vec2 min = handle->anchorMin(), max = handle->anchorMax();
        min[along] = max[along] = reversed() ? 1 - fraction : fraction;
        handle->anchorMin(min);
        handle->anchorMax(max);
    }
}

void Slider::FollowPointer(glm::vec2 pixel) {
    // The area the handle (or else the fill) moves in; the slider's own rectangle without either.
    Rect* area = nullptr;
    // The handle comes first in the list, so its parent wins over the fill's.
    for (Rect* part : {handleRect_.get(), fillRect_.get()}) {
        if (!area && part && part->object().parent()) area = part->object().parent()->GetComponent<Rect>();
    }
    if (!area) area = object().GetComponent<Rect>();
    glm::vec2 local;
    if (!area || !area->ScreenToLocal(pixel, local)) return;
    const Box box = area->rect();
    const int along = axis();
    // An area without length has no fraction to give, and would divide by zero.
    if (box.size[along] <= 0) return;
    const float fraction = Clamp01((local[along] - box.min[along]) / box.size[along]);
    normalizedValue(reversed() ? 1 - fraction : fraction);
}

// The value jumps to the pointer on the press itself, before a drag begins.
void Slider::OnPointerDown(PointerData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (IsInteractable()) FollowPointer(pointer.position);
}

// Works from the pointer's position alone, so a drag needs no remembered start.
void Slider::OnDrag(PointerData& pointer) {
    if (IsInteractable()) FollowPointer(pointer.position);
}

}  // namespace tartlet
