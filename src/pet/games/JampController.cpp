/*
 * Turns the rope frame by frame and judges whether the pet is in the air when it comes round.
 * GameStart resets the rope and starts the countdown, whose end sets `isReady` and lets both the
 * rope and the taps act. A jump holds `isFly` for its time in the air; a fall clears `isReady` and
 * schedules GameStart again.
 */
#include "pet/games/JampController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/render/Drawable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tartlet {

void JampController::Describe(Schema<JampController>& schema) {
    schema.Field("jampRope", &JampController::jampRope);
    schema.Field("animator", &JampController::animator);
    schema.Field("ropeDrawing", &JampController::ropeDrawing);
    schema.Field("timerToGame", &JampController::timerToGame);
    schema.Operation("GameStart", &JampController::GameStart);
    schema.Operation("OssikJamp", &JampController::OssikJamp);
    schema.Operation("OssikToFall", &JampController::OssikToFall);
}

void JampController::Count(int value) {
    countJump = value;
    OnChangeCountJamp.Raise(value);
}

void JampController::GameStart() {
    // Drops a restart that a fall may have scheduled, which would otherwise reset the new round
    // midway.
    CancelInvoke("GameStart");
    speedJampRope = kStartSpeed;
    isStart = true;
    isReady = false;
    angle_ = kStartAngle;
    if (jampRope) jampRope->SetActive(true);
    PlaceRope();
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
}

Routine JampController::Countdown() {
    for (int i = 0; i <= timerToGame; ++i) {
        OnChangeTimeToGame.Raise(timerToGame - i);
        co_await Seconds(1);
    }
    Count(0);
    isReady = true;
}

void JampController::OssikJamp() {
    if (isFly || !isStart || !isReady) return;
    Count(countJump + 1);
    speedJampRope = std::clamp(speedJampRope + kSpeedStep, kStartSpeed, kTopSpeed);
    isFly = true;
    StartRoutine(Fly());
    if (animator) animator->Play("Jamp");
}

Routine JampController::Fly() {
    co_await Seconds(kAirSeconds);
    isFly = false;
}

void JampController::OssikToFall() {
    if (animator) animator->Play("Hit");
    isReady = false;
    Invoke("GameStart", kRestartDelay);
}

void JampController::OnDisabled() {
    // Leaving the game ends its pending restart and its routines; the pet counts as landed.
    CancelInvoke("GameStart");
    // A Fly routine cut short never clears this, and a leftover true would refuse further jumps.
    isFly = false;
    isReady = false;
    // The rope is drawn in the world, outside this game's object: it goes with the game.
    if (jampRope) jampRope->SetActive(false);
}

// At 340 degrees the half is 170 and its sine 0.17, below 0.3, so the rope is at the feet; at the
// starting 300 the sine is 0.5, so a round opens clear of them.
bool JampController::AtFeet() const {
    const float half = angle_ * std::numbers::pi_v<float> / 360.0f;
    return std::abs(std::sin(half)) < kFeetZone;
}

void JampController::PlaceRope() {
    if (jampRope) jampRope->localEuler({angle_, 0, 0});
    // Near half of the turn (towards the camera) in front of the pet.
    const float rad = angle_ * std::numbers::pi_v<float> / 180.0f;
    if (ropeDrawing) ropeDrawing->sortingOrder(std::sin(rad) < 0 ? kFrontOrder : kBackOrder);
}

void JampController::OnFrame() {
    if (!isStart || !isReady) return;
    // Tested before the turn, so a fall leaves the rope where it caught the pet. The zone is about
    // 70 degrees wide, 0.35 s at 200 degrees a second, which a jump of 0.8 s can span.
    if (AtFeet() && !isFly) {
        OssikToFall();
        return;
    }
    // Adding 360 before the remainder keeps the angle from going negative: 2 degrees less 4
    // becomes 358.
    angle_ = std::fmod(angle_ - speedJampRope * engine().time().deltaTime + 360.0f, 360.0f);
    PlaceRope();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::JampController, "JampController")
