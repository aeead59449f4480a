#pragma once
// An effect: a small timed change of one property of one scene object (its position, scale,
// colour, a label ...), shaped by an easing curve. Effects are plain objects shared by pointer:
// whoever builds one sets its fields, then adds it to the effect runner (EffectProc) of the object
// it animates, which steps it every frame and drops it once it completes. The kinds derive from
// Effect; each Start first runs its parent's Start and each Update its parent's Update, then
// applies its own value for the new coef.
//
// Timing: a Once effect runs lifeTime from 0 to totalLifeTime and completes there; its onComplete
// runs inside the base step, so before the kind applies its end value. Loop and PingPong never
// complete; they wrap at most once a step and count the passes in repeat, PingPong playing the
// even passes backwards. Done jumps to the end: a never started effect starts first.

#include "core/fx/Transitions.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace tartlet {
class Object;
}

namespace Fx {

enum class LoopType { Once, Loop, PingPong };

class Effect {
public:
    Effect(tartlet::Object* target, float time);
    virtual ~Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    /// Runs once before the first step: acts on the child named targetName instead, when the
    /// target has one.
    virtual void Start();
    /// One step of dt seconds.
    virtual void Update(float dt);
    /// Jumps to the end and applies it.
    virtual void Done();
    /// Back to the start of the current pass.
    void Reset() { lifeTime_ = 0; }

    /// A Once effect at its end; looping effects never complete.
    bool isComplete() const;
    /// The eased progress of the current pass.
    float coef() const;

    /// The object acted on; nullptr once it is destroyed.
    tartlet::Object* target() const { return target_.get(); }
    void target(tartlet::Object* value) { target_ = value; }
    float lifeTime() const { return lifeTime_; }
    void lifeTime(float seconds) { lifeTime_ = seconds; }
    float totalLifeTime() const { return totalLifeTime_; }
    void totalLifeTime(float seconds) { totalLifeTime_ = seconds; }

    int repeat = 1;
    bool isStart = false;
    std::string targetName;
    LoopType loopType = LoopType::Once;
    /// Lets the effects behind this one in the runner run while this one runs.
    bool isNext = false;
    std::function<void()> onComplete;
    Transitions::TransitionFunction transitionFunction = Transitions::linear;

protected:
    /// The target, which the kinds expect to be alive; a destroyed one is an engine fault.
    tartlet::Object& Target() const { return *target_; }

private:
    tartlet::Ref<tartlet::Object> target_;
    float lifeTime_ = 0;
    float totalLifeTime_;
};

using EffectPtr = std::shared_ptr<Effect>;

}  // namespace Fx
