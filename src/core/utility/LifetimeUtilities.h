#pragma once
// Components that keep an object, remove it or time it, driven by the scene or by animation
// events: destroy on creation, destroy outside the development editor (always, here), destroy when
// an animation or a particle effect ends, switch an object or its animator off, activate objects
// after a delay, and hold an animator's integer "state" while enabled.

#include "engine/core/Component.h"

#include <vector>

namespace tartlet {

class Animator;
class ParticleSystem;

class ReleaseDestroyer : public Component {
public:
    static void Describe(Schema<ReleaseDestroyer>&) {}

protected:
    void OnCreated() override;
};

class RemoveIfNotEditor : public Component {
public:
    static void Describe(Schema<RemoveIfNotEditor>&) {}

protected:
    // The shipped app never runs inside a development editor.
    void OnStarted() override;
};

class DestoryByAnimComplete : public Component {
public:
    static void Describe(Schema<DestoryByAnimComplete>& schema);
    void OnAnimComplete();
};

class DestroyByPSComplete : public Component {
public:
    static void Describe(Schema<DestroyByPSComplete>& schema);

    Ref<ParticleSystem> ps;

protected:
    void OnStarted() override;
    void OnFrame() override;
};

class CompleteFxOff : public Component {
public:
    static void Describe(Schema<CompleteFxOff>& schema);
    void OffThis();
    void OffAnimator();
};

class DelayObjects : public Component {
public:
    static void Describe(Schema<DelayObjects>& schema);
    void EnableObjects();

    float delay = 0;
    std::vector<Ref<Object>> objects;

protected:
    void OnCreated() override;
    void OnStarted() override;
};

class SetAnimationState : public Component {
public:
    static void Describe(Schema<SetAnimationState>& schema);

    Ref<Animator> animator;
    int enabledState = 0;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace tartlet
