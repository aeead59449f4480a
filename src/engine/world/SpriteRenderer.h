#pragma once
// A sprite in the world, drawn on its object's 3D transform under the main camera. The picture is
// placed by the sprite's pivot: at `pixelsPerUnit` sprite pixels a world unit (100 by default, so
// the 1080 x 1920 canvas spans 10.8 x 19.2 units and baked art shows at its drawn size). Simple
// mode stretches the sprite to its own size, sliced and tiled modes cover `size` (world units;
// zero takes the sprite's own size). A fill cuts it horizontally, vertically or radially; the
// material's "main" texture scrolls and repeats it; its layers draw over it. A scale of 0 draws
// nothing visible and breaks nothing.
//
//   - {name: Cherry, at: [1, 2], SpriteRenderer: {sprite: kit/star, colour: "#ffd0d0", flipX: true,
//      sortingLayer: Pieces, sortingOrder: 3}}
//   - {name: Timer, SpriteRenderer: {sprite: kit/glow, fill: Radial, fillOrigin: Top, fillAmount: 0.3}}
//   - {name: Wall, SpriteRenderer: {sprite: bg/wall_tile, drawMode: Tiled, size: [10.8, 19.2]}}
//
// Animatable: "color.r", "color.g", "color.b", "color.a", "alpha", "fillAmount", and
// "material.<number>".

#include "engine/anim/Animatable.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprites.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteGeometry.h"

#include <glm/vec2.hpp>

#include <vector>

namespace tartlet {

class SpriteRenderer : public Drawable, public Animatable {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    static void Describe(Schema<SpriteRenderer>& schema);

    const SpriteRef& sprite() const { return sprite_; }
    void sprite(SpriteRef value) { sprite_ = std::move(value); }
    Colour colour() const { return colour_; }
    void colour(Colour value) { colour_ = value; }
    bool flipX() const { return flipX_; }
    void flipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void flipY(bool value) { flipY_ = value; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void drawMode(SpriteDrawMode value) { drawMode_ = value; }
    /// Sliced and tiled modes: the covered size in local units; zero for the sprite's own.
    glm::vec2 size() const { return size_; }
    void size(glm::vec2 value) { size_ = value; }
    SpriteFill fill() const { return {fillMethod_, fillAmount_, fillOrigin_, fillClockwise_}; }
    void fill(const SpriteFill& value);
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value) { fillAmount_ = value; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void pixelsPerUnit(float value) { pixelsPerUnit_ = value; }
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    /// The drawn rectangle in local units, before flipping: the pivot is at (0, 0).
    void LocalRect(glm::vec2& min, glm::vec2& max) const;
    /// The sprite's own size in local units; zero without a sprite.
    glm::vec2 SpriteSize() const;

    void Draw(DrawContext& context) override;

    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    float PixelsPerUnit() const { return pixelsPerUnit_ > 0 ? pixelsPerUnit_ : kDefaultPixelsPerUnit; }
    void DrawLayers(DrawContext& context, const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max);

    SpriteRef sprite_;
    Colour colour_;
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    glm::vec2 size_{0};
    FillMethod fillMethod_ = FillMethod::None;
    float fillAmount_ = 1;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    Material material_;
    std::vector<SpritePiece> pieces_;  // scratch, kept to draw without allocating
};

}  // namespace tartlet
