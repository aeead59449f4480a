#pragma once
// What a component offers to animation clips and tweens beyond the transform: named float
// properties. Drawables and UI implement it next to Component (class Image : public Component,
// public Animatable) for their colour, alpha, fill amount and the like. Clips name such a
// property with the component's type in front ("Image.colour.a"); tweens take the component.
//
// Colour channels run from 0 to 1. A getter that answers nothing means "no such property", which
// is how the strict loader checks a clip's property names against the objects it animates.

#include <optional>
#include <string_view>

namespace tartlet {

class Animatable {
public:
    // The names that the engine's own drawables and tweens agree on.
    static constexpr std::string_view kColourR = "colour.r";
    static constexpr std::string_view kColourG = "colour.g";
    static constexpr std::string_view kColourB = "colour.b";
    static constexpr std::string_view kColourA = "colour.a";
    static constexpr std::string_view kAlpha = "alpha";  // a group's alpha, over its colour's
    static constexpr std::string_view kFillAmount = "fill";

    virtual ~Animatable() = default;

    /// Sets a property; false when this component has no property of that name.
    virtual bool SetAnimated(std::string_view property, float value) = 0;
    /// The property's current value, or nothing when there is no such property.
    virtual std::optional<float> GetAnimated(std::string_view property) const = 0;
};

}  // namespace tartlet
