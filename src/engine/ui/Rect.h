#pragma once
// The rect transform of a UI object: a rectangle placed inside its parent's rectangle by anchors.
// `anchorMin` and `anchorMax` are fractions of the parent's rectangle (equal: the rectangle hangs
// at one point; apart: it stretches with the parent), `sizeDelta` is what the rectangle adds to
// the distance between its anchors, `pivot` is the point of the rectangle (fractions of its size,
// from the bottom left) that sits at `anchoredPosition` from the anchors' reference point, and
// around which it scales and turns. Units are canvas units (1080 x 1920 on the reference screen),
// y up, like the rest of the world.
//
// The object's transform stays the truth for drawing: the UI system writes the local position
// from the anchors once the layouts have run (see UiSystem). Anything that moves the object's
// transform instead (a tween, an animation clip, `at:` in data) moves the anchored position by
// the same amount, so both ways of placing a UI object work. Sizes are computed on demand from
// the parents, so code may read a rectangle right after changing a size.

#include "engine/core/Component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace tartlet {

/// A rectangle in an object's local units: its bottom-left corner and its size.
struct Box {
    glm::vec2 min{0};
    glm::vec2 size{0};

    glm::vec2 max() const { return min + size; }
    glm::vec2 centre() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};

class Rect : public Component {
public:
    static void Describe(Schema<Rect>& schema);

    /// The object's Rect, added when it has none.
    static Rect& Of(Object& object);

    glm::vec2 anchorMin() const { return anchorMin_; }
    void anchorMin(glm::vec2 value) { anchorMin_ = value; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void anchorMax(glm::vec2 value) { anchorMax_ = value; }
    glm::vec2 pivot() const { return pivot_; }
    void pivot(glm::vec2 value) { pivot_ = value; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(glm::vec2 value) { sizeDelta_ = value; }
    /// Reading takes in any move of the transform since the rectangle last placed it.
    glm::vec2 anchoredPosition();
    /// Moves the object at once.
    void anchoredPosition(glm::vec2 value);

    /// The rectangle around the pivot, in the object's local units.
    Box rect() const;
    /// The rectangle in a parent rectangle the caller already has; rect() finds it up the tree.
    Box RectIn(const Box& parent) const;
    glm::vec2 size() const { return rect().size; }
    /// Sets the size on one axis (0: x, 1: y) whatever the anchors.
    void SetSize(int axis, float size);
    /// Hangs the rectangle on one axis at `inset` from the parent's left (axis 0) or top (axis 1)
    /// edge, `size` long: what layouts do to their children.
    void SetInsetAndSize(int axis, float inset, float size);
    /// Stretches over the whole parent.
    void Stretch();

    /// The parent's rectangle in the parent's units; empty at the parent's origin without a Rect.
    Box parentRect() const;

    /// Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    /// A window point (pixels) to this rectangle's local units through the main camera; false when
    /// the object is scaled to nothing.
    bool ScreenToLocal(glm::vec2 pixel, glm::vec2& local) const;
    /// The rectangle's bounds in window pixels: x, y of the top-left corner, and the size.
    bool PixelBounds(glm::vec4& bounds) const;

    /// Where the anchors put the object in its parent: the local position that Apply writes.
    glm::vec2 PlacedPosition();
    /// Writes the object's local position from the anchors (the UI system does this each frame).
    void Apply();
    /// Apply with the parent's rectangle given, for the UI system's walk of parents before children.
    void ApplyIn(const Box& parent);
    /// A canvas at the root places its own object; its rectangle then only gives the size.
    void placedByCanvas(bool value) { placedByCanvas_ = value; }

    /// A point of an object-to-pixels matrix's plane to its local units (z = 0); false when the
    /// matrix squashes the plane to a line.
    static bool PixelToLocal(const glm::mat4& toPixels, glm::vec2 pixel, glm::vec2& local);

private:
    void SyncFromTransform();
    glm::vec2 AnchorReference(const Box& parent) const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100, 100};
    glm::vec2 anchoredPosition_{0};
    glm::vec2 written_{0};  // the local position this rectangle last gave its object
    bool synced_ = false;
    bool placedByCanvas_ = false;
};

}  // namespace tartlet
