/*
 * Turns a sprite, its fill settings and its material into textured pieces on the draw list. Draw
 * works out the covered box and the tinted colour, gathers pieces for the image type, emits them,
 * and then lets DrawLayers put the material's layers on top. Both stages share one piece buffer,
 * so each must emit its pieces before the next clears it. Fill amount, material numbers and colour
 * channels can also be set by name through the animation methods.
 */
#include "engine/ui/Image.h"

#include "engine/anim/Animatable.h"
#include "engine/render/Graphics.h"
#include "engine/world/ColourChannels.h"

#include <algorithm>

namespace tartlet {
namespace {

constexpr std::string_view kMaterialPrefix = "material.";
/// The name world sprites give the fill amount; clips may use either.
constexpr std::string_view kFillAmountLong = "fillAmount";

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>();
    schema.Field("sprite", &Image::sprite_);
    schema.Field("type", &Image::type_);
    schema.Field("fillMethod", &Image::fillMethod_);
    schema.Field("fillOrigin", &Image::fillOrigin_);
    schema.Field("fillAmount", &Image::fillAmount_);
    schema.Field("fillClockwise", &Image::fillClockwise_);
    schema.Field("preserveAspect", &Image::preserveAspect_);
    schema.Field("spriteScale", &Image::spriteScale_);
    schema.Field("material", &Image::material_);
    schema.Operation("SetNativeSize", &Image::SetNativeSize);
}
TARTLET_COMPONENT(Image)

void Image::fillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    rect().SetSize(0, static_cast<float>(sprite_.info->width));
    rect().SetSize(1, static_cast<float>(sprite_.info->height));
}

// Prefers the sprite's own width or height with a minimum of 0. The override sprite is not
// consulted, so a temporary pressed look does not shift the layout.
LayoutSizes Image::LayoutSizesFor(int axis, LayoutPass&) {
    if (!sprite_) return {};
    const float size = static_cast<float>(axis == 0 ? sprite_.info->width : sprite_.info->height);
    return {0, size, 0};
}

SpriteFill Image::Fill() const {
    if (type_ != ImageType::Filled) return {};
    // The amount is clamped here as well as in the setter, because the schema binds the field
    // itself and a loaded value does not pass through the setter.
    return {fillMethod_, std::clamp(fillAmount_, 0.0f, 1.0f), fillOrigin_, fillClockwise_};
}

Box Image::PictureBox() const {
    Box box = rect().rect();
    const SpriteRef& shown = Shown();
    // The size checks also keep the aspect division below from dividing by zero.
    if (!preserveAspect_ || !shown || shown.info->width <= 0 || shown.info->height <= 0) return box;
    // Sliced and Tiled images keep the whole rectangle even when preserveAspect is set.
    if (type_ != ImageType::Simple && type_ != ImageType::Filled) return box;
    const float aspect = static_cast<float>(shown.info->width) / static_cast<float>(shown.info->height);
    glm::vec2 fitted = box.size;
    // The longer side gives way: a square sprite in a 200 x 100 box becomes 100 x 100, and the
    // return below centres it, leaving 50 free on either side.
    if (box.size.x > box.size.y * aspect) {
        fitted.x = box.size.y * aspect;
    } else {
        fitted.y = box.size.x / aspect;
    }
    return {box.centre() - fitted * 0.5f, fitted};
}

