#include "engine/ui/LayoutPass.h"

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace tartlet {
namespace {

bool Working(const Component& component) {
    return component.enabled() && !component.isDestroying();
}

/// Whether components of this dynamic type are an I. A pass asks this of every component of every
/// UI object, on every step, and most answers are no: a failed cast walks the type's bases and
/// compares type names, so the answer is kept by type. A type can have several type_info objects
/// (one per shared library); each gives the same answer, so keying by its address stays right.
template <typename I>
bool IsA(const Component& component) {
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    auto found = known.find(type);
    if (found == known.end()) found = known.emplace(type, dynamic_cast<const I*>(&component) != nullptr).first;
    return found->second;
}

template <typename I, typename F>
void ForEach(Object& object, F&& call) {
    // By index: a layout call may add components (a Rect).
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (!Working(*component) || !IsA<I>(*component)) continue;
        if (auto* found = dynamic_cast<I*>(component)) call(*found);
    }
}

}  // namespace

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
        sizes_.clear();
        for (Object* object : order_) {
            ForEach<ILayoutSelfSizer>(*object, [&](ILayoutSelfSizer& sizer) { sizer.FitSelf(axis, *this); });
            ForEach<ILayoutController>(*object,
                                       [&](ILayoutController& controller) { controller.ArrangeChildren(axis, *this); });
        }
    }
    sizes_.clear();
    for (Object* object : order_) {
        if (Rect* rect = object->GetComponent<Rect>()) rect->Apply();
    }
}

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
