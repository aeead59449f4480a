/*
 * Draws a sprite, and then its material's layers, over one local rectangle placed by the sprite's
 * pivot. Draw settles the matrix and rectangle, has SpriteGeometry build pieces for the draw mode,
 * and emits them with the fill and tint. DrawLayers repeats this for each layer with the same
 * matrix, rectangle and fill. Both share pieces_ as a scratch buffer, which has to be cleared
 * before each build because the builders append. Animation reads and writes the same fields that
 * Draw uses, by property name.
 */
#include "engine/world/SpriteRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/world/ColourChannels.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace tartlet {
namespace {

constexpr std::string_view kMaterialPrefix = "material.";

}  // namespace

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Drawable>();
    schema.Field("sprite", &SpriteRenderer::sprite_);
    schema.Field("colour", &SpriteRenderer::colour_);
    schema.Field("flipX", &SpriteRenderer::flipX_);
    schema.Field("flipY", &SpriteRenderer::flipY_);
    schema.Field("drawMode", &SpriteRenderer::drawMode_);
    schema.Field("size", &SpriteRenderer::size_);
    schema.Field("fill", &SpriteRenderer::fillMethod_);
    schema.Field("fillAmount", &SpriteRenderer::fillAmount_);
    schema.Field("fillOrigin", &SpriteRenderer::fillOrigin_);
    schema.Field("fillClockwise", &SpriteRenderer::fillClockwise_);
    schema.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit_);
    schema.Field("material", &SpriteRenderer::material_);
}
TARTLET_COMPONENT(SpriteRenderer)

void SpriteRenderer::fill(const SpriteFill& value) {
    fillMethod_ = value.method;
    fillAmount_ = value.amount;
    fillOrigin_ = value.origin;
    fillClockwise_ = value.clockwise;
}

// Natural size in local units: 100 by 50 pixels at 100 pixels per unit is 1 by 0.5. Without a
// sprite it is zero.
glm::vec2 SpriteRenderer::SpriteSize() const {
    if (!sprite_) return {0, 0};
    return glm::vec2(static_cast<float>(sprite_.info->width), static_cast<float>(sprite_.info->height)) /
           PixelsPerUnit();
}

// Places the rectangle so that the pivot falls on the local origin. A size of (2, 4) with pivot
// (0.5, 1), the middle of the bottom edge, gives (-1, 0) to (1, 4).
void SpriteRenderer::LocalRect(glm::vec2& min, glm::vec2& max) const {
    glm::vec2 size = SpriteSize();
    // The set size counts for sliced and tiled sprites, and only when both sides are positive;
    // otherwise the natural size stays.
    if (drawMode_ != SpriteDrawMode::Simple && size_.x > 0 && size_.y > 0) size = size_;
    const glm::vec2 pivot = sprite_ ? glm::vec2(sprite_.info->pivotX, sprite_.info->pivotY) : glm::vec2(0.5f);
    // The pivot is measured from the top-left; local y points up.
    min = {-pivot.x * size.x, (pivot.y - 1) * size.y};
    max = {(1 - pivot.x) * size.x, pivot.y * size.y};
}

