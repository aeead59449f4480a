#pragma once
// One-shot effects: they act once, at their start, and then wait out their duration, so one of
// duration 0 acts and completes in the same step and a longer one holds its place in a sequence.
// FxTurnActive is the exception: it switches its target when its time is up. They destroy the
// target (after their duration) or hand it back to the pool (at once), play an animator state,
// send a message, start or stop a particle emitter, fade an emitter's rate out, or move every
// sprite below the target to another sorting layer.

#include "core/fx/Effect.h"
#include "core/fx/FxBindings.h"

#include <string>

namespace Fx {

class FxTurnActive : public Effect {
public:
    using Effect::Effect;
    void Update(float dt) override;

    bool active = false;
};

class FxDestroy : public Effect {
public:
    using Effect::Effect;
    /// Destruction is asked for totalLifeTime seconds later.
    void Start() override;
};

class FxDestroySpawner : public Effect {
public:
    using Effect::Effect;
    /// The target goes back to the pool at once, when the effect starts.
    void Start() override;
};

class FxPlayAnim : public Effect {
public:
    using Effect::Effect;
    void Start() override;

    std::string anim;
};

class FxMessage : public Effect {
public:
    using Effect::Effect;
    void Start() override;

    std::string message;
};

class FxPartSysTurn : public Effect {
public:
    using Effect::Effect;
    void Start() override;

    bool active = false;
};

class FxFadeOutParticles : public Effect {
public:
    /// Looks the emitter up on the object now.
    FxFadeOutParticles(tartlet::Object* target, float time);
    void Start() override;
    void Update(float dt) override;

    AnimatedComponent _particle;
    float maxEmissionRate = 1;
    float minEmissionRate = 0;
};

class FxSpriteChangeLayerChild : public Effect {
public:
    FxSpriteChangeLayerChild(tartlet::Object* target, float time, std::string layer);
    void Start() override;

    std::string layer;
};

}  // namespace Fx
