#pragma once
// A line through points, drawn as a strip of triangles: mitred corners (limited, so a sharp turn
// does not spike), a width and a colour that run from the first point to the last, optional round
// ends, and optionally closed into a loop. Points are in the object's space, or in the world with
// `worldSpace`; the width is in world units either way. A sprite, when given, stretches along the
// whole line; otherwise the line is flat colour.
//
//   - {name: Path, LineRenderer: {points: [[0, 0], [1, 0.5], [2, 0]], width: 0.08, endWidth: 0.02,
//      gradient: ["#ffffff", "#ffd34d00"], capSegments: 4, sortingLayer: Effects}}
//
// `colour` tints the whole line (the gradient, white by default, runs along it).
// Animatable: "color.r", "color.g", "color.b", "color.a" and "alpha" of that tint.

#include "engine/anim/Animatable.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprites.h"
#include "engine/world/Ramp.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace tartlet {

class LineRenderer : public Drawable, public Animatable {
public:
    /// How far a corner's mitre may reach, in half widths, before it is cut short.
    static constexpr float kMiterLimit = 2;

    static void Describe(Schema<LineRenderer>& schema);

    const std::vector<glm::vec3>& points() const { return points_; }
    void points(std::vector<glm::vec3> value) { points_ = std::move(value); }
    void SetPoint(int index, const glm::vec3& point);
    bool worldSpace() const { return worldSpace_; }
    void worldSpace(bool value) { worldSpace_ = value; }
    float width() const { return width_; }
    /// Sets both ends' width.
    void width(float value) { width_ = value, endWidth_ = -1; }
    float endWidth() const { return endWidth_ < 0 ? width_ : endWidth_; }
    void endWidth(float value) { endWidth_ = value; }
    Colour colour() const { return colour_; }
    void colour(Colour value) { colour_ = value; }
    const ColourRamp& gradient() const { return gradient_; }
    void gradient(ColourRamp value) { gradient_ = std::move(value); }
    bool loop() const { return loop_; }
    void loop(bool value) { loop_ = value; }

    void Draw(DrawContext& context) override;

    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    /// The points in the world, without repeats; the polyline's length in `length`.
    void GatherWorldPoints(float& length);
    void AddCap(const glm::mat4& worldToPixels, glm::vec2 centre, glm::vec2 normal, glm::vec2 outward, float halfWidth,
                Colour colour, glm::vec2 uv);
    Vertex MakeVertex(const glm::mat4& worldToPixels, glm::vec2 world, Colour colour, glm::vec2 uv) const;

    std::vector<glm::vec3> points_;
    bool worldSpace_ = false;
    float width_ = 0.1f;
    float endWidth_ = -1;  // below 0: the same as width
    Colour colour_;
    ColourRamp gradient_;
    bool loop_ = false;
    int capSegments_ = 0;
    SpriteRef sprite_;
    // Scratch, kept so that drawing does not allocate.
    std::vector<glm::vec2> world_;
    std::vector<float> along_;  // distance from the first point
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace tartlet
