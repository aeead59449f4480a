/*
 * Lets an object state its own layout sizes: LayoutPass::Sizes gathers what the sources on the
 * object give, then has Override write the values set here over them.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"

namespace tartlet {

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
    schema.Field("minWidth", &LayoutElement::minWidth_);
    schema.Field("minHeight", &LayoutElement::minHeight_);
    schema.Field("preferredWidth", &LayoutElement::preferredWidth_);
    schema.Field("preferredHeight", &LayoutElement::preferredHeight_);
    schema.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
    schema.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
}
TARTLET_COMPONENT(LayoutElement)

void LayoutElement::OnCreated() {
    // LaidOutChildren skips a child without a Rect.
    Rect::Of(object());
}

// Zero counts as set, so a minimum of 0 replaces a larger one; a negative value changes nothing.
// Sizes afterwards raises preferred to the minimum.
void LayoutElement::Override(int axis, LayoutSizes& sizes) const {
    const float min = axis == 0 ? minWidth_ : minHeight_;
    const float preferred = axis == 0 ? preferredWidth_ : preferredHeight_;
    const float flexible = axis == 0 ? flexibleWidth_ : flexibleHeight_;
    if (min >= 0) sizes.min = min;
    if (preferred >= 0) sizes.preferred = preferred;
    if (flexible >= 0) sizes.flexible = flexible;
}

}  // namespace tartlet
