#include "engine/ui/Graphic.h"

#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Base<Drawable>();
    schema.info().baseNames.push_back("Graphic");  // unregistered, yet bound calls may name it
    schema.Field("colour", &Graphic::colour_);
    schema.Field("color", &Graphic::colour_);
    schema.Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::OnCreated() {
    Rect::Of(object());
}

Rect& Graphic::rect() const {
    return Rect::Of(object());
}

void Graphic::alpha(float value) {
    colour_.a = Channel(value);
}

bool Graphic::HitTest(const DrawContext& context, glm::vec2 pixel) const {
    if (!raycastTarget_) return false;
    const Rect* own = object().GetComponent<Rect>();
    if (!own) return false;
    glm::vec2 local;
    if (!Rect::PixelToLocal(context.ToPixels(object()), pixel, local)) return false;
    return own->rect().Contains(local);
}

bool Graphic::SetAnimated(std::string_view property, float value) {
    if (property == "color.r") {
        colour_.r = Channel(value);
    } else if (property == "color.g") {
        colour_.g = Channel(value);
    } else if (property == "color.b") {
        colour_.b = Channel(value);
    } else if (property == "color.a" || property == "alpha") {
        colour_.a = Channel(value);
    } else {
        return false;
    }
    return true;
}

std::optional<float> Graphic::GetAnimated(std::string_view property) const {
    if (property == "color.r") return colour_.r / 255.0f;
    if (property == "color.g") return colour_.g / 255.0f;
    if (property == "color.b") return colour_.b / 255.0f;
    if (property == "color.a" || property == "alpha") return colour_.a / 255.0f;
    return std::nullopt;
}

}  // namespace tartlet
