/*
 * A timed glow: enabling lights the sprite, and a coroutine started by WaidEndFly puts it out.
 */
#include "board/effects/LinePS.h"
#include "engine/data/Readers.h"

#include "engine/world/SpriteRenderer.h"

namespace Fx {

void LinePS::Describe(tartlet::Schema<LinePS>& schema) {
    schema.Field("sprite", &LinePS::sprite);
}

void LinePS::OnEnabled() {
    if (sprite) sprite->enabled(true);
}

void LinePS::WaidEndFly(float time) {
    StartRoutine(GlowUntil(time));
}

tartlet::Routine LinePS::GlowUntil(float time) {
    co_await tartlet::Seconds(time);
    // Tested after the wait, so it sees the reference as it is then.
    if (sprite) sprite->enabled(false);
}

}  // namespace Fx

TARTLET_COMPONENT_NAMED(Fx::LinePS, "LinePS")
