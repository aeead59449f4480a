/*
 * Runs two routines side by side, one for the countdown label and one that spawns targets for as
 * long as the game is on. Spawned targets get a pointer back to this controller and call it: a
 * press raises the count and shortens `_speed`, a timeout calls StopGame, which begins a new
 * round. The routines share no signal, so their waits have to agree.
 */
#include "pet/games/PanchingController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/data/Readers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "pet/games/Hit.h"
#include "pet/games/TimeToStartGame.h"

namespace tartlet {

void PanchingController::Describe(Schema<PanchingController>& schema) {
    schema.Field("panchingBag", &PanchingController::panchingBag);
    schema.Field("animator", &PanchingController::animator);
    schema.Field("punchingBag", &PanchingController::punchingBag);
    schema.Field("timeToStartGame", &PanchingController::timeToStartGame);
    schema.Field("countText", &PanchingController::countText);
    schema.Field("hit", &PanchingController::hit).Required();
    schema.Field("timerToGame", &PanchingController::timerToGame);
    schema.Operation("GameStart", &PanchingController::GameStart);
    schema.Operation("StopGame", &PanchingController::StopGame);
    schema.Operation("HitToBag", &PanchingController::HitToBag);
}

void PanchingController::count(int value) {
    count_ = value;
    if (countText) countText->text(std::to_string(value));
}

void PanchingController::GameStart() {
    if (animator) animator->Play("boxingIdle");
    if (punchingBag) punchingBag->object().SetActive(true);
    _speed = kStartInterval;
    DestroyChildPanchingBag();
    StartRoutine(RandomInstance());
    StartRoutine(TimeToGame());
}

// Restarts the game rather than ending it. The routines have to stop first, as GameStart adds two
// new ones without ending the old, and two spawn loops would then run at once.
void PanchingController::StopGame() {
    StopAllRoutines();
    GameStart();
}

void PanchingController::DestroyChildPanchingBag() {
    if (!panchingBag) return;
    const auto& children = panchingBag->children();
    for (size_t i = 1; i < children.size(); ++i) engine().Destroy(children[i].get());
}

Routine PanchingController::TimeToGame() {
    for (int i = 0; i <= timerToGame; ++i) {
        if (timeToStartGame) timeToStartGame->SetTimeToGameStart(timerToGame - i);
        co_await Seconds(1);
    }
}

Routine PanchingController::RandomInstance() {
    // Matches TimeToGame, which shows `timerToGame` + 1 labels for a second each: with 3 that is 4
    // s, so the first target comes once GO has had its second. Until then the old count stays on
    // screen.
    co_await Seconds(static_cast<float>(timerToGame + 1));
    count(0);
    for (;;) {
        Spawn();
        co_await Seconds(_speed);
    }
}

void PanchingController::Spawn() {
    if (!panchingBag) return;
    Object* target = engine().Instantiate(hit, panchingBag.get());
    if (!target) return;
    auto& random = engine().random();
    glm::vec2 area{0};
    if (auto* rect = panchingBag->GetComponent<Rect>()) area = rect->size();
    // Local position from the area's pivot, which sits at its bottom-left corner.
    target->localPosition({random.Range(0.0f, area.x), random.Range(0.0f, area.y), 0});
    if (auto* life = target->GetComponent<Hit>()) {
        life->timeLife = random.Range(kMinLife, kMaxLife);
        life->panchingController = this;
    }
}

void PanchingController::AddCount() {
    count(count_ + 1);
    // Checked before the step, so the interval may end up to one step below the limit. A new value
    // applies from the next wait; 100 hits bring 1 s down to about 0.5 s.
    if (_speed > kFastestInterval) _speed -= kIntervalStep;
}

void PanchingController::HitToBag() {
    if (animator) animator->Play("Boxing");
    if (punchingBag) punchingBag->Play("panchingBag");
}

void PanchingController::OnDisabled() {
    StopAllRoutines();
    if (animator) animator->Play("Idle");
    // The bag hangs in the world, outside this game's object: it goes with the game.
    if (punchingBag) punchingBag->object().SetActive(false);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::PanchingController, "PanchingController")
