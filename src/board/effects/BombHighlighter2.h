#pragma once
// The highlight that the idle hint shows over a bonus piece: a frame with sparks running along its
// edge. Show(position) moves it there; it appears ShowDelay seconds later and stays HideDelay
// seconds, and a new request restarts both delays. BombHighlightEffectMover, on the same object,
// runs the sparks round the four corners, one unit of `Value` a side.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Fx {

class BombHighlighter2 : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BombHighlighter2>& schema);

    /// The highlight of the level scene, set when created.
    static tartlet::Ref<BombHighlighter2> inst;

    void Show(glm::vec3 position);
    void Show();
    void Hide();

    float ShowDelay = 0.4f;  // seconds from a request to the highlight showing
    float HideDelay = 2.0f;  // seconds it stays

protected:
    void OnCreated() override;
};

/// One spark: its place on the frame (0 to 4, a unit a side), its own speed factor, its object.
struct DraggableEffect {
    static void Describe(tartlet::Schema<DraggableEffect>& schema);

    float Value = 0;
    float Multiplier = 1;
    tartlet::Ref<tartlet::Object> Effect;
};

class BombHighlightEffectMover : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BombHighlightEffectMover>& schema);

    /// The point of the outline at `value`: corner 3 to 0 on the first unit, then 0 to 1, 1 to 2
    /// and 2 to 3.
    glm::vec3 PointAt(float value) const;

    float Speed = 10;  // outline units a second, before each spark's multiplier
    std::vector<tartlet::Ref<tartlet::Object>> Corners;
    std::vector<DraggableEffect> Effects;

protected:
    void OnFrame() override;
};

}  // namespace Fx
