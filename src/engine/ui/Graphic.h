#pragma once
// A drawable that fills a UI rectangle: the base of Image and Text. It has a colour, a state tint
// that widgets multiply in (a pressed button darkens), and decides whether the pointer can hit
// it (`raycastTarget`): a hit is a window point inside its rectangle, seen through the same
// camera and transforms as the drawing. Animation clips and tweens set its colour by name
// ("colour.a" or "color.a" and the other channels, or "alpha"; 0..1).

#include "engine/anim/Animatable.h"
#include "engine/render/Drawable.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Rect.h"

namespace tartlet {

class Rect;

class Graphic : public Drawable, public Animatable, public ILayoutSource {
public:
    static void Describe(Schema<Graphic>& schema);

    Colour colour() const { return colour_; }
    void colour(Colour value) { colour_ = value; }
    float alpha() const { return colour_.a / 255.0f; }
    void alpha(float value);
    bool raycastTarget() const { return raycastTarget_; }
    void raycastTarget(bool value) { raycastTarget_ = value; }
    Colour stateTint() const { return stateTint_; }
    void stateTint(Colour tint) { stateTint_ = tint; }

    /// The rectangle this graphic fills; the object's Rect, added when it has none.
    Rect& rect() const;

    bool HitTest(const DrawContext& context, glm::vec2 pixel) const override;
    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;
    LayoutSizes LayoutSizesFor(int axis, LayoutPass& pass) override { return {}; }

protected:
    void OnCreated() override;
    /// The colour to draw with: own colour times the state tint (DrawContext adds the groups' alpha).
    Colour DrawColour() const { return colour_.Times(stateTint_); }

    Colour colour_;
    Colour stateTint_;
    bool raycastTarget_ = true;
};

}  // namespace tartlet
