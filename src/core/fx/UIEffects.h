#pragma once
// Effects on widgets: a slider's value from where it is to a target, a number label counting
// from the number it shows to a target, and moves of a UI object's anchored position. The label
// is any component with the property pair text() and text(std::string); the slider any
// Animatable component with a "value"; the anchored position is that of the object's UI
// rectangle (an Animatable "anchoredPosition.x" and ".y"), or its local x and y when it has none.

#include "core/fx/FxBindings.h"
#include "core/fx/FxFromTo.h"

#include <functional>
#include <string>

namespace Fx {

class UISliderFx : public FxFromToFloat {
public:
    UISliderFx(tartlet::Component& slider, float time, float to);

    void Start() override;
    void Update(float dt) override;

    AnimatedComponent slider;
};

class UICounterFx : public FxFromToInt {
public:
    using ReadText = std::function<std::string(tartlet::Component&)>;
    using WriteText = std::function<void(tartlet::Component&, std::string)>;

    template <typename Label>
        requires requires(Label& label) {
            std::string(label.text());
            label.text(std::string());
        }
    UICounterFx(Label& label, float time, int to)
        : UICounterFx(
              label, time, to, [](tartlet::Component& c) { return std::string(static_cast<Label&>(c).text()); },
              [](tartlet::Component& c, std::string value) { static_cast<Label&>(c).text(std::move(value)); }) {}

    UICounterFx(tartlet::Component& label, float time, int to, ReadText read, WriteText write);

    /// Takes the number the label shows; a label without one counts from 0.
    void Start() override;
    /// Writes the current count in plain decimal digits.
    void Update(float dt) override;

    tartlet::Ref<tartlet::Component> text;

private:
    ReadText read_;
    WriteText write_;
};

class UITransformFx : public FxFromToVector2 {
public:
    using FxFromToVector2::FxFromToVector2;

    void Start() override;

    /// The target's UI rectangle; none when the object has none.
    AnimatedComponent transform;

protected:
    glm::vec2 Anchored() const;
    void Anchored(const glm::vec2& value) const;

private:
    bool hasRectangle_ = false;
};

class UIMoveFx : public UITransformFx {
public:
    using UITransformFx::UITransformFx;
    void Update(float dt) override;
};

class UIMoveToFx : public UIMoveFx {
public:
    using UIMoveFx::UIMoveFx;
    void Start() override;
};

}  // namespace Fx
