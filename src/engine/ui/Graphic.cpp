/*
 * Gives UI drawables their shared base: a rectangle on the object, a colour that can be animated
 * by channel name, and the pointer hit test. Colour channel names are resolved by ColourChannels
 * for reading and writing alike.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"
#include "engine/world/ColourChannels.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Base<Drawable>();
    schema.info().baseNames.push_back("Graphic");  // unregistered, yet bound calls may name it
    schema.Field("colour", &Graphic::colour_);
    schema.Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::OnCreated() {
    Rect::Of(object());
}

Rect& Graphic::rect() const {
    return Rect::Of(object());
}

void Graphic::alpha(float value) {
    ColourChannels::Set(colour_, "alpha", value);
}

bool Graphic::HitTest(const DrawContext& context, glm::vec2 pixel) const {
    if (!raycastTarget_) return false;
    // Looks the Rect up directly instead of through rect(), which would add a missing one during a
    // mere query.
    const Rect* own = object().GetComponent<Rect>();
    if (!own) return false;
    glm::vec2 local;
    // The pixel is taken back into the rectangle's own space, so moved or scaled graphics are
    // tested where they are drawn.
    if (!Rect::PixelToLocal(context.ToPixels(object()), pixel, local)) return false;
    return own->rect().Contains(local);
}

bool Graphic::SetAnimated(std::string_view property, float value) {
    return ColourChannels::Set(colour_, property, value);
}

std::optional<float> Graphic::GetAnimated(std::string_view property) const {
    return ColourChannels::Get(colour_, property);
}

}  // namespace tartlet
