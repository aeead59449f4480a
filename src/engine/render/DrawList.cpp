#include "engine/render/DrawList.h"

namespace tartlet {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clip_ = {};
    blend_ = BlendMode::Alpha;
}

DrawCommand& DrawList::CommandFor(TextureId texture) {
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clip_ ||
        commands_.back().blend != blend_) {
        commands_.push_back({texture, clip_, blend_, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    return commands_.back();
}

void DrawList::PushQuad(TextureId texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    DrawCommand& command = CommandFor(texture);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    command.indexCount += 6;
}

void DrawList::PushTriangles(TextureId texture, std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices) {
    DrawCommand& command = CommandFor(texture);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) indices_.push_back(base + index);
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

}  // namespace tartlet
