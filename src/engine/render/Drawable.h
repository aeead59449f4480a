#pragma once
// Everything that draws is a Drawable: sprites in the world, images and texts on a canvas, lines,
// particles. Each frame the Graphics system walks the active objects, lets DrawScopes on the way
// (a canvas, a canvas group, a mask) change sorting, alpha and clipping for everything below them,
// sorts the drawables by sorting layer, then order, then hierarchy, and lets each add its geometry.
// The same order, front to back, is what UI pointer input hits.

#include "engine/core/Component.h"
#include "engine/render/Colour.h"
#include "engine/render/DrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace tartlet {

class Graphics;
struct SpriteInfo;

/// What a drawable gets to add its geometry.
struct DrawContext {
    DrawList& list;
    Graphics& graphics;
    glm::mat4 worldToPixels;  // the camera's view and projection, to window pixels
    float alpha = 1;          // from canvas groups above

    /// The drawable's own object-to-pixels matrix.
    glm::mat4 ToPixels(const Object& object) const { return worldToPixels * object.WorldMatrix(); }
    glm::vec2 Project(const glm::mat4& toPixels, glm::vec2 local) const {
        glm::vec4 p = toPixels * glm::vec4(local, 0, 1);
        return {p.x, p.y};
    }
    /// A textured quad of the local rectangle [min, max] (y up) with the given texture corners.
    void Quad(const glm::mat4& toPixels, glm::vec2 min, glm::vec2 max, TextureId texture, glm::vec2 uvTopLeft,
              glm::vec2 uvBottomRight, Colour colour);
    /// A sprite stretched over [min, max], or nine-sliced when it has borders (`borderScale` scales
    /// the borders from sprite pixels to local units).
    void Sprite(const glm::mat4& toPixels, const SpriteInfo& sprite, glm::vec2 min, glm::vec2 max, Colour colour,
                bool nineSlice = true, float borderScale = 1);
    Colour Tinted(Colour colour) const {
        colour.a = static_cast<std::uint8_t>(colour.a * alpha + 0.5f);
        return colour;
    }
};

class Drawable : public Component {
public:
    static void Describe(Schema<Drawable>& schema);

    /// Adds this frame's geometry.
    virtual void Draw(DrawContext& context) = 0;
    /// Whether a window point (pixels) hits this drawable, for UI input. None by default.
    virtual bool HitTest(const DrawContext& context, glm::vec2 pixel) const { return false; }

    const std::string& sortingLayer() const { return sortingLayer_; }
    void sortingLayer(std::string name) { sortingLayer_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }

protected:
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

/// A component that changes how everything below its object draws.
class DrawScope : public Component {
public:
    /// Sorting for every drawable below (a canvas); false to keep each drawable's own.
    virtual bool SortingFor(std::string& layer, int& order) const { return false; }
    /// Multiplies the alpha of everything below (a canvas group).
    virtual float AlphaFactor() const { return 1; }
    /// Narrows the clip of everything below (a mask); false for no clip.
    virtual bool ClipFor(const DrawContext& context, ClipRect& clip) const { return false; }
};

}  // namespace tartlet
