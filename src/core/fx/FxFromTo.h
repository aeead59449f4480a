#pragma once
// Effects that hold a pair of values and read the current one for their coef; the kinds that
// write a property derive from them. Numbers and vectors are not clamped, so back and elastic
// curves overshoot; an integer is truncated toward zero, so a count reaches its end only in the
// last step; a colour is clamped to its two ends.

#include "core/fx/Effect.h"
#include "engine/core/Values.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Fx {

template <typename V>
class FxFromTo : public Effect {
public:
    using Effect::Effect;

    V Value() const { return from + (to - from) * coef(); }

    V from{};
    V to{};
};

using FxFromToFloat = FxFromTo<float>;
using FxFromToVector2 = FxFromTo<glm::vec2>;
using FxFromToVector3 = FxFromTo<glm::vec3>;

class FxFromToInt : public Effect {
public:
    using Effect::Effect;

    int Value() const {
        return tartlet::SaturatingInt(static_cast<float>(from) + coef() * static_cast<float>(to - from));
    }

    int from = 0;
    int to = 0;
};

/// Colours are four channels 0..1 (r, g, b, a).
class FxFromToColor : public Effect {
public:
    FxFromToColor(tartlet::Object* target, float time, const glm::vec4& fromColour, const glm::vec4& toColour)
        : Effect(target, time), from(fromColour), to(toColour) {}

    glm::vec4 Value() const { return tartlet::LerpVector(from, to, coef()); }

    glm::vec4 from;
    glm::vec4 to;
};

}  // namespace Fx
