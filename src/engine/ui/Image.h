#pragma once
// A sprite filling a UI rectangle, drawn with the same geometry as sprites in the world. Simple
// stretches it (or fits it, keeping its shape, with `preserveAspect`); Sliced keeps the
// nine-slice borders at their size and stretches the rest; Tiled repeats it at its own size;
// Filled shows a part of it, cut horizontally, vertically or radially from `fillOrigin` by
// `fillAmount` (0..1): progress bars, timers, cooldowns. Sprite pixels are canvas units (the art
// is drawn for the 1080 x 1920 screen); `spriteScale` scales the borders of a sliced sprite and
// the tiles of a tiled one.
//
// The material's numbers and textures can be set every frame: the offset and scale of its
// texture "main" move and repeat the picture inside the rectangle (a scrolling pattern behind a
// panel), and its layers draw over it (see Material.h). Without a sprite an image is a plain
// rectangle of its colour: dimmers, blockers. Animatable: the colour channels, "fill" (or
// "fillAmount") and "material.<number>".
//
//   - {name: Bar, Image: {sprite: kit/progress_fill, type: Filled, fillMethod: Horizontal, fillAmount: 0.4}}
//   - {name: Pattern, Image: {sprite: bg/wall_tile, type: Tiled, material: {textures: {main: {offset: [0.5, 0]}}}}}

#include "engine/data/Readers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Material.h"
#include "engine/world/SpriteGeometry.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace tartlet {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const SpriteRef& sprite() const { return sprite_; }
    void sprite(const SpriteRef& value) { sprite_ = value; }
    /// Drawn in place of the sprite while set (a pressed button's look); none draws the sprite.
    const SpriteRef& overrideSprite() const { return overrideSprite_; }
    void overrideSprite(const SpriteRef& value) { overrideSprite_ = value; }
    ImageType type() const { return type_; }
    void type(ImageType value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void fillMethod(FillMethod value) { fillMethod_ = value; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void fillOrigin(FillOrigin value) { fillOrigin_ = value; }
    float fillAmount() const { return fillAmount_; }
    void fillAmount(float value);
    bool fillClockwise() const { return fillClockwise_; }
    void fillClockwise(bool value) { fillClockwise_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void preserveAspect(bool value) { preserveAspect_ = value; }

    Material& material() { return material_; }
    const Material& material() const { return material_; }
    /// The main texture's offset and scale: where the picture starts and how often it repeats.
    glm::vec2 textureOffset() const { return material_.Texture(Material::kMainTexture).offset; }
    void textureOffset(glm::vec2 value) { material_.TextureOffset(Material::kMainTexture, value); }
    glm::vec2 textureScale() const { return material_.Texture(Material::kMainTexture).scale; }
    void textureScale(glm::vec2 value) { material_.TextureScale(Material::kMainTexture, value); }

    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    LayoutSizes LayoutSizesFor(int axis, LayoutPass& pass) override;
    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    const SpriteRef& Shown() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    /// The part of the rectangle the picture covers (all of it, unless the aspect is kept).
    Box PictureBox() const;
    SpriteFill Fill() const;
    void DrawLayers(DrawContext& context, const glm::mat4& toPixels, const Box& box);

    SpriteRef sprite_;
    SpriteRef overrideSprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float spriteScale_ = 1;
    Material material_;
    std::vector<SpritePiece> pieces_;  // this frame's, kept to spare allocations
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::ImageType, "Simple", "Sliced", "Tiled", "Filled");
