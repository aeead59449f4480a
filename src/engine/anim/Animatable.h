#pragma once
// A component whose numbers animation clips and tweens may set by name: a drawable's colour
// ("color.r", "color.g", "color.b", "color.a" or "alpha"), an image's "fillAmount", a canvas
// group's "alpha", and so on. Transforms and activity are animated directly and need no such
// interface. Values are floats; colours run from 0 to 1.

#include <optional>
#include <string_view>

namespace tartlet {

class Animatable {
public:
    virtual ~Animatable() = default;
    /// Sets a property; false when this component has no property of that name.
    virtual bool SetAnimated(std::string_view property, float value) = 0;
    /// The current value, or none when there is no property of that name.
    virtual std::optional<float> GetAnimated(std::string_view property) const = 0;
};

}  // namespace tartlet