void SpriteRenderer::Draw(DrawContext& context) {
    SpriteLibrary* library = context.graphics.sprites;
    if (!sprite_ || !library) return;
    // Not const, because a flip multiplies a scale onto the right side, where it acts on local
    // points before the object's own transform.
    glm::mat4 toPixels = context.ToPixels(object());
    // Mirroring about the pivot, which is the local origin.
    if (flipX_ || flipY_) toPixels = glm::scale(toPixels, glm::vec3(flipX_ ? -1 : 1, flipY_ ? -1 : 1, 1));
    glm::vec2 min, max;
    LocalRect(min, max);

    pieces_.clear();
    const TextureTransform main = material_.Texture(Material::kMainTexture);
    const SpriteInfo& info = *sprite_.info;
    switch (drawMode_) {
    case SpriteDrawMode::Simple:
        // An unchanged texture transform needs just one stretched piece. Otherwise the rectangle
        // is divided by the scale to get the tile: a scale of 2 repeats the picture twice each
        // way.
        if (main == TextureTransform{}) {
            SpriteGeometry::Simple(*library, info, min, max, pieces_);
        } else {
            SpriteGeometry::Tiled(*library, info, min, max, (max - min) / main.scale, main.offset, pieces_);
        }
        break;
    // Borders are in sprite pixels, and the reciprocal turns them into local units. The main
    // texture's scale and offset are not used in this mode.
    case SpriteDrawMode::Sliced: SpriteGeometry::Sliced(*library, info, min, max, 1 / PixelsPerUnit(), pieces_); break;
    case SpriteDrawMode::Tiled:
        // Tiles start from the sprite's natural size, so a larger rectangle shows more repeats,
        // not bigger ones.
        SpriteGeometry::Tiled(*library, info, min, max, SpriteSize() / main.scale, main.offset, pieces_);
        break;
    }
    SpriteGeometry::Emit(context.list, toPixels, library->TextureOf(info), pieces_, fill(), min, max,
                         context.Tinted(colour_));
    // Layers come after the main sprite, so they are drawn over it.
    if (!material_.layers().empty()) DrawLayers(context, toPixels, min, max);
}

// Relies on Draw having checked the sprite library, which is dereferenced here without a test.
void SpriteRenderer::DrawLayers(DrawContext& context, const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max) {
    SpriteLibrary& library = *context.graphics.sprites;
    for (const MaterialLayer& layer : material_.layers()) {
        if (!layer.sprite) continue;
        Colour colour = colour_.Times(layer.colour);
        if (!layer.alpha.empty()) {
            // The layer names a material number that scales its opacity; if the material has no
            // such number, 1 leaves the opacity as it is.
            const float alpha = std::clamp(material_.NumberOr(layer.alpha, 1), 0.0f, 1.0f);
            // Adding 0.5 before the cast rounds to nearest: 255 at 0.5 becomes 128, not 127.
            colour.a = static_cast<std::uint8_t>(colour.a * alpha + 0.5f);
        }
        if (colour.a == 0) continue;
        const TextureTransform texture = layer.texture.empty() ? TextureTransform{} : material_.Texture(layer.texture);
        pieces_.clear();
        // Layers are laid out against the whole rectangle whatever the draw mode, so a scale of 1
        // spans it with one tile.
        SpriteGeometry::Tiled(library, *layer.sprite.info, min, max, (max - min) / texture.scale, texture.offset,
                              pieces_);
        context.list.SetBlend(layer.blend);
        SpriteGeometry::Emit(context.list, toPixels, library.TextureOf(*layer.sprite.info), pieces_, fill(), min, max,
                             context.Tinted(colour));
        // Puts the blend back for what is drawn next, since the main sprite's path does not set
        // one.
        context.list.SetBlend(BlendMode::Alpha);
    }
}

// Tries colour channels first, then the fill amount, then names with the material prefix. False
// tells the caller that the property is unknown here.
bool SpriteRenderer::SetAnimated(std::string_view property, float value) {
    if (ColourChannels::Set(colour_, property, value)) return true;
    if (property == "fillAmount") {
        // Stored as given; SpriteGeometry::Emit clamps it to 0..1 when drawing.
        fillAmount_ = value;
        return true;
    }
    if (property.starts_with(kMaterialPrefix)) {
        // The prefix is cut off, so "material.glow" sets the number "glow".
        material_.Number(property.substr(kMaterialPrefix.size()), value);
        return true;
    }
    return false;
}

// Looks names up in the same order as SetAnimated, so a name reads the value that it writes.
std::optional<float> SpriteRenderer::GetAnimated(std::string_view property) const {
    if (auto channel = ColourChannels::Get(colour_, property)) return channel;
    if (property == "fillAmount") return fillAmount_;
    if (property.starts_with(kMaterialPrefix)) return material_.Number(property.substr(kMaterialPrefix.size()));
    return std::nullopt;
}

}  // namespace tartlet
