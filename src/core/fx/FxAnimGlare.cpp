/*
 * Replays one animator state at random intervals from an endless routine, which is started only if
 * an animator is found when the component starts.
 */
#include "core/fx/FxAnimGlare.h"

#include "core/fx/FxBindings.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

namespace Fx {
namespace {

constexpr float kMinPause = 1;
constexpr float kMaxPause = 3;
constexpr float kGlareLength = 1.5f;
constexpr const char* kGlareState = "GlareAnim";

}  // namespace

void FxAnimGlare::Describe(tartlet::Schema<FxAnimGlare>& schema) {
    schema.Field("anim", &FxAnimGlare::anim);
}

void FxAnimGlare::OnCreated() {
    if (!anim) anim = &object();
}

void FxAnimGlare::OnStarted() {
    if (anim && FindComponentOfType(*anim, kAnimatorType)) StartRoutine(Glare());
}

tartlet::Routine FxAnimGlare::Glare() {
    while (true) {
        // Drawn afresh each round: a pause of 2 seconds puts 3.5 seconds between one glare's start
        // and the next.
        co_await tartlet::Seconds{engine().random().Range(kMinPause, kMaxPause)};
        // The object may have been destroyed during the pause.
        if (anim) PlayAnimatorState(*anim, kGlareState);
        co_await tartlet::Seconds{kGlareLength};
    }
}

}  // namespace Fx

TARTLET_COMPONENT_NAMED(Fx::FxAnimGlare, "FxAnimGlare")
