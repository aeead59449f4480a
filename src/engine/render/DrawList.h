#pragma once
// One frame's drawing, in window pixels: triangles over textures, grouped into commands that the
// renderer submits one by one. The scene fills it in drawing order (sorting layer, order, hierarchy);
// consecutive geometry with the same texture, clip and blend mode merges into one command, so a
// screen drawn from a few atlases costs a few draw calls. Batch then joins a later command to an
// earlier one of the same state when nothing drawn between them overlaps it, as a board of pieces
// that each carry a label would otherwise cost two calls a cell. Building the list touches no GPU
// state, so the bot and the tests build it without a window.

#include <cstdint>
#include <span>
#include <vector>

namespace tartlet {

/// A texture known to the renderer. 0 is a 1x1 white texture, for untextured shapes.
using TextureId = std::uint32_t;
constexpr TextureId kWhiteTexture = 0;

/// The layout of SDL_Vertex, so the renderer passes the array straight through.
struct Vertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

/// A rectangle in window pixels outside which nothing of a command is drawn.
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool enabled = false;
    bool operator==(const ClipRect&) const = default;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

struct DrawCommand {
    TextureId texture = kWhiteTexture;
    ClipRect clip;
    BlendMode blend = BlendMode::Alpha;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class DrawList {
public:
    void Clear();

    /// State for the geometry pushed after it.
    void SetClip(const ClipRect& clip) { clip_ = clip; }
    const ClipRect& Clip() const { return clip_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    /// Four corners in order top-left, top-right, bottom-right, bottom-left.
    void PushQuad(TextureId texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Any triangles; indices are relative to the first of `vertices`.
    void PushTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    /// Joins each command to the latest earlier one of the same texture, clip and blend mode when
    /// no geometry drawn between the two overlaps it; what overlaps keeps its order. Call once,
    /// after the frame is filled.
    void Batch();

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    int DrawCallCount() const { return static_cast<int>(commands_.size()); }

private:
    /// The window-pixel box around a command's geometry.
    struct Bounds {
        float left = 0, top = 0, right = -1, bottom = -1;
        bool Overlaps(const Bounds& other) const {
            return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
        }
    };

    DrawCommand& CommandFor(TextureId texture);
    void Grow(std::span<const Vertex> vertices);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<Bounds> bounds_;  // one a command
    ClipRect clip_;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace tartlet
