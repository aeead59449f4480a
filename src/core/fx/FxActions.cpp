/*
 * Carries out single actions on a target as steps of an effect sequence. Each Start calls
 * Effect::Start first because that may swap the target for a named child, so Target() is read only
 * afterwards. Animators and particle emitters are looked up by type name, and a target without one
 * is left alone.
 */
#include "core/fx/FxActions.h"

#include "core/pool/Spawner.h"
#include "engine/core/Engine.h"
#include "engine/core/Values.h"
#include "engine/render/Drawable.h"

namespace Fx {

void FxTurnActive::Update(float dt) {
    Effect::Update(dt);
    if (isComplete()) Target().SetActive(active);
}

void FxDestroy::Start() {
    Effect::Start();
    Target().engine().Destroy(&Target(), totalLifeTime());
}

void FxDestroySpawner::Start() {
    Effect::Start();
    Spawner::Destroy(&Target());
}

void FxPlayAnim::Start() {
    Effect::Start();
    PlayAnimatorState(Target(), anim);
}

void FxMessage::Start() {
    Effect::Start();
    Target().SendMessage(message);
}

void FxPartSysTurn::Start() {
    Effect::Start();
    if (tartlet::Component* emitter = FindComponentOfType(Target(), kParticlesType)) {
        CallIfPresent(*emitter, active ? kParticlesPlay : kParticlesStop);
    }
}

FxFadeOutParticles::FxFadeOutParticles(tartlet::Object* target, float time) : Effect(target, time) {
    // Bound before Start can swap the target, so the emitter is sought on the object passed in,
    // not on the targetName child. A null target leaves it unbound, and Set then does nothing.
    if (target) _particle = AnimatedComponent(FindComponentOfType(*target, kParticlesType));
}

void FxFadeOutParticles::Start() {
    Effect::Start();
    _particle.Set(kEmissionProperty, 0);
}

void FxFadeOutParticles::Update(float dt) {
    Effect::Update(dt);
    _particle.Set(kEmissionRateProperty, tartlet::Lerp(maxEmissionRate, minEmissionRate, coef()));
}

FxSpriteChangeLayerChild::FxSpriteChangeLayerChild(tartlet::Object* target, float time, std::string layer)
    : Effect(target, time), layer(std::move(layer)) {}

void FxSpriteChangeLayerChild::Start() {
    Effect::Start();
    for (tartlet::Drawable* drawable : Target().GetComponentsInChildren<tartlet::Drawable>()) {
        drawable->sortingLayer(layer);
    }
}

}  // namespace Fx
