#include "meta/lives/UnlimitedLifesController.h"

#include "core/save/GameSave.h"
#include "engine/core/Engine.h"

bool UnlimitedLifesController::IsUnlimited() {
    if (!GameSave::inst || !tartlet::Engine::hasCurrent()) return false;
    return GameSave::inst->unlimEndTime() > tartlet::Engine::current().clock().Now();
}
