#pragma once
// A value between `minValue` and `maxValue` picked by pressing or dragging along the slider. The
// fill rectangle stretches from the start to the value and the handle sits at the value; both
// move by their anchors inside their parents (the fill area and the handle area), so the data
// only has to stretch those areas over the track. `wholeNumbers` rounds the value. Setting
// `value` from code raises `onValueChanged` when the value really changes, once.

#include "engine/ui/Callback.h"
#include "engine/ui/Selectable.h"

namespace tartlet {

class Rect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IBeginDrag, public IDrag {
public:
    static void Describe(Schema<Slider>& schema);

    Callback<float> onValueChanged;

    float value() const { return value_; }
    void value(float wanted) { Set(wanted, true); }
    void SetValueWithoutNotify(float wanted) { Set(wanted, false); }
    /// The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void normalizedValue(float fraction);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// Changes the range, keeping the value inside it.
    void SetRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }

    void OnPointerDown(PointerData& pointer) override;
    void OnBeginDrag(PointerData& pointer) override {}
    void OnDrag(PointerData& pointer) override;

protected:
    void OnCreated() override;

private:
    void Set(float wanted, bool notify);
    float Clamped(float wanted) const;
    void ShowValue();
    void FollowPointer(glm::vec2 pixel);
    int axis() const;
    bool reversed() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<Rect> fillRect_;
    Ref<Rect> handleRect_;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
