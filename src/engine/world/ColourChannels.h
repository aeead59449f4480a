#pragma once
// The animated properties of a colour, shared by the drawables of the world: "color.r",
// "color.g", "color.b", "color.a" and "alpha", each a float from 0 to 1 (clamped on the way in).
// `prefix` names a colour other than the drawable's main one ("startColor" gives "startColor.r").

#include "engine/render/Colour.h"

#include <optional>
#include <string_view>

namespace tartlet::ColourChannels {

bool Set(Colour& colour, std::string_view property, float value, std::string_view prefix = "color");
std::optional<float> Get(const Colour& colour, std::string_view property, std::string_view prefix = "color");

}  // namespace tartlet::ColourChannels
