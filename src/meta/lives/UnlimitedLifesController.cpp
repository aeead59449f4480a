/*
 * Both functions work from the one end time in the save and from the engine's clock, and give
 * false or change nothing while either is absent.
 */
#include "meta/lives/UnlimitedLifesController.h"

#include "core/save/GameSave.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

bool UnlimitedLifesController::IsUnlimited() {
    if (!GameSave::inst || !tartlet::Engine::hasCurrent()) return false;
    return GameSave::inst->unlimEndTime() > tartlet::Engine::current().clock().Now();
}

void UnlimitedLifesController::AddUnlimitedTime(int minutes) {
    if (!GameSave::inst || !tartlet::Engine::hasCurrent()) return;
    tartlet::DateTime now = tartlet::Engine::current().clock().Now();
    tartlet::DateTime end = GameSave::inst->unlimEndTime();
    // A window with 10 minutes left plus 30 ends in 40; one already over gives 30 from now.
    tartlet::DateTime from = end > now ? end : now;
    GameSave::inst->unlimEndTime(from.AddSeconds(minutes * kSecondsPerMinute));
}
