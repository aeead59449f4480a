#pragma once
// The tween service: values that move from one to another over time, with easing, delay, loops
// and sequences, for the small motions of the game (buttons squash, panels pop, rewards fly). One
// per engine, made by the app; it adds itself to the engine and runs in the animation slot of
// the frame, after the animators. Game code reaches it from its engine:
//
//   Tweens& tweens = Tweens::Of(engine());
//   tweens.Move(coin, target, 0.6f, Space::World).Easing(Ease::InBack).OnComplete([] { ... });
//   TweenSequence pop = tweens.Sequence();
//   pop.Append(tweens.Scale(panel, 1.1f, 0.12f)).Append(tweens.Scale(panel, 1.0f, 0.08f));
//
// A tween on an object (or a component) ends quietly, without callbacks, once that target is
// destroyed: it never touches a destroyed object. Callbacks that reach into another component
// should name it with Owner() for the same reason. The default easing is Ease::OutQuad.

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/render/Colour.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tartlet {

class Component;
class Object;
struct TweenCore;

enum class Space { Local, World };

class Tweens : public EngineSystem {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// The service of an engine; an engine fault when it has none.
    static Tweens& Of(const Engine& engine);
    static Tweens* Find(const Engine& engine);

    // ---- transforms
    Tween Move(Object& target, const glm::vec3& to, float seconds, Space space = Space::Local);
    Tween Scale(Object& target, const glm::vec3& to, float seconds);
    Tween Scale(Object& target, float to, float seconds) { return Scale(target, glm::vec3(to), seconds); }
    /// Rotation in degrees; a single number turns about z.
    Tween Rotate(Object& target, const glm::vec3& eulerTo, float seconds);
    Tween Rotate(Object& target, float degreesZ, float seconds);

    // ---- properties of an Animatable component
    Tween Tint(Component& target, Colour to, float seconds);
    /// Its "alpha" when it has one, else the alpha of its colour.
    Tween Fade(Component& target, float alpha, float seconds);
    Tween Property(Component& target, std::string property, float to, float seconds);

    // ---- anything
    Tween Value(float from, float to, float seconds, std::function<void(float)> setter);
    TweenSequence Sequence();

    /// Ends every tween whose target is `target`; returns how many.
    int KillOf(const Object& target, bool complete = false);
    void KillAll(bool complete = false);
    /// Tweens running outside sequences.
    int Count() const;

    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

private:
    friend class Tween;
    friend class TweenSequence;

    TweenCore* Get(std::uint64_t id) const;
    TweenCore& Make(bool isSequence);
    Tween Handle(TweenCore& core);
    void Kill(TweenCore& core, bool complete);
    void Place(TweenCore& sequence, float at, std::uint64_t child, bool join);
    void Sweep();
    void Call(const std::function<void()>& callback, const char* what);

    Engine& engine_;
    std::vector<std::unique_ptr<TweenCore>> tweens_;  // outside sequences, in order of making
    std::unordered_map<std::uint64_t, TweenCore*> byId_;
    std::uint64_t nextId_ = 1;
};

}  // namespace tartlet
