/*
 * Builds textured rectangles for a sprite and turns them into triangles in pixel space. Simple,
 * Sliced and Tiled append pieces to the caller's vector without clearing it; Emit then cuts those
 * pieces by the fill and pushes them to the draw list. Straight fills crop each piece to a smaller
 * rectangle, while radial fills clip it against wedges around the centre. Both ways end in
 * EmitPolygon, which applies the matrix, so the cutting happens in local space with y up.
 */
#include "engine/world/SpriteGeometry.h"

#include "engine/render/Atlas.h"
#include "engine/render/Sprites.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace tartlet::SpriteGeometry {
namespace {

/// A radial sweep is cut into wedges of at most this many degrees, each the meeting of two
/// half-planes, so clipping a rectangle against one stays convex.
constexpr float kMaxWedgeDegrees = 90;
// A convex quad clipped by two half-planes has at most six corners.
constexpr int kMaxCorners = 8;

// Position and texture coordinate travel together, so a clip that makes a new corner interpolates
// both by the same fraction.
struct Corner {
    glm::vec2 position{0};
    glm::vec2 uv{0};
};

// Maps a local point linearly into the piece's texture rectangle. Vertical distance is measured
// down from max.y, since y points up while uvTopLeft belongs to the top edge. In a piece from (0,
// 0) to (2, 2), the point (1, 2) gives fractions (0.5, 0). A side of zero length gives 0 instead
// of a division by zero.
glm::vec2 UvAt(const SpritePiece& piece, glm::vec2 point) {
    const glm::vec2 size = piece.max - piece.min;
    const float fx = size.x != 0 ? (point.x - piece.min.x) / size.x : 0;
    const float fy = size.y != 0 ? (piece.max.y - point.y) / size.y : 0;
    return piece.uvTopLeft + (piece.uvBottomRight - piece.uvTopLeft) * glm::vec2(fx, fy);
}

// Draws a convex polygon as a fan around its first corner. The count must not exceed kMaxCorners,
// the size of the fixed arrays; fewer than three corners enclose no area and draw nothing.
void EmitPolygon(DrawList& list, const glm::mat4& toPixels, TextureId texture, const Corner* corners, int count,
                 Colour colour) {
    if (count < 3) return;
    std::array<Vertex, kMaxCorners> vertices;
    // A fan of n corners has n - 2 triangles, so eight corners need 18 indices.
    std::array<std::uint32_t, (kMaxCorners - 2) * 3> indices;
    for (int i = 0; i < count; ++i) {
        const glm::vec4 p = toPixels * glm::vec4(corners[i].position, 0, 1);
        vertices[i] = {p.x, p.y, colour.r, colour.g, colour.b, colour.a, corners[i].uv.x, corners[i].uv.y};
    }
    int indexCount = 0;
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (int i = 1; i + 1 < count; ++i) {
        indices[indexCount++] = 0;
        indices[indexCount++] = static_cast<std::uint32_t>(i);
        indices[indexCount++] = static_cast<std::uint32_t>(i + 1);
    }
    list.PushTriangles(texture, std::span(vertices.data(), count), std::span(indices.data(), indexCount));
}

// Draws the overlap of the piece and the given rectangle. Texture coordinates are recomputed at
// the new corners, so the picture is cropped, not squeezed.
void EmitRect(DrawList& list, const glm::mat4& toPixels, TextureId texture, const SpritePiece& piece, glm::vec2 min,
              glm::vec2 max, Colour colour) {
    min = glm::max(min, piece.min);
    max = glm::min(max, piece.max);
    // Catches pieces wholly outside the kept rectangle as well as those that merely touch it.
    if (max.x <= min.x || max.y <= min.y) return;
    const Corner corners[4] = {{{min.x, max.y}, UvAt(piece, {min.x, max.y})},
                               {{max.x, max.y}, UvAt(piece, {max.x, max.y})},
                               {{max.x, min.y}, UvAt(piece, {max.x, min.y})},
                               {{min.x, min.y}, UvAt(piece, {min.x, min.y})}};
    EmitPolygon(list, toPixels, texture, corners, 4, colour);
}

/// Keeps the part of a convex polygon where dot(p - origin, normal) >= 0.
int ClipHalfPlane(const Corner* in, int count, Corner* out, glm::vec2 origin, glm::vec2 normal) {
    // Walks the edges in order and writes to a second array, which must not be the input, since an
    // edge can add two corners while later input is still unread. Convex input gains at most one
    // corner per cut.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % count];
        const float da = glm::dot(a.position - origin, normal);
        const float db = glm::dot(b.position - origin, normal);
        if (da >= 0) out[kept++] = a;
        // One end is inside and the other outside, so da - db cannot be zero. Distances of 1 and
        // -3 put the crossing a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) {
            const float t = da / (da - db);
            out[kept++] = {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return kept;
}

/// A cut through a corner leaves the corner twice; one is enough. Returns the new count.
int DropRepeats(Corner* corners, int count) {
    constexpr float kSamePoint = 1e-5f;  // local units
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // The first corner is compared with the last one, because the polygon is a closed ring;
        // after that, with the last corner kept. Writing in place works because kept never runs
        // ahead of i.
        const glm::vec2 previous = kept > 0 ? corners[kept - 1].position : corners[count - 1].position;
        // The second condition keeps the final corner when all the others were dropped, so a
        // polygon shrunk to a point ends as one corner, which EmitPolygon ignores.
        if (glm::distance(corners[i].position, previous) < kSamePoint && (kept > 0 || i < count - 1)) continue;
        corners[kept++] = corners[i];
    }
    return kept;
}

// Degrees run counter-clockwise from the positive x axis, with y up.
float OriginDegrees(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Bottom: return -90;
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    }
    return -90;
}

