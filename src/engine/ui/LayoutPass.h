#pragma once
// Automatic layout, run once a frame by the UiSystem for each root canvas, after the frame's late
// calls: first every width, then every height (a text's height depends on its width).
//
// On each axis, objects are visited parents first. A self sizer (a content size fitter) sets its
// own rectangle from its sizes; a layout controller (a row, column or grid) then places and sizes
// its children. Sizes (minimum, preferred, flexible) come from the sources on an object: graphics
// (an image's sprite, a text's words) and layout groups (their children), the largest of each
// winning, and a LayoutElement overrides any of them. The pass remembers each object's sizes
// for the axis, so a deep tree is measured once.

#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <unordered_map>
#include <vector>

namespace tartlet {

class LayoutPass;
class Object;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Something with sizes of its own.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSizes LayoutSizesFor(int axis, LayoutPass& pass) = 0;
};

/// Something that places and sizes its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void ArrangeChildren(int axis, LayoutPass& pass) = 0;
};

/// Something that sizes its own rectangle.
class ILayoutSelfSizer {
public:
    virtual ~ILayoutSelfSizer() = default;
    virtual void FitSelf(int axis, LayoutPass& pass) = 0;
};

class LayoutPass {
public:
    /// Lays out everything below `root` (itself included).
    void Run(Object& root);

    /// An object's combined sizes on an axis.
    LayoutSizes Sizes(Object& object, int axis);
    /// The sizes a layout group uses for a child: its own when the group controls the child's
    /// size, else its current size; forced expansion makes it at least 1 flexible.
    LayoutSizes ChildSizes(Object& child, int axis, bool controlSize, bool forceExpand);
    /// The active children with a Rect that take part in their parent's layout.
    static std::vector<Object*> LaidOutChildren(Object& parent);

private:
    void Collect(Object& object);

    std::vector<Object*> order_;
    std::vector<std::pair<const Object*, Box>> boxes_;  // the final walk's ancestors
    std::unordered_map<const Object*, LayoutSizes> sizes_;
    int axis_ = 0;
};

}  // namespace tartlet
