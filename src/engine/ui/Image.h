#pragma once
// A sprite filling a UI rectangle. Simple stretches it (or fits it, keeping its shape, with
// `preserveAspect`); Sliced keeps the nine-slice borders at their size and stretches the rest;
// Tiled repeats it at its own size; Filled shows a part of it, cut horizontally, vertically or
// as a clock hand sweeping 360 degrees from `fillOrigin`, by `fillAmount` (0..1): progress bars,
// timers, cooldowns. Sprite pixels are canvas units (the art is drawn for the 1080 x 1920
// screen); `spriteScale` scales the borders of a sliced sprite and the tiles of a tiled one.
//
// `textureOffset` and `textureScale` move and scale the picture inside the rectangle, wrapping
// around (a scrolling pattern behind a panel); set them every frame as needed. Named material
// numbers are kept on the image for whoever animates them (clips may set "material.<name>").
// Without a sprite an image is a plain rectangle of its colour: dimmers, blockers.

#include "engine/data/Readers.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace tartlet {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and any
/// of the four for radial ones (the side the hand starts from).
enum class FillOrigin { Left, Right, Bottom, Top };

/// Named numbers of an image's material. Data: a map of name to number.
struct MaterialNumbers {
    std::vector<std::pair<std::string, float>> values;  // in the order first set

    std::optional<float> Get(std::string_view name) const;
    void Set(std::string_view name, float value);
};

template <>
struct DataReader<MaterialNumbers> {
    static void Read(const DataNode& node, MaterialNumbers& out, LoadContext& context);
};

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

    glm::vec2 textureOffset() const { return textureOffset_; }
    void textureOffset(glm::vec2 value) { textureOffset_ = value; }
    glm::vec2 textureScale() const { return textureScale_; }
    void textureScale(glm::vec2 value) { textureScale_ = value; }
    std::optional<float> materialNumber(std::string_view name) const { return material_.Get(name); }
    void materialNumber(std::string_view name, float value) { material_.Set(name, value); }

    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Draw(DrawContext& context) override;
    LayoutSizes LayoutSizesFor(int axis, LayoutPass& pass) override;
    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    const SpriteRef& Shown() const;
    /// The part of the rectangle the picture covers (all of it, unless the aspect is kept).
    Box PictureBox() const;
    void DrawWrapped(DrawContext& context, const glm::mat4& toPixels, const Box& box, glm::vec2 uvStart,
                     glm::vec2 uvPerUnit, Colour colour) const;
    void DrawFilled(DrawContext& context, const glm::mat4& toPixels, const Box& box, Colour colour) const;
    void DrawRadial(DrawContext& context, const glm::mat4& toPixels, const Box& box, Colour colour) const;
    /// Texture coordinates of a point of the sprite given as fractions of its size, y up.
    glm::vec2 SpriteUV(const DrawContext& context, glm::vec2 fraction) const;

    SpriteRef sprite_;
    SpriteRef overrideSprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float spriteScale_ = 1;
    glm::vec2 textureOffset_{0, 0};
    glm::vec2 textureScale_{1, 1};
    MaterialNumbers material_;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::ImageType, "Simple", "Sliced", "Tiled", "Filled");
TARTLET_ENUM(tartlet::FillMethod, "Horizontal", "Vertical", "Radial360");
TARTLET_ENUM(tartlet::FillOrigin, "Left", "Right", "Bottom", "Top");
