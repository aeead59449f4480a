#pragma once
// The map's buildings come alive one at a time. Each building (LoadAssets) signs up with the
// manager while it is enabled; the manager's routine, for the life of the scene, picks one of the
// buildings in the camera's view at random, runs its animation and waits for it to end. The
// animation only plays online: offline it ends at once, and the manager then waits 1 s before it
// picks again, so it never spins inside one frame.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace tartlet {

class Random;

class LoadAssets : public Component {
public:
    static void Describe(Schema<LoadAssets>& schema);

    /// Online only: shows the building's animation template for `animationSeconds`, then removes it.
    Routine StartAnimation();
    /// Whether the building lies in the main camera's view (its position within `halfExtent`).
    bool InView() const;
    /// Whether the animation can be had: the game server is connected.
    static bool Online();

    std::string animationTemplate;
    float animationSeconds = 2;
    float halfExtent = 1;
    /// How many animations have played; for tests and the overlay.
    int played = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class BuidAnimationManager : public Component {
public:
    static void Describe(Schema<BuidAnimationManager>& schema);

    static constexpr float kPoll = 1;  // seconds between looks, and after every animation

    static inline Ref<BuidAnimationManager> instance;
    std::vector<Ref<LoadAssets>> buildList;

protected:
    void OnCreated() override {
        if (!instance) instance = this;
    }
    void OnDestroyed() override {
        if (instance.get() == this) instance.reset();
    }
    void OnStarted() override { StartRoutine(Run()); }

private:
    Routine Run();
};

}  // namespace tartlet
