#pragma once
// The ball of the ball game and the zone it is caught in. The cameras are orthographic, so the
// ball shows its depth by its size: it scales as a picture seen from an eye at `eyeZ` would, 1 at
// `referenceZ` (where the pet stands). Its spin turns its picture about the view axis (a flat
// picture turned about x or y would only squash). A SphereTrigger is a ball of space; every frame
// the ball tests the segment it moved along against each enabled one and tells itself of a zone
// it entered (OnTargetContact), which hands a catch to BallGameController when the zone is tagged
// "BallTarget". The 2-D triggers of physics would see only x and y, and a ball passing in front
// of the pet is not in its hands.

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace tartlet {

class Ball : public Component {
public:
    static void Describe(Schema<Ball>& schema);

    static constexpr float kSpinLimit = 7;  // degrees a frame, either way
    static constexpr const char* kTargetTag = "BallTarget";

    void Rotate() { rotate = true; }
    /// New spin rates: whole degrees a frame in [-7, 7].
    void RevertRotate();
    /// Another object's zone took the ball in.
    void OnTargetContact(Object& other);
    /// Forgets the last position, so a jump (the ball put back) is no flight through a zone.
    void Teleported() { tracked_ = false; }

    bool rotate = false;
    float rotationX = 4, rotationY = 3, rotationZ = 1;  // degrees a frame
    Ref<Object> picture;                                // what spins; none: nothing does
    float eyeZ = -10, referenceZ = -1;

protected:
    void OnEnabled() override { Teleported(); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void CheckZones();

    glm::vec3 last_{0};
    bool tracked_ = false;
    glm::vec3 baseScale_{1};
    bool scaled_ = false;
};

class SphereTrigger : public Component {
public:
    static void Describe(Schema<SphereTrigger>& schema);
    /// The radius in world units (scaled by the object's x scale).
    float radius = 0.4f;
    float WorldRadius() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tartlet
