/*
 * Turns a list of points into one triangle mesh each time it is drawn. Draw first has
 * GatherWorldPoints fill the parallel scratch arrays world_ and along_, then places two vertices
 * per point, left and right of the line, joins them into quads, and lets AddCap append round ends
 * to the same vertex and index arrays. Width, colour and texture position all follow the distance
 * travelled along the line, not the point's index.
 */
#include "engine/world/LineRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/world/ColourChannels.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tartlet {
namespace {

// Points closer than this (world units) are one point.
constexpr float kSamePoint = 1e-5f;

glm::vec2 LeftOf(glm::vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Drawable>();
    schema.Field("points", &LineRenderer::points_);
    schema.Field("worldSpace", &LineRenderer::worldSpace_);
    schema.Field("width", &LineRenderer::width_);
    schema.Field("endWidth", &LineRenderer::endWidth_);
    schema.Field("colour", &LineRenderer::colour_);
    schema.Field("gradient", &LineRenderer::gradient_);
    schema.Field("loop", &LineRenderer::loop_);
    schema.Field("capSegments", &LineRenderer::capSegments_);
    schema.Field("sprite", &LineRenderer::sprite_);
}
TARTLET_COMPONENT(LineRenderer)

void LineRenderer::SetPoint(int index, const glm::vec3& point) {
    if (index < 0) return;
    // Writing past the end grows the list, and the points in between start at the origin:
    // SetPoint(3, p) on a list of one leaves points 1 and 2 at (0, 0, 0).
    if (static_cast<std::size_t>(index) >= points_.size()) points_.resize(static_cast<std::size_t>(index) + 1);
    points_[static_cast<std::size_t>(index)] = point;
}

void LineRenderer::GatherWorldPoints(float& length) {
    world_.clear();
    along_.clear();
    const glm::mat4 toWorld = worldSpace_ ? glm::mat4(1) : object().WorldMatrix();
    for (const glm::vec3& point : points_) {
        const glm::vec4 p = toWorld * glm::vec4(point, 1);
        const glm::vec2 q{p.x, p.y};
        // Compares with the last point kept, not the last one read, so a run of tiny steps still
        // adds a point once it has moved far enough. Draw normalises the difference of neighbours,
        // which would give NaN for two equal points.
        if (!world_.empty() && glm::distance(q, world_.back()) < kSamePoint) continue;
        along_.push_back(world_.empty() ? 0 : along_.back() + glm::distance(q, world_.back()));
        world_.push_back(q);
    }
    // A loop whose data repeats the first point at the end would have a closing edge of no length,
    // so the repeat goes from both arrays, which must stay the same size.
    if (loop_ && world_.size() > 2 && glm::distance(world_.front(), world_.back()) < kSamePoint) {
        world_.pop_back();
        along_.pop_back();
    }
    length = along_.empty() ? 0 : along_.back();
}

Vertex LineRenderer::MakeVertex(const glm::mat4& worldToPixels, glm::vec2 world, Colour colour, glm::vec2 uv) const {
    const glm::vec4 p = worldToPixels * glm::vec4(world, 0, 1);
    return {p.x, p.y, colour.r, colour.g, colour.b, colour.a, uv.x, uv.y};
}

void LineRenderer::AddCap(const glm::mat4& worldToPixels, glm::vec2 centre, glm::vec2 normal, glm::vec2 outward,
                          float halfWidth, Colour colour, glm::vec2 uv) {
    // A half disc from +normal round through `outward` to -normal.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back(MakeVertex(worldToPixels, centre, colour, uv));
    // Both ends of the arc are included: 4 segments give rim points at 0, 45, 90, 135 and 180
    // degrees, so 6 vertices with the centre, and 4 triangles. The caller must ensure capSegments_
    // is above 0, since it is the divisor.
    for (int k = 0; k <= capSegments_; ++k) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(capSegments_);
        const glm::vec2 rim = centre + halfWidth * (normal * std::cos(angle) + outward * std::sin(angle));
        vertices_.push_back(MakeVertex(worldToPixels, rim, colour, uv));
        if (k > 0) {
            const auto at = static_cast<std::uint32_t>(vertices_.size()) - 1;
            indices_.insert(indices_.end(), {first, at - 1, at});
        }
    }
}

