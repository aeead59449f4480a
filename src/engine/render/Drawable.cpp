#include "engine/render/Drawable.h"

#include "engine/data/Readers.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprites.h"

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
    // the edges stretch along one axis and the middle along both.
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    float left = sprite.borderLeft * borderScale, right = sprite.borderRight * borderScale;
    float top = sprite.borderTop * borderScale, bottom = sprite.borderBottom * borderScale;
    const float width = max.x - min.x, height = max.y - min.y;
    if (left + right > width && left + right > 0) {
        float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (top + bottom > height && top + bottom > 0) {
        float shrink = height / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {max.y, max.y - top, min.y + bottom, min.y};  // top to bottom
    const float us[4] = {0, static_cast<float>(sprite.borderLeft), w - sprite.borderRight, w};
    const float vs[4] = {0, static_cast<float>(sprite.borderTop), h - sprite.borderBottom, h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column] || ys[row] <= ys[row + 1]) continue;
            glm::vec2 uv0 = library->UV(sprite, {us[column], vs[row]});
            glm::vec2 uv1 = library->UV(sprite, {us[column + 1], vs[row + 1]});
            Quad(toPixels, {xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}, texture, uv0, uv1, colour);
        }
    }
}

}  // namespace tartlet
