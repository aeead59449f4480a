#pragma once
// Fades, disables or lets clicks through a whole part of the UI at once. `alpha` multiplies the
// alpha of everything drawn below (it is a draw scope, so the draw traversal applies it);
// `interactable` false greys out and disables the widgets below; `blocksRaycasts` false makes the
// graphics below invisible to the pointer, so presses reach whatever lies behind. Groups nest:
// alphas multiply, and one group that says no is enough.

#include "engine/anim/Animatable.h"
#include "engine/render/Drawable.h"

#include <algorithm>

namespace tartlet {

class CanvasGroup : public DrawScope, public Animatable {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha() const { return alpha_; }
    void alpha(float value) { alpha_ = std::clamp(value, 0.0f, 1.0f); }
    bool interactable() const { return interactable_; }
    void interactable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void blocksRaycasts(bool value) { blocksRaycasts_ = value; }

    /// Whether widgets on `object` may be used, as far as the groups above it allow.
    static bool AllowsInteraction(const Object& object);
    /// Whether graphics on `object` may be hit by the pointer.
    static bool AllowsRaycasts(const Object& object);

    float AlphaFactor() const override { return alpha_; }
    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace tartlet
