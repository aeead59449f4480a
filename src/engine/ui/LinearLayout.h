#pragma once
// Rows and columns: children one after another along the layout's axis, `spacing` apart, inside
// the padding. Along the axis, each child gets its preferred size; when the room is short,
// children shrink towards their minimums together; when there is room over, flexible children
// share it in proportion to their flexible sizes (`childForceExpand` counts every child as at
// least 1 flexible), and with no flexible child the block sits where `childAlignment` says.
// Across the axis a flexible (or force-expanded) child fills the room, others keep their
// preferred size. Without `childControl` a child keeps its own size and is only moved.

#include "engine/ui/LayoutGroup.h"

namespace tartlet {

class LinearLayout : public LayoutGroup {
public:
    static void Describe(Schema<LinearLayout>& schema);

    float spacing() const { return spacing_; }
    void spacing(float value) { spacing_ = value; }
    /// Per axis (0: width, 1: height).
    bool& controlChildSize(int axis) { return axis == 0 ? controlWidth_ : controlHeight_; }
    bool& forceExpand(int axis) { return axis == 0 ? expandWidth_ : expandHeight_; }

    LayoutSizes LayoutSizesFor(int axis, LayoutPass& pass) override;
    void ArrangeChildren(int axis, LayoutPass& pass) override;

protected:
    explicit LinearLayout(int mainAxis);

    int mainAxis_;
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_;
    bool expandHeight_;
};

/// Children from left to right.
class HorizontalLayout : public LinearLayout {
public:
    static void Describe(Schema<HorizontalLayout>& schema) { schema.template Base<LinearLayout>(); }
    HorizontalLayout() : LinearLayout(0) {}
};

/// Children from top to bottom.
class VerticalLayout : public LinearLayout {
public:
    static void Describe(Schema<VerticalLayout>& schema) { schema.template Base<LinearLayout>(); }
    VerticalLayout() : LinearLayout(1) {}
};

}  // namespace tartlet
