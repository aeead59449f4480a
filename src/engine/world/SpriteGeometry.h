#pragma once
// The triangles of a sprite drawn over a rectangle: stretched whole, nine-sliced, or tiled with a
// texture offset and scale (a scrolling texture), then cut by a horizontal, vertical or radial
// fill. A drawable first builds its pieces (textured rectangles in its local space, y up) and then
// emits them through its object-to-pixels matrix; the fill works on the pieces, so a sliced frame
// fills as well as a plain picture. SpriteRenderer uses it; so may any other drawable of sprites.
//
// Radial fills sweep angles of the rectangle taken as a square (like a clock face stretched with
// it), so a quarter is always one quadrant and an eighth ends in a corner.

#include "engine/data/Readers.h"
#include "engine/render/Colour.h"
#include "engine/render/DrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace tartlet {

class SpriteLibrary;
struct SpriteInfo;

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class FillMethod { None, Horizontal, Vertical, Radial };
/// Where a fill starts: horizontal fills use Left or Right (anything else is Left), vertical
/// ones Bottom or Top (anything else is Bottom), radial ones any side's middle.
enum class FillOrigin { Bottom, Right, Top, Left };

struct SpriteFill {
    FillMethod method = FillMethod::None;
    float amount = 1;  // 0..1
    FillOrigin origin = FillOrigin::Bottom;
    bool clockwise = true;  // radial only
};

/// A textured rectangle: local corners, and texture coordinates at its top-left (min.x, max.y)
/// and bottom-right (max.x, min.y) corners.
struct SpritePiece {
    glm::vec2 min{0}, max{0};
    glm::vec2 uvTopLeft{0}, uvBottomRight{0};
};

namespace SpriteGeometry {

/// Tiled pieces never number more than this; a tinier tile grows until they fit.
constexpr int kMaxTiles = 4096;

/// The whole sprite stretched over [min, max].
void Simple(const SpriteLibrary& library, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max,
            std::vector<SpritePiece>& out);
/// Nine slices; `borderScale` turns sprite pixels into local units. Corners shrink together when
/// the rectangle is smaller than the borders. A sprite without borders stretches whole.
void Sliced(const SpriteLibrary& library, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max, float borderScale,
            std::vector<SpritePiece>& out);
/// The sprite repeated at `tile` size (local units) over [min, max]; the texture coordinate at
/// `min` is `offset` tiles (so a growing offset scrolls the picture left and down). Edge tiles are cut.
void Tiled(const SpriteLibrary& library, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max, glm::vec2 tile,
           glm::vec2 offset, std::vector<SpritePiece>& out);

/// Emits the pieces, cut by `fill` over the rectangle [min, max], as triangles of `texture`.
void Emit(DrawList& list, const glm::mat4& toPixels, TextureId texture, std::span<const SpritePiece> pieces,
          const SpriteFill& fill, glm::vec2 min, glm::vec2 max, Colour colour);

}  // namespace SpriteGeometry
}  // namespace tartlet

TARTLET_ENUM(tartlet::SpriteDrawMode, "Simple", "Sliced", "Tiled");
TARTLET_ENUM(tartlet::FillMethod, "None", "Horizontal", "Vertical", "Radial");
TARTLET_ENUM(tartlet::FillOrigin, "Bottom", "Right", "Top", "Left");
