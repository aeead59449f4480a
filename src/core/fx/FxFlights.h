#pragma once
// Flights. FxMoveToTransformRandomize flies an object from a start point to a moving target,
// landing at a random offset around it; the end point follows the target while it moves.
// FxMoveSpline flies along a curve: through the caller's points, or, with only from and to, along
// an arc that bends to a random side by half the distance times perpTwo. With uniformSpeed it
// runs at constant speed along straight segments; otherwise along a smooth curve (Catmull-Rom)
// that passes through every point, which needs an easing that stays within 0..1. With rotate the
// object's up direction turns toward its motion as it flies.

#include "core/fx/FxTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace Fx {

class FxMoveToTransformRandomize : public FxTransform {
public:
    using FxTransform::FxTransform;

    void Start() override;
    void Update(float dt) override;

    glm::vec3 StartPos{0};
    tartlet::Ref<tartlet::Object> TargetTransform;
    float VerticalOffset = 0;
    /// The landing offset is drawn in [-x, x] and [-y, y] (plus VerticalOffset) at the start.
    glm::vec2 Randomize{0};
    glm::vec2 _offset{0};
};

class FxMoveSpline : public FxTransform {
public:
    using FxTransform::FxTransform;

    void Start() override;
    void Update(float dt) override;

    /// The position on the straight segments at coef (uniformSpeed); none at the very end.
    std::optional<glm::vec3> GetPosition() const;
    /// The point of the smooth curve at t in 0..1.
    glm::vec3 Interp(float t) const;

    std::vector<glm::vec3> pts;
    float perpTwo = 1;
    bool rotate = false;
    bool uniformSpeed = false;
    /// The caller's points (two or more); empty for an arc from `from` to `to`.
    std::vector<glm::vec3> points;
    std::vector<float> distances;
    float maxDistance = 0;
    glm::vec3 currentPosition{0};

private:
    std::vector<glm::vec3> ArcPoints() const;
    glm::vec3 Present() const;
    void Place(const glm::vec3& position) const;
};

}  // namespace Fx