// Covers the swept angle with wedges and clips each piece against the two edges of each wedge. The
// wedges meet edge to edge, so the parts of a piece add up to its filled area.
void EmitRadial(DrawList& list, const glm::mat4& toPixels, TextureId texture, std::span<const SpritePiece> pieces,
                const SpriteFill& fill, float amount, glm::vec2 min, glm::vec2 max, Colour colour) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // Angles of the rectangle taken as a square: a direction is stretched with the rectangle.
    auto direction = [&](float degrees) {
        const float radians = glm::radians(degrees);
        // With half extents (2, 1), 45 degrees gives about (1.41, 0.71), which points straight at
        // the rectangle's corner.
        return glm::vec2(std::cos(radians) * half.x, std::sin(radians) * half.y);
    };
    const float sweep = amount * 360;
    const float start = OriginDegrees(fill.origin);
    // Clockwise means falling angles, so the sweep lies below the start. A quarter clockwise from
    // Bottom runs from -180 to -90, the lower left quadrant.
    const float low = fill.clockwise ? start - sweep : start;
    const float high = fill.clockwise ? start : start + sweep;
    // An amount of 0.3 sweeps 108 degrees, cut into wedges of 90 and 18. The small tolerance
    // avoids a sliver wedge when rounding leaves from just short of high.
    for (float from = low; from < high - 1e-4f; from += kMaxWedgeDegrees) {
        const float to = std::min(from + kMaxWedgeDegrees, high);
        const glm::vec2 a = direction(from), b = direction(to);
        const glm::vec2 afterA{-a.y, a.x};   // counter-clockwise of a
        const glm::vec2 beforeB{b.y, -b.x};  // clockwise of b
        for (const SpritePiece& piece : pieces) {
            Corner quad[4] = {{{piece.min.x, piece.max.y}, piece.uvTopLeft},
                              {{piece.max.x, piece.max.y}, {piece.uvBottomRight.x, piece.uvTopLeft.y}},
                              {{piece.max.x, piece.min.y}, piece.uvBottomRight},
                              {{piece.min.x, piece.min.y}, {piece.uvTopLeft.x, piece.uvBottomRight.y}}};
            Corner once[kMaxCorners], twice[kMaxCorners];
            const int first = ClipHalfPlane(quad, 4, once, centre, afterA);
            const int second = ClipHalfPlane(once, first, twice, centre, beforeB);
            // DropRepeats compacts the array in place; as an argument it finishes before
            // EmitPolygon reads the corners.
            EmitPolygon(list, toPixels, texture, twice, DropRepeats(twice, second), colour);
        }
    }
}

}  // namespace

void Simple(const SpriteLibrary& library, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max,
            std::vector<SpritePiece>& out) {
    SpritePiece piece{min, max, {}, {}};
    library.UVs(sprite, piece.uvTopLeft, piece.uvBottomRight);
    out.push_back(piece);
}

