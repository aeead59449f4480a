#pragma once
// Clips everything drawn below its object to its rectangle: the viewport of a scroll view, and the
// item pictures inside one, world sprites included, since the draw traversal applies the clip to
// every drawable below a scope. The clip is the rectangle's bounds in window pixels, so a mask
// that is turned clips to the box around it. The pointer misses what a mask clips away.

#include "engine/render/Drawable.h"

namespace tartlet {

class RectMask : public DrawScope {
public:
    static void Describe(Schema<RectMask>& schema);

    bool ClipFor(const DrawContext& context, ClipRect& clip) const override;

protected:
    void OnCreated() override;
};

}  // namespace tartlet
