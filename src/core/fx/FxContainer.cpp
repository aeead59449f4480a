/*
 * Both feeding points go through Fill, which rewinds each listed effect and hands it to the
 * runner.
 */
#include "core/fx/FxContainer.h"

#include "core/fx/EffectProc.h"
#include "engine/Log.h"

namespace Fx {

FxContainer::FxContainer(tartlet::Object* target, float time) : Effect(target, time) {
    if (target) fxp = target->GetComponent<EffectProc>();
}

void FxContainer::Start() {
    Effect::Start();
    Fill(false);
}

void FxContainer::Update(float dt) {
    const float before = lifeTime();
    Effect::Update(dt);
    // The strict test uses the time from before the base step: 0.9 + 0.2 passes a total of 1.0 and
    // feeds, while landing exactly on the total does not.
    if (before + dt > totalLifeTime()) Fill(loopType == LoopType::PingPong && repeat % 2 == 0);
}

void FxContainer::Fill(bool backwards) {
    EffectProc* runner = fxp.get();
    if (!runner) {
        tartlet::Log::Warning("FxContainer - the target has no effect runner");
        return;
    }
    auto feed = [&](const EffectPtr& fx) {
        // Rewound first, so an effect fed before runs from time 0 again.
        fx->lifeTime(0);
        runner->AddEffect(fx);
    };
    if (backwards) {
        for (auto at = list.rbegin(); at != list.rend(); ++at) feed(*at);
    } else {
        for (const EffectPtr& fx : list) feed(fx);
    }
}

}  // namespace Fx
