/*
 * Makes the first controller the shared instance and has the save version checked on scene loads
 * and on regained focus. The asset table is looked up on that instance's object at each call.
 */
#include "core/startup/GameController.h"

#include "core/pool/Assets.h"
#include "engine/core/Engine.h"
#include "online/ParseMenager.h"

namespace tartlet {

::Assets* GameController::assets() {
    return inst ? inst->object().GetComponent<::Assets>() : nullptr;
}

void GameController::OnCreated() {
    if (inst) {
        engine().Destroy(this);
        return;
    }
    inst = this;
    // The app's loop runs at the display's rate (60 Hz); the driver steps 1/60 s frames.
}

// Paired with the removal in OnDisabled, so a disabled controller gets no calls and enabling it
// again does not subscribe it twice.
void GameController::OnEnabled() {
    engine().sceneLoaded.Add(this, &GameController::OnSceneLoaded);
}

void GameController::OnDisabled() {
    engine().sceneLoaded.Remove(this, &GameController::OnSceneLoaded);
}

void GameController::OnSceneLoaded(Scene&) {
    // A surplus controller that is still subscribed fails this test, so one scene load leads to
    // one check.
    if (inst == this) ParseMenager::CheckSaveVersion();
}

void GameController::OnAppFocus(bool focused) {
    if (focused) ParseMenager::CheckSaveVersion();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::GameController, "GameController")
