#pragma once
// The effect runner: a component that holds an object's list of effects and steps it every
// frame. The list is a sequence: the head runs, and an effect marked isNext lets the one behind
// it run at the same time, so a run of marked effects plays together with the first unmarked one
// behind them while the rest waits. An effect that completes leaves the list in that step, and
// the one that moves up starts in the same step with the same whole dt.
//
// Callers build effects and add them in order; a new animation first finishes the old one
// (DoneEffects), a caller that needs the start values on screen at once steps by 0
// (UpdateEffects(0)), and ClearEffects drops an animation where it is. The pool's "Reset"
// message clears the list of a reused object. Code that holds only the object can also post an
// effect with the message "AddEffect" (SendAddEffect), which reaches every runner on it.

#include "core/fx/Effect.h"
#include "engine/core/Component.h"

#include <vector>

namespace Fx {

class EffectProc : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<EffectProc>& schema);

    /// Appends fx to the sequence (nothing stops the same effect being added twice).
    void AddEffect(EffectPtr fx);
    /// One step of the sequence.
    void UpdateEffects(float dt);
    /// Finishes every effect at its end, waiting ones too (each starting first), then empties
    /// the list.
    void DoneEffects();
    /// Empties the list; objects keep their current values.
    void ClearEffects() { effects_.clear(); }
    bool haveFx() const { return !effects_.empty(); }
    /// The pool's per-use reset: no effects.
    void Reset() { ClearEffects(); }
    const std::vector<EffectPtr>& effects() const { return effects_; }

    /// Sends the message "AddEffect" with fx to the object: every effect runner on it that gets
    /// the message first adds it; nothing happens while the object is inactive.
    static void SendAddEffect(tartlet::Object& object, EffectPtr fx);

    /// Advances with unscaled time, so the effects go on while the game is paused.
    bool unscaled = false;

protected:
    void OnFrame() override;

private:
    /// The receiver of "AddEffect": the number of an effect posted by SendAddEffect.
    void AddPostedEffect(int parcel);

    std::vector<EffectPtr> effects_;
};

}  // namespace Fx
