#pragma once
// A scroll bar's handle on its track, as the running game uses it for its target window: the
// handle's place `value` (0 at the left end, 1 at the right) and its `size` (a fraction of the
// track), both 0..1. The handle is a child rectangle stretched by its anchors, so at value v and
// size s it spans v - s*v .. v + s*(1 - v) of the track, as a scroll bar's handle does.
//
// RunController moves it; nothing else reads it.

#include "engine/core/Component.h"

namespace tartlet {

class Rect;

class ScrollBar : public Component {
public:
    static void Describe(Schema<ScrollBar>& schema);

    float value() const { return value_; }
    void value(float v);
    float size() const { return size_; }
    void size(float s);
    /// The track's fractions that the handle covers.
    float handleMin() const { return value_ - size_ * value_; }
    float handleMax() const { return value_ + size_ * (1 - value_); }

    Ref<Rect> handle;

protected:
    void OnCreated() override;

private:
    void Layout();

    float value_ = 0.5f;
    float size_ = 0.2f;
};

}  // namespace tartlet
