/*
 * Measures and arranges a row or column with one algorithm, told apart by `mainAxis_`.
 * LayoutSizesFor reports upwards what the children need, and ArrangeChildren later divides the
 * room the group really got. Both take their children from LaidOutChildren and their figures from
 * ChildSizes, so measuring and arranging agree on who takes part and how large each one is.
 */
#include "engine/ui/LinearLayout.h"

#include "engine/core/Values.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace tartlet {

void LinearLayout::Describe(Schema<LinearLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("spacing", &LinearLayout::spacing_);
    schema.Field("childControlWidth", &LinearLayout::controlWidth_);
    schema.Field("childControlHeight", &LinearLayout::controlHeight_);
    schema.Field("childForceExpandWidth", &LinearLayout::expandWidth_);
    schema.Field("childForceExpandHeight", &LinearLayout::expandHeight_);
}
TARTLET_COMPONENT(HorizontalLayout)
TARTLET_COMPONENT(VerticalLayout)

// A row fills its height and a column its width unless told otherwise; along the axis children
// keep their preferred sizes.
LinearLayout::LinearLayout(int mainAxis)
    : mainAxis_(mainAxis), expandWidth_(mainAxis == 1), expandHeight_(mainAxis == 0) {}

// Sums along the axis and takes the largest across it. Children preferring 100 and 60, with
// spacing 10 and padding of 5 on each side, give 180 along and 110 across.
LayoutSizes LinearLayout::LayoutSizesFor(int axis, LayoutPass& pass) {
    const std::vector<Object*> children = LayoutPass::LaidOutChildren(object());
    LayoutSizes total;
    const bool along = axis == mainAxis_;
    for (Object* child : children) {
        const LayoutSizes sizes = pass.ChildSizes(*child, axis, controlChildSize(axis), forceExpand(axis));
        if (along) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // The empty check matters: the count is unsigned, so 0 - 1 would wrap to a huge number of
    // gaps.
    const float gaps = along && !children.empty() ? spacing_ * static_cast<float>(children.size() - 1) : 0.0f;
    total.min += padding_.Along(axis) + gaps;
    total.preferred += padding_.Along(axis) + gaps;
    return total;
}

void LinearLayout::ArrangeChildren(int axis, LayoutPass& pass) {
    const std::vector<Object*> children = LayoutPass::LaidOutChildren(object());
    if (children.empty()) return;
    const bool control = controlChildSize(axis);
    const float room = OwnSize()[axis] - padding_.Along(axis);
    const float alignment = AlignmentFraction(childAlignment_, axis);
    std::vector<LayoutSizes> sizes;
    for (Object* child : children) sizes.push_back(pass.ChildSizes(*child, axis, control, forceExpand(axis)));

    if (axis != mainAxis_) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LayoutSizes& own = sizes[i];
            // With minimum 20 and preferred 50, a room of 80 gives 50, 35 gives 35, and 10 gives
            // 20, which overflows. The inner max keeps the clamp's bounds in order.
            const float size = own.flexible > 0 ? std::max(room, own.min)
                                                : std::clamp(room, own.min, std::max(own.min, own.preferred));
            const float used = control ? size : Rect::Of(*children[i]).size()[axis];
            // The spare room may be negative here: a centred child of 140 in a room of 100 starts
            // 20 before the padding edge and overhangs both sides alike.
            Place(*children[i], axis, padding_.Start(axis) + (room - used) * alignment, control ? size : -1);
        }
        return;
    }

    const float gaps = spacing_ * static_cast<float>(children.size() - 1);
    float totalMin = gaps, totalPreferred = gaps, totalFlexible = 0;
    for (const LayoutSizes& own : sizes) {
        totalMin += own.min;
        totalPreferred += own.preferred;
        totalFlexible += own.flexible;
    }
    // Short of room: every child between its minimum and preferred size, by the same fraction.
    const float shrink = InverseLerp(totalMin, totalPreferred, room);
    const float extra = std::max(0.0f, room - totalPreferred);
    std::vector<float> lengths;
    float used = gaps;
    for (const LayoutSizes& own : sizes) {
        // Minimums 20 and 40, preferred 100 and 80, no spacing and a room of 120: the fraction is
        // (120 - 60) / (180 - 60) = 0.5, so both children get 60.
        float length = room < totalPreferred ? Lerp(own.min, own.preferred, shrink) : own.preferred;
        // Short of room `extra` is 0 and this adds nothing. With 60 to spare, flexible sizes 1 and
        // 2 gain 20 and 40. The test avoids dividing by zero.
        if (totalFlexible > 0) length += extra * own.flexible / totalFlexible;
        lengths.push_back(length);
        used += length;
    }
    // Flexible children use up the spare room, so alignment shows only without them. When the
    // children overflow, the max holds the first one at the padding edge.
    float at = padding_.Start(axis) + std::max(0.0f, room - used) * alignment;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Place(*children[i], axis, at, control ? lengths[i] : -1);
        // Steps by the computed length even when the child keeps its own size, so force-expanded
        // children that are not controlled spread out, each at the start of its slot.
        at += lengths[i] + spacing_;
    }
}

}  // namespace tartlet
