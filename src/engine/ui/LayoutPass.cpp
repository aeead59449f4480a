/*
 * Lays out a tree in two sweeps, widths then heights, and a last walk that writes positions.
 * Collect flattens the active objects parents first, and all three walks follow that order. During
 * a sweep, groups call back into Sizes and ChildSizes, which may recurse down the tree, with
 * `sizes_` keeping each answer until the axis changes.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace tartlet {
namespace {

bool Working(const Component& component) {
    return component.enabled() && !component.isDestroying();
}

// The count is read afresh on each turn, so a component added by `call` is visited too.
template <typename I, typename F>
void ForEach(Object& object, F&& call) {
    // By index: a layout call may add components (a Rect).
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (!Working(*component)) continue;
        if (auto* found = ComponentCast<I>(component)) call(*found);
    }
}

}  // namespace

// An inactive object takes its whole subtree out. A parent comes directly before its subtree,
// which the `boxes_` stack in Run depends on.
void LayoutPass::Collect(Object& object) {
    if (!object.activeSelf()) return;
    order_.push_back(&object);
    for (const auto& child : object.children()) Collect(*child);
}

void LayoutPass::Run(Object& root) {
    order_.clear();
    Collect(root);
    for (int axis = 0; axis < 2; ++axis) {
        axis_ = axis;
        // The map is keyed by object alone, so widths left here would be returned as heights.
        sizes_.clear();
        for (Object* object : order_) {
            // Fitting comes first, so that a controller on the same object arranges its children
            // in the fitted room.
            ForEach<ILayoutSelfSizer>(*object, [&](ILayoutSelfSizer& sizer) { sizer.FitSelf(axis, *this); });
            ForEach<ILayoutController>(*object,
                                       [&](ILayoutController& controller) { controller.ArrangeChildren(axis, *this); });
        }
    }
    sizes_.clear();
    // Parents come before their children in `order_`, so each rectangle is found once, from its
    // parent's, where Rect::Apply would find every parent's again up the tree. `boxes_` holds the
    // rectangles of the object's ancestors (empty for one without a Rect, as parentRect gives).
    boxes_.clear();
    for (Object* object : order_) {
        // Popping stops at the object's parent: with root, A and A's child stacked, reaching B
        // under root drops the child and A. Only the root finds the stack empty and has to ask
        // parentRect.
        const Object* parent = object->parent();
        while (!boxes_.empty() && boxes_.back().first != parent) boxes_.pop_back();
        Rect* rect = object->GetComponent<Rect>();
        Box box;
        if (rect) {
            const Box parentBox = boxes_.empty() ? rect->parentRect() : boxes_.back().second;
            rect->ApplyIn(parentBox);
            box = rect->RectIn(parentBox);
        }
        // Pushed even without a Rect, or the children would not find their parent on the stack.
        boxes_.emplace_back(object, box);
    }
}

// A question about the axis not being swept is measured anew and not stored, as the map holds one
// axis only.
LayoutSizes LayoutPass::Sizes(Object& object, int axis) {
    const bool cached = axis == axis_;
    if (cached) {
        if (auto found = sizes_.find(&object); found != sizes_.end()) return found->second;
    }
    LayoutSizes sizes;
    ForEach<ILayoutSource>(object, [&](ILayoutSource& source) {
        const LayoutSizes own = source.LayoutSizesFor(axis, *this);
        sizes.min = std::max(sizes.min, own.min);
        sizes.preferred = std::max(sizes.preferred, own.preferred);
        sizes.flexible = std::max(sizes.flexible, own.flexible);
    });
    // Runs after the sources, so a set value can also lower a size. The next step then keeps
    // preferred from falling below the minimum: 80 and 50 become 80 and 80.
    ForEach<LayoutElement>(object, [&](LayoutElement& element) { element.Override(axis, sizes); });
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    if (cached) sizes_[&object] = sizes;
    return sizes;
}

LayoutSizes LayoutPass::ChildSizes(Object& child, int axis, bool controlSize, bool forceExpand) {
    LayoutSizes sizes;
    if (controlSize) {
        sizes = Sizes(child, axis);
    } else {
        // An uncontrolled child can neither shrink nor grow, so its current size serves as both
        // minimum and preferred.
        const Rect* rect = child.GetComponent<Rect>();
        const float size = rect ? rect->size()[axis] : 0.0f;
        sizes = {size, size, 0};
    }
    if (forceExpand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

std::vector<Object*> LayoutPass::LaidOutChildren(Object& parent) {
    std::vector<Object*> children;
    for (const auto& child : parent.children()) {
        if (!child->activeSelf() || child->isDestroying() || !child->GetComponent<Rect>()) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (element && Working(*element) && element->ignoreLayout()) continue;
        children.push_back(child.get());
    }
    return children;
}

}  // namespace tartlet
