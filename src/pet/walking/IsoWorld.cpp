/*
 * Converts between the flat walking plane and the drawn diamond, and uses that mapping to place
 * and flip the drawn pet. Each frame IsoWorldPosition reads the walker's local position, sends it
 * through ScreenToIso and derives the side to face from the walker's angle. It uses its own world
 * if one is set, else the shared IsoWorld::inst, and does nothing while neither exists.
 */
#include "pet/walking/IsoWorld.h"

#include "engine/data/Readers.h"
#include "pet/walking/PlayerMovement.h"

#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <numbers>

namespace tartlet {
namespace {

constexpr float kFacingDeadZone = 0.05f;  // drawn x per unit of facing below which the pet keeps its side

}  // namespace

void IsoWorld::Describe(Schema<IsoWorld>& schema) {
    schema.Field("origin", &IsoWorld::origin);
    schema.Field("tileWidth", &IsoWorld::tileWidth);
    schema.Field("tileHeight", &IsoWorld::tileHeight);
}

void IsoWorld::OnDestroyed() {
    // A world created later has taken over inst by now, and must keep it when the older one goes.
    if (inst.get() == this) inst = nullptr;
}

glm::vec3 IsoWorld::ScreenToIso(glm::vec2 plane) const {
    // With the default tiles and origin, plane (2, 1) gives x = 1 * 0.5 = 0.5, y = 3 * 0.25 = 0.75
    // and depth 0.03.
    const float back = plane.x + plane.y;
    // Farther back is higher on screen and deeper, so nearer things sort in front.
    const glm::vec3 local{origin.x + (plane.x - plane.y) * tileWidth * 0.5f, origin.y + back * tileHeight * 0.5f,
                          back * 0.01f};
    return glm::vec3(object().WorldMatrix() * glm::vec4(local, 1));
}

glm::vec2 IsoWorld::IsoToPlane(glm::vec3 world) const {
    const glm::vec3 local = glm::vec3(glm::inverse(object().WorldMatrix()) * glm::vec4(world, 1));
    // Dividing by the half tiles recovers x - y and x + y, whose half sum and half difference are
    // the plane point: (0.5, 0.75) gives 1 and 3, so (2, 1). Both tile sizes must be nonzero.
    const float across = (local.x - origin.x) / (tileWidth * 0.5f);
    const float up = (local.y - origin.y) / (tileHeight * 0.5f);
    return {(across + up) * 0.5f, (up - across) * 0.5f};
}

void IsoWorldPosition::Describe(Schema<IsoWorldPosition>& schema) {
    schema.Field("target", &IsoWorldPosition::target);
    schema.Field("player", &IsoWorldPosition::player);
    schema.Field("world", &IsoWorldPosition::world);
    schema.Field("aangleY", &IsoWorldPosition::aangleY);
    schema.Field("ofset", &IsoWorldPosition::ofset);
}

void IsoWorldPosition::OnStarted() {
    iObject = &object();
    playerMovement = target ? target->GetComponent<PlayerMovement>() : nullptr;
}

void IsoWorldPosition::OnFrame() {
    if (!target || !iObject) return;
    const IsoWorld* iso = world ? world.get() : IsoWorld::inst.get();
    if (!iso) return;
    const glm::vec3 p = target->localPosition() + ofset;
    iObject->position(iso->ScreenToIso({p.x, p.y}));
    if (!player) return;
    // Taken once, as a magnitude, with 0 meaning not yet taken. Later flips start from it, so the
    // sign never builds up, and an x scale set elsewhere afterwards is overwritten.
    if (baseScaleX_ == 0) baseScaleX_ = std::abs(player->localScale().x);
    const float radians = (target->localEuler().z + aangleY) * std::numbers::pi_v<float> / 180.0f;
    // The drawn x of the facing direction, as in ScreenToIso: 0 degrees gives 1 tile width
    // (right), 90 gives -1 (left), and 45 gives about 0, straight back, where the side is kept.
    const float across = (std::cos(radians) - std::sin(radians)) * iso->tileWidth;
    if (std::abs(across) < kFacingDeadZone) return;
    glm::vec3 scale = player->localScale();
    scale.x = across < 0 ? -baseScaleX_ : baseScaleX_;
    player->localScale(scale);
}

void IsoOffset::Describe(Schema<IsoOffset>& schema) {
    schema.Field("Target", &IsoOffset::Target);
    schema.Field("HeightOffset", &IsoOffset::HeightOffset);
}

void IsoOffset::OnLateFrame() {
    if (!Target) return;
    const glm::vec3 at = Target->position();
    position_ = {at.x, at.y + HeightOffset, at.z};
    object().position(position_);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::IsoWorld, "IsoWorld")
TARTLET_COMPONENT_NAMED(tartlet::IsoWorldPosition, "IsoWorldPosition")
TARTLET_COMPONENT_NAMED(tartlet::IsoOffset, "IsoOffset")
