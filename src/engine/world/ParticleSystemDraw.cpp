// Drawing the particles: one quad each, oldest first, in one batch over the emitter's sprite.
#include "engine/render/Graphics.h"
#include "engine/world/ParticleSystem.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace tartlet {

// An empty system returns before it touches the draw list. Otherwise the texture, matrix axes and
// blend mode are worked out once for the batch, and each particle adds at most one quad.
void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    // Without a sprite library or a sprite these defaults stand, and particles are plain white
    // squares tinted by their colour.
    TextureId texture = kWhiteTexture;
    glm::vec2 uv0{0}, uv1{1};
    float aspect = 1;  // height over width
    if (SpriteLibrary* library = context.graphics.sprites; library && sprite_) {
        texture = library->TextureOf(*sprite_.info);
        library->UVs(*sprite_.info, uv0, uv1);
        // A sprite of 64 by 32 pixels gives 0.5, so particle.size is the width and the height
        // follows. The test keeps a zero width out of the division.
        if (sprite_.info->width > 0) aspect = static_cast<float>(sprite_.info->height) / sprite_.info->width;
    }
    const glm::mat4 toPixels =
        simulationSpace_ == SimulationSpace::World ? context.worldToPixels : context.ToPixels(object());
    // The projection is affine: a point's pixel is the origin's plus x and y along the two axes.
    const glm::vec2 axisX(toPixels[0]), axisY(toPixels[1]), origin(toPixels[3]);
    context.list.SetBlend(blend_);
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.lifetime;
        const float size = particle.size * sizeOverLifetime_.At(t);
        // Written as a negation so that a NaN size is skipped too, along with zero and negative
        // ones.
        if (!(size > 0)) continue;
        const Colour colour = context.Tinted(particle.colour.Times(colourOverLifetime_.At(t)));
        if (colour.a == 0) continue;
        const float radians = glm::radians(particle.rotation);
        const float c = std::cos(radians), s = std::sin(radians);
        // Half extents, turned by the rotation: size 2 at 0 degrees with aspect 0.5 gives right
        // (1, 0) and up (0, 0.5).
        const glm::vec2 right = glm::vec2(c, s) * (size * 0.5f);
        const glm::vec2 up = glm::vec2(-s, c) * (size * aspect * 0.5f);
        const glm::vec2 centre{particle.position.x, particle.position.y};
        auto vertex = [&](glm::vec2 local, float u, float v) {
            const glm::vec2 p = origin + axisX * local.x + axisY * local.y;
            return Vertex{p.x, p.y, colour.r, colour.g, colour.b, colour.a, u, v};
        };
        context.list.PushQuad(texture, vertex(centre - right + up, uv0.x, uv0.y),
                              vertex(centre + right + up, uv1.x, uv0.y), vertex(centre + right - up, uv1.x, uv1.y),
                              vertex(centre - right - up, uv0.x, uv1.y));
    }
    // SpriteRenderer::Draw sets no blend for its main sprite, so a mode left behind here would
    // carry over into it.
    context.list.SetBlend(BlendMode::Alpha);
}

}  // namespace tartlet
