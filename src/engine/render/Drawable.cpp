#include "engine/render/Drawable.h"

#include "engine/data/Readers.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprites.h"
#include "engine/world/SpriteGeometry.h"

#include <vector>

namespace tartlet {

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("sortingLayer", &Drawable::sortingLayer_);
    schema.Field("sortingOrder", &Drawable::sortingOrder_);
}

void DrawContext::Quad(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, TextureId texture, glm::vec2 uvTopLeft,
                       glm::vec2 uvBottomRight, Colour colour) {
    colour = Tinted(colour);
    auto vertex = [&](glm::vec2 local, glm::vec2 uv) {
        glm::vec2 p = Project(toPixels, local);
        return Vertex{p.x, p.y, colour.r, colour.g, colour.b, colour.a, uv.x, uv.y};
    };
    // Local y points up; texture v points down.
    list.PushQuad(texture, vertex({min.x, max.y}, uvTopLeft), vertex({max.x, max.y}, {uvBottomRight.x, uvTopLeft.y}),
                  vertex({max.x, min.y}, uvBottomRight), vertex({min.x, min.y}, {uvTopLeft.x, uvBottomRight.y}));
}

void DrawContext::Sprite(const glm::mat4& toPixels, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max,
                         Colour colour, bool nineSlice, float borderScale) {
    SpriteLibrary* library = graphics.sprites;
    if (!library) return;
    const TextureId texture = library->TextureOf(sprite);
    if (!nineSlice || !sprite.IsNineSlice()) {
        glm::vec2 uv0, uv1;
        library->UVs(sprite, uv0, uv1);
        Quad(toPixels, min, max, texture, uv0, uv1, colour);
        return;
    }
    // Nine slices: the corners keep their size (shrunk together when the rect is too small),
    // the edges stretch along one axis and the middle along both. The pieces go to a buffer kept
    // across calls, since widgets draw this every frame.
    static thread_local std::vector<SpritePiece> pieces;
    pieces.clear();
    SpriteGeometry::Sliced(*library, sprite, min, max, borderScale, pieces);
    for (const SpritePiece& piece : pieces)
        Quad(toPixels, piece.min, piece.max, texture, piece.uvTopLeft, piece.uvBottomRight, colour);
}

}  // namespace tartlet
