/*
 * Moves an object around its rest pose in three channels, each with its own target, start time and
 * leg length. OnStarted saves the rest pose and draws the first targets; after that OnFrame asks
 * Leg how far each channel has come and either poses the object or draws the next leg. The
 * channels run out of step but take their numbers from the engine's one random source, so the
 * order of the calls decides which channel gets which number.
 */
#include "core/motion/Shake.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace tartlet {

void Shake::Describe(Schema<Shake>& schema) {
    schema.Field("curve", &Shake::curve);
    schema.Field("distance", &Shake::distance);
    schema.Field("speed", &Shake::speed);
    schema.Field("speedRot", &Shake::speedRot);
    schema.Field("speedScale", &Shake::speedScale);
    schema.Field("rotation", &Shake::rotation);
    schema.Field("scale", &Shake::scale);
}

float Shake::Now() const {
    return static_cast<float>(engine().time().time);
}

// A pace of 2 gives legs of 0.45 to 0.55 s.
float Shake::Spread(float pace) {
    // A pace of 0 makes an endless leg, which holds the channel where the curve starts.
    return (1.0f / pace) * engine().random().Range(0.9f, 1.1f);
}

void Shake::OnStarted() {
    // Rest must be saved before the first targets are drawn, because they are offsets from it.
    startPos = object().localPosition();
    startRot = glm::quat(glm::radians(object().localEuler()));
    startScale = object().localScale();
    NewPosition();
    NewRotation();
    NewScale();
}

void Shake::NewPosition() {
    Random& random = engine().random();
    // Separate statements fix the order of the two draws; as arguments of one call, C++ would
    // leave it open.
    const float r1 = random.Range(-1.0f, 1.0f);
    const float r2 = random.Range(-1.0f, 1.0f);
    toPos = startPos + glm::vec3(r1 * distance.x, r2 * distance.y, 0);
    timeStart = Now();
    targetTime = Spread(speed);
}

void Shake::NewRotation() {
    toRot = startRot;
    // This shifts the quaternion's z component, not an angle in degrees. From an unrotated rest,
    // adding 0.1 turns the object by about 11.4 degrees once OnFrame has normalized the result.
    toRot.z += engine().random().Range(-1.0f, 1.0f) * rotation;
    timeStartRot = Now();
    targetTimeRot = Spread(speedRot);
}

void Shake::NewScale() {
    Random& random = engine().random();
    const float r1 = random.Range(-1.0f, 1.0f);
    const float r2 = random.Range(-1.0f, 1.0f);
    toScale = startScale + glm::vec3(r1 * scale, r2 * scale, 0);
    timeStartScale = Now();
    targetTimeScale = Spread(speedScale);
}

std::optional<float> Shake::Leg(float start, float length) const {
    const float t = (Now() - start) / length;
    if (t > 1) return std::nullopt;
    const float v = curve.Evaluate(t);
    // Each half of the leg gets its own share from 0 to 1. A curve value of 0.25 at t 0.25 gives
    // 0.5, halfway out; 0.75 at t 0.75 gives 0.5 again, now halfway back. The clamp stops a curve
    // from overshooting either end.
    return t < 0.5f ? std::clamp(2 * v, 0.0f, 1.0f) : std::clamp(2 * (v - 0.5f), 0.0f, 1.0f);
}

void Shake::OnFrame() {
    // Must split at the same 0.5 as Leg, since the share counts from the target back to rest in
    // the second half and the ends are swapped to match.
    const auto outward = [](float t0, float length, float now) { return (now - t0) / length < 0.5f; };
    const float now = Now();
    if (std::optional<float> k = Leg(timeStart, targetTime)) {
        object().localPosition(outward(timeStart, targetTime, now) ? glm::mix(startPos, toPos, *k)
                                                                   : glm::mix(toPos, startPos, *k));
    } else {
        // The frame that ends a leg only draws the next one; the object holds its last pose until
        // the following frame.
        NewPosition();
    }
    if (std::optional<float> k = Leg(timeStartRot, targetTimeRot)) {
        const glm::quat from = outward(timeStartRot, targetTimeRot, now) ? startRot : toRot;
        const glm::quat to = outward(timeStartRot, targetTimeRot, now) ? toRot : startRot;
        object().localEuler(glm::degrees(glm::eulerAngles(glm::normalize(glm::lerp(from, to, *k)))));
    } else {
        NewRotation();
    }
    if (std::optional<float> k = Leg(timeStartScale, targetTimeScale)) {
        object().localScale(outward(timeStartScale, targetTimeScale, now) ? glm::mix(startScale, toScale, *k)
                                                                          : glm::mix(toScale, startScale, *k));
    } else {
        NewScale();
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::Shake, "Shake")
