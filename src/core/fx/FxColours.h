#pragma once
// Effects that change how an object is tinted: a sprite's colour from one colour to another, a
// sprite's fade in or out (its alpha only), and a UI group's alpha, which fades a whole subtree
// of widgets. They drive the component's Animatable colour or alpha, and skip a step once that
// component is gone.

#include "core/fx/FxBindings.h"
#include "core/fx/FxFromTo.h"

namespace Fx {

class FxSpriteColor : public FxFromToColor {
public:
    using FxFromToColor::FxFromToColor;

    void Start() override;
    void Update(float dt) override;

    /// The target's coloured component, found at the start.
    AnimatedColour sprite;
};

/// Fades `sprite` in (alpha 0 to 1) or out, keeping its red, green and blue as they are when the
/// effect is made.
class FxFade : public FxFromToColor {
public:
    FxFade(tartlet::Component& sprite, float time, bool fadeIn);

    void Update(float dt) override;

    AnimatedColour _sprite;
};

class UIGroupFade : public FxFromToFloat {
public:
    using FxFromToFloat::FxFromToFloat;

    void Start() override;
    void Update(float dt) override;

    /// The target's component with an alpha for everything below it (a canvas group).
    AnimatedComponent group;
};

}  // namespace Fx
