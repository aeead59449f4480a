#pragma once
// Easing functions for tweens: a progress t in [0, 1] mapped to an eased progress that starts at 0
// and ends at 1. Back and elastic overshoot in between, so callers interpolate without clamping
// the result; the input is clamped. Data names them "linear", "outBack", "inOutQuad" ...

#include "engine/data/Readers.h"

namespace tartlet {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace tartlet

TARTLET_ENUM(tartlet::Ease, "linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic", "inOutCubic", "inQuart",
             "outQuart", "inOutQuart", "inSine", "outSine", "inOutSine", "inExpo", "outExpo", "inOutExpo", "inBack",
             "outBack", "inOutBack", "inElastic", "outElastic", "inOutElastic", "inBounce", "outBounce", "inOutBounce");
