#pragma once
// A glare that sweeps over a picture now and then: from its start, the component waits a random
// 1 to 3 seconds, plays the animator state "GlareAnim", waits 1.5 seconds, and again, for as long
// as its object stays active (it does not start again after a deactivation).

#include "engine/core/Component.h"

namespace Fx {

class FxAnimGlare : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<FxAnimGlare>& schema);

    /// The object whose animator plays the glare; the component's own object when not set.
    tartlet::Ref<tartlet::Object> anim;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    tartlet::Routine Glare();
};

}  // namespace Fx