void Sliced(const SpriteLibrary& library, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max, float borderScale,
            std::vector<SpritePiece>& out) {
    if (!sprite.IsNineSlice()) {
        Simple(library, sprite, min, max, out);
        return;
    }
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    float left = sprite.borderLeft * borderScale, right = sprite.borderRight * borderScale;
    float top = sprite.borderTop * borderScale, bottom = sprite.borderBottom * borderScale;
    const float width = max.x - min.x, height = max.y - min.y;
    // Borders of 3 and 1 in a width of 2 are halved to 1.5 and 0.5, leaving no middle. A negative
    // width counts as 0, and the second test guards the division.
    if (left + right > width && left + right > 0) {
        const float shrink = std::max(width, 0.0f) / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (top + bottom > height && top + bottom > 0) {
        const float shrink = std::max(height, 0.0f) / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    const float xs[4] = {min.x, min.x + left, max.x - right, max.x};
    const float ys[4] = {max.y, max.y - top, min.y + bottom, min.y};  // top to bottom
    // Texture cuts stay at the unscaled borders in sprite pixels, so a shrunken border shows its
    // whole picture, only smaller.
    const float us[4] = {0, static_cast<float>(sprite.borderLeft), w - sprite.borderRight, w};
    const float vs[4] = {0, static_cast<float>(sprite.borderTop), h - sprite.borderBottom, h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A missing border or a middle squeezed away gives a slice without area, which is left
            // out.
            if (xs[column + 1] <= xs[column] || ys[row] <= ys[row + 1]) continue;
            out.push_back({{xs[column], ys[row + 1]},
                           {xs[column + 1], ys[row]},
                           library.UV(sprite, {us[column], vs[row]}),
                           library.UV(sprite, {us[column + 1], vs[row + 1]})});
        }
    }
}

void Tiled(const SpriteLibrary& library, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max, glm::vec2 tile,
           glm::vec2 offset, std::vector<SpritePiece>& out) {
    const glm::vec2 size = max - min;
    // The negated tests also reject a NaN tile size, which would otherwise reach the divisions and
    // loops below.
    if (size.x <= 0 || size.y <= 0 || !(tile.x > 0) || !(tile.y > 0)) return;
    // A tile too small for the cap grows, keeping its shape.
    const float tiles = (size.x / tile.x + 1) * (size.y / tile.y + 1);
    if (tiles > kMaxTiles) tile *= std::sqrt(tiles / kMaxTiles);
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    // Tiles repeat, so only the offset's fraction matters; a large offset would lose the precision
    // that the loops below need to move on.
    offset -= glm::floor(offset);
    // u runs right and t up, in tiles; the texture's v runs down inside each tile.
    const float u0 = offset.x, u1 = offset.x + size.x / tile.x;
    const float t0 = offset.y, t1 = offset.y + size.y / tile.y;
    // Each pass covers one row up to the next tile edge or the end of the rectangle. An offset of
    // 0.25 over two tiles gives the spans 0.25 to 1, 1 to 2, and 2 to 2.25.
    for (float t = t0; t < t1;) {
        const float tileT = std::floor(t);
        const float tEnd = std::min(tileT + 1, t1);
        const float yMin = min.y + (t - t0) * tile.y, yMax = min.y + (tEnd - t0) * tile.y;
        // A row from t = 0.25 to 1 shows v from 0 at its top to 0.75 at its bottom, so the lowest
        // quarter of the picture is cut.
        const float vTop = 1 - (tEnd - tileT), vBottom = 1 - (t - tileT);
        for (float u = u0; u < u1;) {
            const float tileU = std::floor(u);
            const float uEnd = std::min(tileU + 1, u1);
            const float xMin = min.x + (u - u0) * tile.x, xMax = min.x + (uEnd - u0) * tile.x;
            out.push_back({{xMin, yMin},
                           {xMax, yMax},
                           library.UV(sprite, {(u - tileU) * w, vTop * h}),
                           library.UV(sprite, {(uEnd - tileU) * w, vBottom * h})});
            // The next piece starts exactly where this one ended, so neighbours share an edge.
            u = uEnd;
        }
        t = tEnd;
    }
}

void Emit(DrawList& list, const glm::mat4& toPixels, TextureId texture, std::span<const SpritePiece> pieces,
          const SpriteFill& fill, glm::vec2 min, glm::vec2 max, Colour colour) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // Without a fill method the amount is ignored; with one, an amount of 0 draws nothing.
    if (fill.method != FillMethod::None && amount <= 0) return;
    if (fill.method == FillMethod::None || amount >= 1) {
        // Each piece is passed its own bounds, so EmitRect cuts nothing off.
        for (const SpritePiece& piece : pieces) EmitRect(list, toPixels, texture, piece, piece.min, piece.max, colour);
        return;
    }
    glm::vec2 keepMin = min, keepMax = max;
    switch (fill.method) {
    case FillMethod::Horizontal:
        if (fill.origin == FillOrigin::Right) {
            // From 0 to 4 with an amount of 0.25, a fill from the right keeps 3 to 4, and one from
            // the left keeps 0 to 1.
            keepMin.x = max.x - (max.x - min.x) * amount;
        } else {
            keepMax.x = min.x + (max.x - min.x) * amount;
        }
        break;
    case FillMethod::Vertical:
        if (fill.origin == FillOrigin::Top) {
            keepMin.y = max.y - (max.y - min.y) * amount;
        } else {
            keepMax.y = min.y + (max.y - min.y) * amount;
        }
        break;
    // The radial cut depends on angles and has drawn its pieces by now, so it must not reach the
    // rectangle crop below.
    case FillMethod::Radial: EmitRadial(list, toPixels, texture, pieces, fill, amount, min, max, colour); return;
    case FillMethod::None: break;
    }
    for (const SpritePiece& piece : pieces) EmitRect(list, toPixels, texture, piece, keepMin, keepMax, colour);
}

}  // namespace tartlet::SpriteGeometry
