/*
 * Writes the interpolated value of the parent effects into a component's colour or alpha. Each
 * Update lets the parent advance first, so Value() belongs to the current step. FxFade binds its
 * component when it is built, while the other two search the target in Start.
 */
#include "core/fx/FxColours.h"

#include "engine/render/Drawable.h"

namespace Fx {
namespace {

constexpr glm::vec4 kOpaque{1, 1, 1, 1};

glm::vec4 WithAlpha(glm::vec4 colour, float alpha) {
    colour.a = alpha;
    return colour;
}

}  // namespace

void FxSpriteColor::Start() {
    FxFromToColor::Start();
    // Searched after the parent's Start, which may have moved the target to a named child.
    sprite = AnimatedColour::Find(Target());
}

void FxSpriteColor::Update(float dt) {
    FxFromToColor::Update(dt);
    if (sprite.alive()) sprite.Set(Value());
}

FxFade::FxFade(tartlet::Component& sprite, float time, bool fadeIn)
    : FxFromToColor(&sprite.object(), time, kOpaque, kOpaque), _sprite(&sprite) {
    const glm::vec4 now = _sprite.Get();
    // The fade ignores the current alpha: a sprite at 0.4 that fades out starts from 1.
    from = WithAlpha(now, fadeIn ? 0 : 1);
    to = WithAlpha(now, fadeIn ? 1 : 0);
}

void FxFade::Update(float dt) {
    FxFromToColor::Update(dt);
    if (_sprite.alive()) _sprite.Set(Value());
}

void UIGroupFade::Start() {
    FxFromToFloat::Start();
    // The group is the component that scopes drawing below it; a sprite's own alpha is not it.
    for (const auto& component : Target().components()) {
        if (dynamic_cast<tartlet::DrawScope*>(component.get()) &&
            AnimatedComponent(component.get()).Has(kAlphaProperty)) {
            group = AnimatedComponent(component.get());
            return;
        }
    }
}

void UIGroupFade::Update(float dt) {
    FxFromToFloat::Update(dt);
    if (group.alive()) group.Set(kAlphaProperty, Value());
}

}  // namespace Fx
