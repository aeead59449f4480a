#pragma once
// Overrides the sizes that layouts see for its object: any of the minimum, preferred and flexible
// width and height that is set (0 or more) replaces what the object's graphics or layout group
// would give. Flexible sizes share out the room left once every preferred size is met, in
// proportion: a row of flexible widths 1 and 2 gives the second twice the first's extra.
// `ignoreLayout` takes the object out of its parent's layout altogether.

#include "engine/core/Component.h"
#include "engine/ui/LayoutPass.h"

namespace tartlet {

class LayoutElement : public Component {
public:
    static void Describe(Schema<LayoutElement>& schema);

    static constexpr float kUnset = -1;

    bool ignoreLayout() const { return ignoreLayout_; }
    void ignoreLayout(bool value) { ignoreLayout_ = value; }
    /// Axis 0 is the width, 1 the height; kUnset leaves the object's own size.
    void min(int axis, float value) { (axis == 0 ? minWidth_ : minHeight_) = value; }
    void preferred(int axis, float value) { (axis == 0 ? preferredWidth_ : preferredHeight_) = value; }
    void flexible(int axis, float value) { (axis == 0 ? flexibleWidth_ : flexibleHeight_) = value; }

    /// Lays the set values over `sizes`.
    void Override(int axis, LayoutSizes& sizes) const;

protected:
    void OnCreated() override;

private:
    bool ignoreLayout_ = false;
    float minWidth_ = kUnset, minHeight_ = kUnset;
    float preferredWidth_ = kUnset, preferredHeight_ = kUnset;
    float flexibleWidth_ = kUnset, flexibleHeight_ = kUnset;
};

}  // namespace tartlet