void Image::Draw(DrawContext& context) {
    const Box box = PictureBox();
    if (box.size.x <= 0 || box.size.y <= 0) return;
    const Colour colour = context.Tinted(DrawColour());
    // A fully transparent image stops here, layers included, but can still be hit by the pointer.
    if (colour.a == 0) return;
    const glm::mat4 toPixels = context.ToPixels(object());
    const glm::vec2 min = box.min, max = box.max();
    SpriteLibrary* library = context.graphics.sprites;
    const SpriteRef& shown = Shown();
    // Without a sprite the rectangle is one white piece tinted by the colour. It still obeys the
    // fill, so a plain bar can be cut, but the material's layers are not drawn.
    if (!shown) {
        SpriteGeometry::Emit(context.list, toPixels, kWhiteTexture,
                             std::vector<SpritePiece>{{min, max, {0, 0}, {1, 1}}}, Fill(), min, max, colour);
        return;
    }
    if (!library) return;
    const SpriteInfo& info = *shown.info;
    const TextureTransform main = material_.Texture(Material::kMainTexture);
    pieces_.clear();
    switch (type_) {
    case ImageType::Simple:
    case ImageType::Filled:
        // An untouched main texture takes the plain stretched path. Otherwise the picture is tiled
        // by its scale: a box 200 wide at scale 2 gets tiles 100 wide, so the picture repeats
        // twice.
        if (main == TextureTransform{}) {
            SpriteGeometry::Simple(*library, info, min, max, pieces_);
        } else {
            SpriteGeometry::Tiled(*library, info, min, max, (max - min) / main.scale, main.offset, pieces_);
        }
        break;
    case ImageType::Sliced: SpriteGeometry::Sliced(*library, info, min, max, spriteScale_, pieces_); break;
    case ImageType::Tiled: {
        // Tile size follows the sprite and not the box: a 64 pixel sprite at spriteScale 1 and
        // texture scale 2 gives tiles of 32.
        const glm::vec2 tile = glm::vec2(info.width, info.height) * spriteScale_ / main.scale;
        SpriteGeometry::Tiled(*library, info, min, max, tile, main.offset, pieces_);
        break;
    }
    }
    SpriteGeometry::Emit(context.list, toPixels, library->TextureOf(info), pieces_, Fill(), min, max, colour);
    // Layers come after the base has been emitted, both to lie over it and because they reuse
    // pieces_.
    if (!material_.layers().empty()) DrawLayers(context, toPixels, box);
}

void Image::DrawLayers(DrawContext& context, const glm::mat4& toPixels, const Box& box) {
    SpriteLibrary& library = *context.graphics.sprites;
    for (const MaterialLayer& layer : material_.layers()) {
        if (!layer.sprite) continue;
        // Layers take the image's own colour and state tint too, so a pressed or faded image
        // changes as a whole.
        Colour colour = DrawColour().Times(layer.colour);
        if (!layer.alpha.empty()) {
            // The layer names a material number as its opacity; if the material has no such
            // number, 1 leaves the alpha alone. Adding 0.5 rounds to nearest: 255 at 0.5 gives
            // 128.
            const float alpha = std::clamp(material_.NumberOr(layer.alpha, 1), 0.0f, 1.0f);
            colour.a = static_cast<std::uint8_t>(colour.a * alpha + 0.5f);
        }
        colour = context.Tinted(colour);
        if (colour.a == 0) continue;
        // A layer that names no texture uses the default transform.
        const TextureTransform texture = layer.texture.empty() ? TextureTransform{} : material_.Texture(layer.texture);
        pieces_.clear();
        // Layers use the same box and fill as the base, so they keep to its fitted shape and are
        // cut along with it.
        SpriteGeometry::Tiled(library, *layer.sprite.info, box.min, box.max(), box.size / texture.scale, texture.offset,
                              pieces_);
        context.list.SetBlend(layer.blend);
        SpriteGeometry::Emit(context.list, toPixels, library.TextureOf(*layer.sprite.info), pieces_, Fill(), box.min,
                             box.max(), colour);
        // Blend mode is state of the draw list, so it is put back for the next layer and for
        // whatever is drawn afterwards.
        context.list.SetBlend(BlendMode::Alpha);
    }
}

bool Image::SetAnimated(std::string_view property, float value) {
    if (property == Animatable::kFillAmount || property == kFillAmountLong) {
        fillAmount(value);
        return true;
    }
    if (property.starts_with(kMaterialPrefix)) {
        // The rest of the name after the prefix is the material number's name: "material.glow"
        // sets "glow". Names that match neither case go on to the colour channels in Graphic.
        material_.Number(property.substr(kMaterialPrefix.size()), value);
        return true;
    }
    return Graphic::SetAnimated(property, value);
}

std::optional<float> Image::GetAnimated(std::string_view property) const {
    if (property == Animatable::kFillAmount || property == kFillAmountLong) return fillAmount_;
    if (property.starts_with(kMaterialPrefix)) return material_.Number(property.substr(kMaterialPrefix.size()));
    return Graphic::GetAnimated(property);
}

}  // namespace tartlet
