#pragma once
// Steps every live Animator and Director once a frame, in the engine's animation slot (after the
// routines, before OnLateFrame), each in scaled or real time as it asks; and owns the library of
// animation data that they play. The app makes one per engine, before loading a scene:
//
//   AnimationSystem animation(engine);   // adds itself to the engine; must go before the engine
//
// Animators and Directors find it from their engine when they are enabled; without one they
// stand still and their data cannot load. It also answers the strict loader's question whether
// an animation file of a name exists.

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Engine.h"

#include <vector>

namespace tartlet {

class Animator;
class Director;

class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// The system of an engine, or nullptr.
    static AnimationSystem* Find(const Engine& engine);
    /// The same, as an engine fault when there is none.
    static AnimationSystem& Of(const Engine& engine);

    Engine& engine() const { return engine_; }
    AnimationLibrary& library() { return library_; }

    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

    // Called by Animator and Director as they are enabled and disabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Director& director);
    void Remove(Director& director);
    std::size_t animatorCount() const { return animators_.size(); }

private:
    template <typename T>
    void StepAll(const std::vector<Ref<T>>& list, float deltaTime, float unscaledDeltaTime);

    Engine& engine_;
    AnimationLibrary library_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Director>> directors_;
};

}  // namespace tartlet
