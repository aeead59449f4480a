/*
 * Five independent components that move their own object from a per-frame hook and share no state.
 * The two followers compute a position from their target and do nothing without one. The three
 * spinners add speed times the frame's delta to an Euler angle, so their turning rate does not
 * depend on the frame rate.
 */
#include "core/motion/MotionBehaviours.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace tartlet {
namespace {

float DeltaTime(const Component& component) {
    return component.engine().time().deltaTime;
}

}  // namespace

void UIParallax::Describe(Schema<UIParallax>& schema) {
    schema.Field("target", &UIParallax::target);
    schema.Field("parallax", &UIParallax::parallax);
}

void UIParallax::OnCreated() {
    thisTransform = object().GetComponent<Rect>();
    // The scale is copied once, so later changes to the target's scale are not followed.
    if (target) object().localScale(target->object().localScale());
}

void UIParallax::OnFrame() {
    if (!thisTransform || !target) return;
    // Half the gap to the goal every frame, whatever the frame time.
    thisTransform->anchoredPosition((thisTransform->anchoredPosition() + target->anchoredPosition() * parallax) / 2.0f);
}

void AutoRotate::Describe(Schema<AutoRotate>& schema) {
    schema.Field("speed", &AutoRotate::speed);
}

void AutoRotate::OnFrame() {
    glm::vec3 euler = object().localEuler();
    euler.z += speed * DeltaTime(*this);
    object().localEuler(euler);
}

void Parallax::Describe(Schema<Parallax>& schema) {
    schema.Field("target", &Parallax::target);
    schema.Field("parallaxX", &Parallax::parallaxX);
    schema.Field("parallaxY", &Parallax::parallaxY);
}

void Parallax::OnStarted() {
    offset = object().position();
}

void Parallax::OnLateFrame() {
    if (!target) return;
    const glm::vec3 followed = target->position();
    // The offset is this object's own starting position, not its gap to the target. With the
    // target at x 10, parallaxX 0.5 and a start at x 3, it lands at 8. Its z stays its own.
    object().position({followed.x * parallaxX + offset.x, followed.y * parallaxY + offset.y, object().position().z});
}

void ShineRotation::Describe(Schema<ShineRotation>& schema) {
    schema.Field("speed", &ShineRotation::speed);
    schema.Field("duration", &ShineRotation::duration);
    schema.Field("wait", &ShineRotation::wait);
}

void ShineRotation::OnStarted() {
    startScale = object().localScale();
    // Zero scale hides the shine until the wait is over; the size to grow back to was saved just
    // before.
    object().localScale(glm::vec3(0));
}

void ShineRotation::OnFrame() {
    const float dt = DeltaTime(*this);
    if (startTime < wait) {
        startTime += dt;
        return;
    }
    // passedTime swings between 0 and duration. It is pulled back into range before the scale is
    // computed, so the size never goes below zero or above startScale. With duration 1 and frames
    // of 0.25 it scales by 0, 0.25, 0.5, 0.75, 1, 1, 0.75.
    if (passedTime > duration) {
        dir = -1;
        passedTime = duration;
    } else if (passedTime < 0) {
        dir = 1;
        passedTime = 0;
    }
    glm::vec3 euler = object().localEuler();
    euler.z += speed * dt;
    euler.y = 0;
    object().localEuler(euler);
    object().localScale(duration > 0 ? startScale * (passedTime / duration) : startScale);
    passedTime += dt * static_cast<float>(dir);
}

void CoinRotation::Describe(Schema<CoinRotation>& schema) {
    schema.Field("startSpeed", &CoinRotation::startSpeed);
    schema.Field("endSpeed", &CoinRotation::endSpeed);
    schema.Field("duration", &CoinRotation::duration);
}

void CoinRotation::OnFrame() {
    const float dt = DeltaTime(*this);
    // Once duration has passed, t stays 1 and the coin keeps turning at endSpeed. With the
    // defaults, 0.25 s in gives 500 - 400 * 0.25 = 400 degrees per second.
    const float t = duration > 0 ? std::clamp(passedTime / duration, 0.0f, 1.0f) : 1.0f;
    glm::vec3 euler = object().localEuler();
    euler.y += (startSpeed + (endSpeed - startSpeed) * t) * dt;
    object().localEuler(euler);
    passedTime += dt;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIParallax, "UIParallax")
TARTLET_COMPONENT_NAMED(tartlet::AutoRotate, "AutoRotate")
TARTLET_COMPONENT_NAMED(tartlet::Parallax, "Parallax")
TARTLET_COMPONENT_NAMED(tartlet::ShineRotation, "ShineRotation")
TARTLET_COMPONENT_NAMED(tartlet::CoinRotation, "CoinRotation")
