/*
 * Derives one state from the interactable, pressed and hovered flags and pushes it to the target
 * graphic only when it differs from the one shown. The pointer calls set a flag and show the
 * result at once; OnFrame looks again, since the setters and the canvas groups don't call
 * ShowState themselves. The squash runs beside this, as a fraction of the scale the object had at
 * rest.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace tartlet {

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.info().baseNames.push_back("Selectable");  // unregistered, yet bound calls may name it
    schema.Field("interactable", &Selectable::interactable_);
    schema.Field("transition", &Selectable::transition_);
    schema.Field("targetGraphic", &Selectable::targetGraphic_);
    schema.Field("normalColour", &Selectable::normalColour_);
    schema.Field("highlightedColour", &Selectable::highlightedColour_);
    schema.Field("pressedColour", &Selectable::pressedColour_);
    schema.Field("disabledColour", &Selectable::disabledColour_);
    schema.Field("highlightedSprite", &Selectable::highlightedSprite_);
    schema.Field("pressedSprite", &Selectable::pressedSprite_);
    schema.Field("disabledSprite", &Selectable::disabledSprite_);
    schema.Field("pressedScale", &Selectable::pressedScale_);
}

void Selectable::OnCreated() {
    // A graphic named in the data wins; otherwise the object's own is used.
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(object().GetComponent<Graphic>());
}

void Selectable::OnEnabled() {
    pressed_ = false;
    hovered_ = false;
    // Makes ShowState apply the state even if it equals the last one shown.
    shownOnce_ = false;
    ShowState();
}

void Selectable::OnDisabled() {
    pressed_ = false;
    hovered_ = false;
    // Finishes the spring back at once, so the object isn't left at a squashed scale.
    if (squash_ != 1) {
        squash_ = 1;
        object().localScale(restScale_);
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(object());
}

// The order ranks the states: disabled hides a press, and a press hides hovering. The flags
// survive, so a held press shows again if interaction is allowed once more.
Selectable::State Selectable::state() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ShowState();
}

// Unlike OnPointerDown, this doesn't ask whether it is interactable: a press must end even if the
// widget was disabled while held.
void Selectable::OnPointerUp(PointerData&) {
    pressed_ = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerData&) {
    hovered_ = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerData&) {
    hovered_ = false;
    ShowState();
}

void Selectable::OnFrame() {
    ShowState();  // a canvas group above may have changed
    Squash(engine().time().unscaledDeltaTime);
}

// Moves `squash_` towards its target at a constant speed. The min and max land exactly on the
// target, which the equality tests rely on: exactly 1 means at rest.
void Selectable::Squash(float deltaTime) {
    // Only a pressed selectable can be in the pressed state: the others skip the walk up the groups.
    const float target = pressed_ && state() == State::Pressed ? pressedScale_ : 1.0f;
    if (squash_ == target) return;
    // The rest scale is taken when the squash starts, so an animated scale between presses stays.
    if (squash_ == 1) restScale_ = object().localScale();
    // A full squash takes `squashTime_` whatever its depth: a scale of 0.94 in 0.06 seconds is a
    // speed of 1, so a frame of 0.02 seconds goes from 1 to 0.98. A time of zero gets there in
    // practically one frame.
    const float speed = squashTime_ > 0 ? std::fabs(1 - pressedScale_) / squashTime_ : 1e9f;
    squash_ = target < squash_ ? std::max(target, squash_ - speed * deltaTime)
                               : std::min(target, squash_ + speed * deltaTime);
    // Multiplies the remembered scale, not the current one, or the squash would compound frame by
    // frame.
    object().localScale(restScale_ * squash_);
}

void Selectable::ShowState() {
    const State now = state();
    if (shownOnce_ && now == shown_) return;
    shown_ = now;
    shownOnce_ = true;
    Graphic* graphic = targetGraphic_.get();
    if (!graphic) return;
    if (transition_ == Transition::Colour) {
        // Indexed by State, so the order must match the enum's.
        static constexpr Colour Selectable::* kColours[] = {&Selectable::normalColour_, &Selectable::highlightedColour_,
                                                            &Selectable::pressedColour_, &Selectable::disabledColour_};
        graphic->stateTint(this->*kColours[static_cast<int>(now)]);
    } else if (transition_ == Transition::SpriteSwap) {
        auto* image = dynamic_cast<Image*>(graphic);
        if (!image) return;
        static const SpriteRef kNone;
        // Normal, and a state without its own sprite, pass the empty reference, which replaces the
        // sprite of the state before.
        const SpriteRef* sprite = &kNone;
        if (now == State::Highlighted && highlightedSprite_) sprite = &highlightedSprite_;
        if (now == State::Pressed && pressedSprite_) sprite = &pressedSprite_;
        if (now == State::Disabled && disabledSprite_) sprite = &disabledSprite_;
        image->overrideSprite(*sprite);
    }
}

}  // namespace tartlet
