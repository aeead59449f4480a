/*
 * Plays out one target's life as a race between a press and a timer. The start fills the cooldown
 * and launches the waiting routine, and each frame drains the image. Whichever end comes first
 * sets `done_`, tells the controller if there is one, and destroys the object.
 */
#include "pet/games/Hit.h"

#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "pet/games/PanchingController.h"

#include <algorithm>

namespace tartlet {

void Hit::Describe(Schema<Hit>& schema) {
    schema.Field("timeLife", &Hit::timeLife);
    schema.Field("cooldawn", &Hit::cooldawn);
    schema.Operation("OnPressed", &Hit::OnPressed);
}

void Hit::cooldawnTime(float value) {
    cooldawnTime_ = std::clamp(value, 0.0f, timeLife);
}

void Hit::OnStarted() {
    // The image and the wait both start from `timeLife`, so it has to be set before this.
    cooldawnTime(timeLife);
    StartRoutine(DestroyObject());
}

void Hit::OnFrame() {
    if (cooldawn && timeLife > 0) cooldawn->fillAmount(cooldawnTime_ / timeLife);
    cooldawnTime(cooldawnTime_ - engine().time().deltaTime);
}

Routine Hit::DestroyObject() {
    co_await Seconds(timeLife);
    done_ = true;
    // The game's restart clears the bag, this target with it.
    if (panchingController) panchingController->StopGame();
    engine().Destroy(&object());
}

void Hit::OnPressed() {
    if (done_) return;  // a second press in the same frame counts once
    done_ = true;
    // Without this the waiting routine could still run out and restart the game after a counted
    // hit.
    StopAllRoutines();
    if (panchingController) {
        panchingController->AddCount();
        panchingController->HitToBag();
    }
    engine().Destroy(&object());
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::Hit, "Hit")
