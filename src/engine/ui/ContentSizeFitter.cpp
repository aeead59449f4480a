/*
 * Sizes an object's own rectangle to its content, one axis at a time, from the sizes the layout
 * pass reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Rect.h"

namespace tartlet {

void ContentSizeFitter::Describe(Schema<ContentSizeFitter>& schema) {
    schema.Field("horizontalFit", &ContentSizeFitter::horizontal_);
    schema.Field("verticalFit", &ContentSizeFitter::vertical_);
}
TARTLET_COMPONENT(ContentSizeFitter)

void ContentSizeFitter::OnCreated() {
    Rect::Of(object());
}

void ContentSizeFitter::FitSelf(int axis, LayoutPass& pass) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    // Returns before asking for sizes, so this axis keeps the size it has.
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = pass.Sizes(object(), axis);
    Rect::Of(object()).SetSize(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
}

}  // namespace tartlet
