#pragma once
// An effect that feeds a list of effects to its target's runner: at its start, and again each
// time its own time runs out. A PingPong container feeds the list backwards on its even passes.
// A Once container thus feeds its list a second time in the step it completes. The contained
// effects keep their state between feeds (they do not start again), so one still in the runner
// is then in it twice. The runner is the one the target has when the container is made; none is
// added.

#include "core/fx/Effect.h"
#include "engine/core/Handle.h"

#include <vector>

namespace Fx {

class EffectProc;

class FxContainer : public Effect {
public:
    FxContainer(tartlet::Object* target, float time);

    void Start() override;
    void Update(float dt) override;

    std::vector<EffectPtr> list;
    tartlet::Ref<EffectProc> fxp;

private:
    void Fill(bool backwards);
};

}  // namespace Fx
