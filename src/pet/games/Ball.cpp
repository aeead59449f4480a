/*
 * Moves the ball's picture and finds the moment the ball enters a catch zone. Zones add themselves
 * to one shared list while enabled, and each frame Ball tests its path since the last frame
 * against that list. A contact becomes a catch only if the zone's tag and the game's flight state
 * allow it. After the frame's movement, OnLateFrame turns depth into size.
 */
#include "pet/games/Ball.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "pet/games/BallGameController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace tartlet {
namespace {

std::vector<Ref<SphereTrigger>>& EnabledZones() {
    static std::vector<Ref<SphereTrigger>> zones;
    return zones;
}

/// Whether the segment from `a` to `b` passes within `radius` of `centre`.
bool SegmentTouches(glm::vec3 a, glm::vec3 b, glm::vec3 centre, float radius) {
    const glm::vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // The nearest point is clamped to the segment's ends, and a segment of no length becomes a
    // point test without dividing by zero. From (0,0,0) to (0,0,2) with the centre at (0,0.3,1), t
    // is 2/4 = 0.5 and the squared distance 0.09, which touches a radius of 0.4 (0.16).
    const float t = length2 > 0 ? std::clamp(glm::dot(centre - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 nearest = a + ab * t;
    return glm::dot(centre - nearest, centre - nearest) <= radius * radius;
}

/// A whole number drawn from [-limit, limit], halves to the even one.
float WholeSpin(Random& random, float limit) {
    return std::nearbyint(random.Range(-limit, limit));
}

}  // namespace

void Ball::Describe(Schema<Ball>& schema) {
    schema.Field("rotate", &Ball::rotate);
    schema.Field("rotationX", &Ball::rotationX);
    schema.Field("rotationY", &Ball::rotationY);
    schema.Field("rotationZ", &Ball::rotationZ);
    schema.Field("picture", &Ball::picture);
    schema.Field("eyeZ", &Ball::eyeZ);
    schema.Field("referenceZ", &Ball::referenceZ);
    schema.Operation("Rotate", &Ball::Rotate);
    schema.Operation("RevertRotate", &Ball::RevertRotate);
}

// OnFrame applies only rotationZ. A draw of 0 is possible and leaves the picture still for that
// flight.
void Ball::RevertRotate() {
    Random& random = engine().random();
    rotationX = WholeSpin(random, kSpinLimit);
    rotationY = WholeSpin(random, kSpinLimit);
    rotationZ = WholeSpin(random, kSpinLimit);
}

void Ball::OnTargetContact(Object& other) {
    BallGameController* game = BallGameController::inst.get();
    // FlyingOut keeps a ball on its way back from being caught again in the same zone.
    if (other.tag() != kTargetTag || !game || !game->FlyingOut()) return;
    game->BalInTarget();
}

void Ball::OnFrame() {
    if (rotate && picture) {
        glm::vec3 euler = picture->localEuler();
        // The rate is added per frame, without the frame time.
        euler.z = std::fmod(euler.z + rotationZ, 360.0f);
        picture->localEuler(euler);
    }
    CheckZones();
}

void Ball::CheckZones() {
    const glm::vec3 now = object().position();
    const glm::vec3 from = tracked_ ? last_ : now;
    const bool wasTracked = tracked_;
    // Stored before any contact is reported, so a Teleported call made during a contact is not
    // overwritten.
    last_ = now;
    tracked_ = true;
    // Copied: a catch may enable or disable zones.
    std::vector<Ref<SphereTrigger>> zones = EnabledZones();
    for (const Ref<SphereTrigger>& zone : zones) {
        // The list is shared by the whole process, so zones of another engine, and those already
        // gone, are skipped.
        if (!zone || &zone->engine() != &engine()) continue;
        const glm::vec3 centre = zone->object().position();
        const float radius = zone->WorldRadius();
        const bool inside = SegmentTouches(now, now, centre, radius);
        const bool wasInside = wasTracked && SegmentTouches(from, from, centre, radius);
        // Reports entry only: a ball resting inside gives no further contact. The path test
        // catches a ball fast enough to cross the whole zone between two frames. After Teleported
        // there is no earlier position, so a ball that starts inside counts as entering.
        if (!wasInside && (inside || SegmentTouches(from, now, centre, radius))) OnTargetContact(zone->object());
    }
}

void Ball::OnLateFrame() {
    // Depth as size: an eye at eyeZ sees the ball at referenceZ at its authored size.
    if (!scaled_) {
        // Taken once, before the first scaling; a later reading would already contain the depth
        // factor.
        baseScale_ = object().localScale();
        scaled_ = true;
    }
    const float depth = object().position().z - eyeZ;
    // With the eye at -10 and the reference at -1, a ball at z 8 has a depth of 18 and is drawn at
    // 9/18 = half size. At or behind the eye the factor stays 1.
    const float scale = depth > 0.01f ? (referenceZ - eyeZ) / depth : 1.0f;
    object().localScale({baseScale_.x * scale, baseScale_.y * scale, baseScale_.z});
}

void SphereTrigger::Describe(Schema<SphereTrigger>& schema) {
    schema.Field("radius", &SphereTrigger::radius);
}

float SphereTrigger::WorldRadius() const {
    return radius * std::abs(object().lossyScale().x);
}

void SphereTrigger::OnEnabled() {
    EnabledZones().emplace_back(this);
}

void SphereTrigger::OnDisabled() {
    std::erase_if(EnabledZones(), [this](const Ref<SphereTrigger>& zone) { return !zone || zone.get() == this; });
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::Ball, "Ball")
TARTLET_COMPONENT_NAMED(tartlet::SphereTrigger, "SphereTrigger")
