#pragma once
// The glow of a flying line piece (template "linePS"): the effects director tells it how long the
// piece flies, and the glow sprite goes off when it arrives; the piece itself goes a little later.

#include "engine/core/Component.h"

namespace tartlet {
class SpriteRenderer;
}

namespace Fx {

class LinePS : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<LinePS>& schema);

    /// After `time` seconds the glow sprite (when set) is disabled.
    void WaidEndFly(float time);

    tartlet::Ref<tartlet::SpriteRenderer> sprite;

protected:
    /// A pooled piece flies again with its glow on.
    void OnEnabled() override;

private:
    tartlet::Routine GlowUntil(float time);
};

}  // namespace Fx
