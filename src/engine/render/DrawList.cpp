/*
 * Collects a frame's triangles into shared vertex and index arrays, with commands that each cover
 * a run of indices. Both push methods get their command from CommandFor, append geometry, and
 * widen that command's box through Grow. Batch then uses the boxes to reorder and join commands
 * without changing what covers what. The commands and bounds arrays run in parallel, so an entry
 * added to one needs its partner in the other.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace tartlet {
namespace {

// How many batches back a command may join: far enough for a board's pieces and their labels,
// near enough that a frame of many states stays cheap to batch.
constexpr std::size_t kBatchLookBack = 16;

bool SameState(const DrawCommand& a, const DrawCommand& b) {
    return a.texture == b.texture && a.clip == b.clip && a.blend == b.blend;
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    bounds_.clear();
    clip_ = {};
    blend_ = BlendMode::Alpha;
}

DrawCommand& DrawList::CommandFor(TextureId texture) {
    // Only the last command can be extended, since its index run ends where new indices are
    // appended.
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clip_ ||
        commands_.back().blend != blend_) {
        commands_.push_back({texture, clip_, blend_, static_cast<std::uint32_t>(indices_.size()), 0});
        bounds_.emplace_back();
    }
    return commands_.back();
}

void DrawList::Grow(std::span<const Vertex> vertices) {
    Bounds& box = bounds_.back();
    for (const Vertex& vertex : vertices) {
        // A new box has right below left, which marks it as empty; the first vertex replaces it,
        // so the default zeros never count as a corner.
        if (box.right < box.left) {
            box = {vertex.x, vertex.y, vertex.x, vertex.y};
            continue;
        }
        box.left = std::min(box.left, vertex.x);
        box.top = std::min(box.top, vertex.y);
        box.right = std::max(box.right, vertex.x);
        box.bottom = std::max(box.bottom, vertex.y);
    }
}

void DrawList::PushQuad(TextureId texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // This reference stays valid below because only the vertex and index arrays grow after it is
    // taken.
    DrawCommand& command = CommandFor(texture);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c, d});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    command.indexCount += 6;
    Grow(std::span(vertices_).last(4));
}

void DrawList::PushTriangles(TextureId texture, std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices) {
    DrawCommand& command = CommandFor(texture);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) indices_.push_back(base + index);
    command.indexCount += static_cast<std::uint32_t>(indices.size());
    Grow(vertices);
}

void DrawList::Batch() {
    // Each batch lists the commands it draws, in their order; a command joins the latest batch of
    // its state unless a command of a batch after that one overlaps it.
    std::vector<std::vector<std::size_t>> batches;
    for (std::size_t command = 0; command < commands_.size(); ++command) {
        if (commands_[command].indexCount == 0) continue;
        std::vector<std::size_t>* join = nullptr;
        // With 20 batches, oldest is 4, so the search runs from batch 19 down to 4.
        const std::size_t oldest = batches.size() > kBatchLookBack ? batches.size() - kBatchLookBack : 0;
        for (std::size_t at = batches.size(); at-- > oldest;) {
            std::vector<std::size_t>& batch = batches[at];
            // State is tested before overlap: a command may overlap its own batch, as it is
            // appended there and still draws after it.
            if (SameState(commands_[batch.front()], commands_[command])) {
                join = &batch;
                break;
            }
            // Joining a batch further back would draw this command before the current batch, so an
            // overlap ends the search. For piece, label, piece, label in separate cells, the
            // second piece passes the first label and joins batch 0, the second label joins batch
            // 1, and four commands become two.
            const bool covered = std::any_of(batch.begin(), batch.end(), [&](std::size_t drawn) {
                return bounds_[drawn].Overlaps(bounds_[command]);
            });
            if (covered) break;
        }
        if (join) {
            join->push_back(command);
        } else {
            batches.push_back({command});
        }
    }
    // Equal counts also mean that no empty command was skipped.
    if (batches.size() == commands_.size()) return;  // nothing joined: the list stays as it is

    std::vector<std::uint32_t> indices;
    indices.reserve(indices_.size());
    std::vector<DrawCommand> commands;
    std::vector<Bounds> bounds;
    for (const std::vector<std::size_t>& batch : batches) {
        DrawCommand joined = commands_[batch.front()];
        joined.firstIndex = static_cast<std::uint32_t>(indices.size());
        joined.indexCount = 0;
        Bounds box = bounds_[batch.front()];
        for (std::size_t command : batch) {
            const DrawCommand& part = commands_[command];
            // Indices are copied unchanged, since the vertices stay where they are; only the order
            // of the index runs differs.
            indices.insert(indices.end(), indices_.begin() + part.firstIndex,
                           indices_.begin() + part.firstIndex + part.indexCount);
            joined.indexCount += part.indexCount;
            const Bounds& more = bounds_[command];
            box = {std::min(box.left, more.left), std::min(box.top, more.top), std::max(box.right, more.right),
                   std::max(box.bottom, more.bottom)};
        }
        commands.push_back(joined);
        bounds.push_back(box);
    }
    indices_ = std::move(indices);
    commands_ = std::move(commands);
    bounds_ = std::move(bounds);
}

}  // namespace tartlet