void LineRenderer::Draw(DrawContext& context) {
    float length = 0;
    GatherWorldPoints(length);
    const std::size_t count = world_.size();
    if (count < 2) return;
    const bool closed = loop_ && count > 2;

    TextureId texture = kWhiteTexture;
    glm::vec2 uv0{0}, uv1{0};
    // Without a sprite both UV corners stay at 0, so every vertex samples the same spot of the
    // white texture and only the vertex colour shows.
    if (sprite_ && context.graphics.sprites) {
        texture = context.graphics.sprites->TextureOf(*sprite_.info);
        context.graphics.sprites->UVs(*sprite_.info, uv0, uv1);
    }
    const glm::mat4& worldToPixels = context.worldToPixels;
    vertices_.clear();
    indices_.clear();

    auto direction = [&](std::size_t from, std::size_t to) { return glm::normalize(world_[to] - world_[from]); };
    for (std::size_t i = 0; i < count; ++i) {
        const float s = length > 0 ? along_[i] / length : 0;
        // Uses endWidth(), not endWidth_, because a negative field stands for "same as width".
        // From 0.08 to 0.02, the point halfway along gets a width of 0.05, so 0.025 to each side.
        const float halfWidth = (width_ + (endWidth() - width_) * s) * 0.5f;
        const Colour colour = context.Tinted(colour_.Times(gradient_.At(s)));
        const bool hasPrevious = i > 0 || closed, hasNext = i + 1 < count || closed;
        const glm::vec2 before = hasPrevious ? LeftOf(direction(i > 0 ? i - 1 : count - 1, i)) : glm::vec2(0);
        const glm::vec2 after = hasNext ? LeftOf(direction(i, i + 1 < count ? i + 1 : 0)) : glm::vec2(0);
        glm::vec2 offset = before + after;
        if (hasPrevious && hasNext) {
            // The mitre: the mean normal, lengthened so the strip keeps its width, but not beyond the limit.
            const float mean = glm::length(offset);
            // On a full reversal the two normals cancel and have no mean, so the next segment's
            // normal serves instead.
            offset = mean > kSamePoint ? offset / mean : after;
            // For a right-angle turn the dot product is about 0.707, so the corner reaches 1.414
            // half widths. The limit of 2 takes hold once the turn is sharper than 120 degrees,
            // where the dot product falls below 0.5.
            offset /= std::max(glm::dot(offset, after), 1 / kMiterLimit);
        }
        offset *= halfWidth;
        const float u = uv0.x + (uv1.x - uv0.x) * s;
        vertices_.push_back(MakeVertex(worldToPixels, world_[i] + offset, colour, {u, uv0.y}));
        vertices_.push_back(MakeVertex(worldToPixels, world_[i] - offset, colour, {u, uv1.y}));
    }
    const auto strip = static_cast<std::uint32_t>(count);
    const std::uint32_t segments = closed ? strip : strip - 1;
    for (std::uint32_t i = 0; i < segments; ++i) {
        // Point i owns vertices 2i (left) and 2i + 1 (right). The remainder only matters for a
        // loop: with 4 points, the last segment joins vertices 6 and 7 back to 0 and 1.
        const std::uint32_t a = 2 * i, b = 2 * ((i + 1) % strip);
        indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
    if (!closed && capSegments_ > 0) {
        const glm::vec2 startDirection = direction(0, 1), endDirection = direction(count - 2, count - 1);
        const float endHalf = endWidth() * 0.5f;
        AddCap(worldToPixels, world_.front(), LeftOf(startDirection), -startDirection, width_ * 0.5f,
               context.Tinted(colour_.Times(gradient_.At(0))), {uv0.x, (uv0.y + uv1.y) / 2});
        // The normal is negated here so that this half disc turns the same way round as the one at
        // the start.
        AddCap(worldToPixels, world_.back(), -LeftOf(endDirection), endDirection, endHalf,
               context.Tinted(colour_.Times(gradient_.At(1))), {uv1.x, (uv0.y + uv1.y) / 2});
    }
    context.list.PushTriangles(texture, vertices_, indices_);
}

// Reaches only the tint's channels; any other name, such as "width", returns false.
bool LineRenderer::SetAnimated(std::string_view property, float value) {
    return ColourChannels::Set(colour_, property, value);
}

std::optional<float> LineRenderer::GetAnimated(std::string_view property) const {
    return ColourChannels::Get(colour_, property);
}

}  // namespace tartlet
