/*
 * Shows a frame at a requested place for a limited time and moves sparks round its outline. The
 * highlighter works by delayed calls to its own Show and Hide, while the mover advances each spark
 * every frame and turns its Value into a point between two corners.
 */
#include "board/effects/BombHighlighter2.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

#include <array>

namespace Fx {
namespace {

/// The outline has four sides of one unit each.
constexpr float kSides = 4;
constexpr std::size_t kCorners = 4;

}  // namespace

tartlet::Ref<BombHighlighter2> BombHighlighter2::inst;

void BombHighlighter2::Describe(tartlet::Schema<BombHighlighter2>& schema) {
    schema.Field("ShowDelay", &BombHighlighter2::ShowDelay);
    schema.Field("HideDelay", &BombHighlighter2::HideDelay);
    // The cast picks the overload without arguments, since Show also has one that takes a
    // position.
    schema.Operation("Show", static_cast<void (BombHighlighter2::*)()>(&BombHighlighter2::Show));
    schema.Operation("Hide", &BombHighlighter2::Hide);
}

void BombHighlighter2::OnCreated() {
    inst = this;
    Hide();
}

void BombHighlighter2::Show(glm::vec3 position) {
    object().position(position);
    // Both pending calls are dropped, or the Hide of an earlier request would cut the new one
    // short.
    CancelInvoke("Show");
    CancelInvoke("Hide");
    Invoke("Show", ShowDelay);
    // Counted from the request, not from the showing: with the defaults it hides after 0.4 + 2.0 =
    // 2.4 seconds.
    Invoke("Hide", ShowDelay + HideDelay);
}

void BombHighlighter2::Show() {
    object().SetActive(true);
}

void BombHighlighter2::Hide() {
    object().SetActive(false);
}

void DraggableEffect::Describe(tartlet::Schema<DraggableEffect>& schema) {
    schema.Field("Value", &DraggableEffect::Value);
    schema.Field("Multiplier", &DraggableEffect::Multiplier);
    schema.Field("Effect", &DraggableEffect::Effect);
}

void BombHighlightEffectMover::Describe(tartlet::Schema<BombHighlightEffectMover>& schema) {
    schema.Field("Speed", &BombHighlightEffectMover::Speed);
    schema.Field("Corners", &BombHighlightEffectMover::Corners);
    schema.Field("Effects", &BombHighlightEffectMover::Effects);
}

glm::vec3 BombHighlightEffectMover::PointAt(float value) const {
    // With fewer than four corners there is no outline, so sparks sit on the mover itself.
    if (Corners.size() < kCorners) return object().position();
    std::array<glm::vec3, kCorners> corner;
    for (std::size_t k = 0; k < kCorners; ++k) corner[k] = Corners[k] ? Corners[k]->position() : glm::vec3(0);
    auto between = [&](std::size_t a, std::size_t b, float t) { return corner[a] + (corner[b] - corner[a]) * t; };
    // The whole part picks the side and the rest is the way along it: 2.25 lies a quarter of the
    // way from corner 1 to corner 2.
    if (value > 3) return between(2, 3, value - 3);
    if (value > 2) return between(1, 2, value - 2);
    if (value > 1) return between(0, 1, value - 1);
    return between(3, 0, value);
}

void BombHighlightEffectMover::OnFrame() {
    const float dt = engine().time().deltaTime;
    for (DraggableEffect& spark : Effects) {
        spark.Value += dt * Speed * spark.Multiplier;
        // Subtracting keeps the overshoot, so 4.2 becomes 0.2 and the spark does not stall at
        // corner 3.
        if (spark.Value > kSides) spark.Value -= kSides;
        if (spark.Effect) spark.Effect->position(PointAt(spark.Value));
    }
}

}  // namespace Fx

TARTLET_COMPONENT_NAMED(Fx::BombHighlighter2, "BombHighlighter2")
TARTLET_COMPONENT_NAMED(Fx::BombHighlightEffectMover, "BombHighlightEffectMover")
