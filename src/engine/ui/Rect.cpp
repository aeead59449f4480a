/*
 * Works out a rectangle from its anchors and keeps it in step with the object's transform. Sizes
 * are found by recursion: rect() asks parentRect(), which asks the parent's rect(). Positions flow
 * both ways: SyncFromTransform takes outside moves into `anchoredPosition_`, then ApplyIn writes
 * the local position and notes it in `written_`. Syncing has to come before any write, or an
 * outside move is lost or counted twice. A rectangle placed by its canvas skips both steps.
 */
#include "engine/ui/Rect.h"

#include "engine/data/Readers.h"
#include "engine/render/Graphics.h"

#include <glm/mat2x2.hpp>

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

/// Below this a matrix is taken as singular: an object scaled to nothing.
constexpr float kSingular = 1e-12f;

}  // namespace

void Rect::Describe(Schema<Rect>& schema) {
    schema.Field("anchorMin", &Rect::anchorMin_);
    schema.Field("anchorMax", &Rect::anchorMax_);
    schema.Field("pivot", &Rect::pivot_);
    schema.Field("sizeDelta", &Rect::sizeDelta_);
    schema.Field("size", &Rect::sizeDelta_);  // reads better for a rectangle hung at one point
    schema.Field("anchoredPosition", &Rect::anchoredPosition_);
}
TARTLET_COMPONENT(Rect)

Rect& Rect::Of(Object& object) {
    if (Rect* rect = object.GetComponent<Rect>()) return *rect;
    return *object.AddComponent<Rect>();
}

// The recursion ends at a parent without a Rect; its empty box leaves a stretched child with just
// its sizeDelta.
Box Rect::parentRect() const {
    Object* parent = object().parent();
    if (!parent) return {};
    // Asked up the tree for every Rect of every step: the offset table answers without a cast.
    Rect* rect = parent->GetComponent<Rect>();
    return rect ? rect->rect() : Box{};
}

Box Rect::rect() const {
    return RectIn(parentRect());
}

// In a parent 300 wide, anchors 0 and 1 with sizeDelta -20 give 280; a pivot of 0.5 puts the left
// edge at -140, since the pivot is the local origin.
Box Rect::RectIn(const Box& parent) const {
    const glm::vec2 span = (anchorMax_ - anchorMin_) * parent.size;
    const glm::vec2 size = span + sizeDelta_;
    return {-pivot_ * size, size};
}

// The pivot also picks the point between the anchors: from -150 to 150, a pivot of 0.5 gives 0 and
// a pivot of 0 gives -150.
glm::vec2 Rect::AnchorReference(const Box& parent) const {
    const glm::vec2 low = parent.min + anchorMin_ * parent.size;
    const glm::vec2 high = parent.min + anchorMax_ * parent.size;
    return low + (high - low) * pivot_;
}

void Rect::SyncFromTransform() {
    const glm::vec2 now(object().localPosition());
    if (!synced_) {
        // The position from data (`at:`) or code before the first placement is an offset.
        anchoredPosition_ += now;
        // Noted so that the next sync sees no move and does not add the starting position again.
        written_ = now;
        synced_ = true;
        return;
    }
    // If 10 was written and the transform now says 12, something else moved the object by 2, and
    // the anchored position follows by 2.
    if (now != written_) {
        anchoredPosition_ += now - written_;
        written_ = now;
    }
}

glm::vec2 Rect::anchoredPosition() {
    if (!placedByCanvas_) SyncFromTransform();
    return anchoredPosition_;
}

// Without the sync first, the one inside Apply would add a pending move to the new value: setting
// 50 after an outside move of 5 would end at 55.
void Rect::anchoredPosition(glm::vec2 value) {
    if (!placedByCanvas_) SyncFromTransform();
    anchoredPosition_ = value;
    Apply();
}

glm::vec2 Rect::PlacedPosition() {
    if (placedByCanvas_) return glm::vec2(object().localPosition());
    SyncFromTransform();
    return AnchorReference(parentRect()) + anchoredPosition_;
}

void Rect::Apply() {
    if (placedByCanvas_) return;
    ApplyIn(parentRect());
}

void Rect::ApplyIn(const Box& parent) {
    if (placedByCanvas_) return;
    SyncFromTransform();
    const glm::vec2 local = AnchorReference(parent) + anchoredPosition_;
    // Only x and y come from the anchors; z stays as it was.
    object().localPosition({local, object().localPosition().z});
    written_ = local;
}

// The reverse of RectIn: 280 across a 300 wide parent with anchors 0 and 1 stores -20. The
// position is untouched, so the rectangle grows around its pivot.
void Rect::SetSize(int axis, float size) {
    const Box parent = parentRect();
    sizeDelta_[axis] = size - (anchorMax_[axis] - anchorMin_[axis]) * parent.size[axis];
}

void Rect::SetInsetAndSize(int axis, float inset, float size) {
    // Takes in a pending move now, so that the values below overwrite it on this axis; left for
    // later, it would push the child off its layout place.
    if (!placedByCanvas_) SyncFromTransform();
    // Axis 0 counts from the left edge, axis 1 from the top edge.
    const float edge = axis == 0 ? 0.0f : 1.0f;
    anchorMin_[axis] = edge;
    anchorMax_[axis] = edge;
    sizeDelta_[axis] = size;
    // The position is that of the pivot: inset 10, size 100 and pivot 0.5 give 60 on axis 0 and
    // -60 on axis 1, where y points up and the inset goes down.
    anchoredPosition_[axis] = axis == 0 ? inset + pivot_.x * size : -(inset + (1 - pivot_.y) * size);
}

void Rect::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    // Goes last and through the setter, which places the object at once using the anchors set
    // above.
    anchoredPosition({0, 0});
}

std::array<glm::vec3, 4> Rect::WorldCorners() const {
    const Box box = rect();
    const glm::mat4 world = object().WorldMatrix();
    const glm::vec2 lo = box.min, hi = box.max();
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0, 1)); };
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

bool Rect::PixelToLocal(const glm::mat4& toPixels, glm::vec2 pixel, glm::vec2& local) {
    // The plane z = 0 of the object: pixel = A * local + t.
    const glm::mat2 a{glm::vec2(toPixels[0]), glm::vec2(toPixels[1])};
    const float determinant = glm::determinant(a);
    // Flattening just one axis already makes the determinant 0. On false `local` is left
    // unchanged.
    if (!std::isfinite(determinant) || std::fabs(determinant) < kSingular) return false;
    local = glm::inverse(a) * (pixel - glm::vec2(toPixels[3]));
    return true;
}

bool Rect::ScreenToLocal(glm::vec2 pixel, glm::vec2& local) const {
    Graphics* graphics = engine().Service<Graphics>();
    // Without a Graphics service, world units are taken as pixels.
    const glm::mat4 toPixels = (graphics ? graphics->WorldToPixels() : glm::mat4(1)) * object().WorldMatrix();
    return PixelToLocal(toPixels, pixel, local);
}

bool Rect::PixelBounds(glm::vec4& bounds) const {
    Graphics* graphics = engine().Service<Graphics>();
    const glm::mat4 worldToPixels = graphics ? graphics->WorldToPixels() : glm::mat4(1);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    // A turned rectangle can have its extremes at any corner, so all four are measured: a square
    // of 100 turned by 45 degrees spans about 141.
    for (const glm::vec3& corner : WorldCorners()) {
        const glm::vec2 pixel(worldToPixels * glm::vec4(corner, 1));
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    }
    if (!std::isfinite(lo.x) || !std::isfinite(hi.y)) return false;
    bounds = {lo, hi - lo};
    return true;
}

}  // namespace tartlet
