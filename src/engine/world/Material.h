#pragma once
// The look parameters of a drawable that code may change every frame: named numbers, and named
// textures with an offset and a scale (how many times the picture repeats over the drawable).
// Our drawing has no shaders, so a material means what its layers say: each layer is a sprite
// drawn over the drawable's rectangle, tiled by its texture's offset and scale, with its alpha
// taken from one of the numbers. The drawable's own picture is the texture "main", so scrolling
// its offset scrolls the picture. Scene data sets the starting values:
//
//   material:
//     numbers: {glowing: 0.5}
//     textures: {main: {offset: [0, 0], scale: [2, 1]}, sparkle: {scale: 3}}
//     layers: [{sprite: kit/star, texture: sparkle, alpha: glowing, blend: Additive}]
//
// Names keep the order they were first set in.

#include "engine/data/Readers.h"
#include "engine/render/Colour.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "engine/world/BlendModeNames.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tartlet {

struct TextureTransform {
    glm::vec2 offset{0};
    glm::vec2 scale{1};
    bool operator==(const TextureTransform&) const = default;
};

/// One picture drawn over the drawable.
struct MaterialLayer {
    SpriteRef sprite;
    std::string texture;  // its offset and scale; empty for none
    std::string alpha;    // the number that multiplies its alpha; empty for 1
    Colour colour;
    BlendMode blend = BlendMode::Alpha;

    static void Describe(Schema<MaterialLayer>& schema);
};

class Material {
public:
    static constexpr std::string_view kMainTexture = "main";

    std::optional<float> Number(std::string_view name) const;
    float NumberOr(std::string_view name, float fallback) const { return Number(name).value_or(fallback); }
    void Number(std::string_view name, float value);

    /// Offset 0 and scale 1 for a texture never set.
    TextureTransform Texture(std::string_view name) const;
    void Texture(std::string_view name, const TextureTransform& value);
    void TextureOffset(std::string_view name, glm::vec2 offset);
    void TextureScale(std::string_view name, glm::vec2 scale);

    std::vector<MaterialLayer>& layers() { return layers_; }
    const std::vector<MaterialLayer>& layers() const { return layers_; }
    const std::vector<std::pair<std::string, float>>& numbers() const { return numbers_; }

private:
    friend struct DataReader<Material>;

    std::vector<std::pair<std::string, float>> numbers_;
    std::vector<std::pair<std::string, TextureTransform>> textures_;
    std::vector<MaterialLayer> layers_;
};

template <>
struct DataReader<TextureTransform> {
    static void Read(const DataNode& node, TextureTransform& out, LoadContext& context);
};
template <>
struct DataReader<Material> {
    static void Read(const DataNode& node, Material& out, LoadContext& context);
};

}  // namespace tartlet
