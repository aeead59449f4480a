/*
 * Animates a slider's value, a number shown in a label, and a position on screen. The slider,
 * counter and move-to effects read their starting value in Start, so they continue from what is
 * shown then, and every step writes Value() back.
 */
#include "core/fx/UIEffects.h"

#include <charconv>

namespace Fx {

UISliderFx::UISliderFx(tartlet::Component& slider, float time, float to)
    : FxFromToFloat(&slider.object(), time), slider(&slider) {
    // The parameter hides the inherited member, so this-> is needed.
    this->to = to;
}

void UISliderFx::Start() {
    FxFromToFloat::Start();
    from = slider.Get(kValueProperty);
}

void UISliderFx::Update(float dt) {
    FxFromToFloat::Update(dt);
    slider.Set(kValueProperty, Value());
}

UICounterFx::UICounterFx(tartlet::Component& label, float time, int to, ReadText read, WriteText write)
    : FxFromToInt(&label.object(), time), text(&label), read_(std::move(read)), write_(std::move(write)) {
    this->to = to;
}

void UICounterFx::Start() {
    FxFromToInt::Start();
    tartlet::Component* label = text.get();
    const std::string shown = label ? read_(*label) : std::string();
    int value = 0;
    // Callers start counters on labels that show a number; anything else counts from 0.
    auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole text must be a number that fits an int: "12" counts from 12, while "12 pts", "+5"
    // or an empty text counts from 0.
    from = error == std::errc{} && end == shown.data() + shown.size() ? value : 0;
}

void UICounterFx::Update(float dt) {
    FxFromToInt::Update(dt);
    // Once the label is gone the write is skipped, but the effect still runs its time.
    if (tartlet::Component* label = text.get()) write_(*label, std::to_string(Value()));
}

void UITransformFx::Start() {
    FxFromToVector2::Start();
    transform = AnimatedComponent::Find(Target(), kAnchoredX);
    // Remembered from the start, so losing the rectangle later does not switch the effect over to
    // the local position.
    hasRectangle_ = transform.alive();
}

glm::vec2 UITransformFx::Anchored() const {
    if (hasRectangle_) return {transform.Get(kAnchoredX), transform.Get(kAnchoredY)};
    const glm::vec3& local = Target().localPosition();
    return {local.x, local.y};
}

void UITransformFx::Anchored(const glm::vec2& value) const {
    if (hasRectangle_) {
        transform.Set(kAnchoredX, value.x);  // nothing once the rectangle is gone
        transform.Set(kAnchoredY, value.y);
        return;
    }
    // Only x and y are animated; z keeps its present value.
    Target().localPosition({value.x, value.y, Target().localPosition().z});
}

void UIMoveFx::Update(float dt) {
    UITransformFx::Update(dt);
    Anchored(Value());
}

void UIMoveToFx::Start() {
    UIMoveFx::Start();
    // Must follow the base start, which looks up the rectangle that Anchored() reads.
    from = Anchored();
}

}  // namespace Fx
