/*
 * Switches the pet's animator to named states and starts the matching voice clips, with two
 * separate locks against overlap. The level's one-shots go through PlayOneShot, which raises
 * playingAnimation until EndPlayingAnimation lowers it. Touch reactions instead check
 * blockController, which OnFrame derives from the timeBlock countdown that Block sets. The calls
 * that freeze the animator store its speed in the one stopedListeningSpeed, which the ball game
 * and listening share.
 */
#include "pet/anim/AnimationController.h"

#include "engine/data/Readers.h"

#include "core/sound/GameSounds.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerSystem.h"
#include "pet/voice/VoiceManager.h"

#include <algorithm>

namespace tartlet {

// The strings are the names by which touch areas and clip events call these methods, so odd
// spellings such as "StopAnimatorListetning" must stay in step with the scenes and clips that use
// them.
void AnimationController::Describe(Schema<AnimationController>& schema) {
    schema.Operation("PlayVictoryInGame", &AnimationController::PlayVictoryInGame);
    schema.Operation("PlayApplauseInGame", &AnimationController::PlayApplauseInGame);
    schema.Operation("PlayHelloInGame", &AnimationController::PlayHelloInGame);
    schema.Operation("PlayRefuseInGame", &AnimationController::PlayRefuseInGame);
    schema.Operation("EndPlayingAnimation", &AnimationController::EndPlayingAnimation);
    schema.Operation("TouchToBody", &AnimationController::TouchToBody);
    schema.Operation("PlayPleasure", &AnimationController::PlayPleasure);
    schema.Operation("PlayHitInTouch", &AnimationController::PlayHitInTouch);
    schema.Operation("PlayLeftHitInFace", &AnimationController::PlayLeftHitInFace);
    schema.Operation("PlayRightHitInFace", &AnimationController::PlayRightHitInFace);
    schema.Operation("PlayBallGame", &AnimationController::PlayBallGame);
    schema.Operation("StopAnimationBallGame", &AnimationController::StopAnimationBallGame);
    schema.Operation("EndAnimationBallGame", &AnimationController::EndAnimationBallGame);
    schema.Operation("PlayListening", &AnimationController::PlayListening);
    schema.Operation("StopAnimatorListetning", &AnimationController::StopAnimatorListetning);
    schema.Operation("ContinueAnimatorListening", &AnimationController::ContinueAnimatorListening);
    schema.Operation("PlayTalkInRepeat", &AnimationController::PlayTalkInRepeat);
    schema.Operation("StopTalkInRepeat", &AnimationController::StopTalkInRepeat);
    schema.Operation("PlayHangry", &AnimationController::PlayHangry);
    schema.Operation("PlayRefuse", &AnimationController::PlayRefuse);
    schema.Operation("PlayWheal", &AnimationController::PlayWheal);
    schema.Operation("PlayAnimationIdle", &AnimationController::PlayAnimationIdle);
    schema.Operation("CleanState", &AnimationController::CleanState);
}

Animator* AnimationController::animator() const {
    return animator_.get();
}

void AnimationController::OnCreated() {
    // Published at creation, not at start: the level greets in its own start, which may come
    // before the pet's.
    animator_ = object().GetComponent<Animator>();
    if (!inst) inst = this;
    // A big match of the player's own swap cheers through the level's sound cue.
    GameSounds::applauseInGame().Add(this, &AnimationController::OnBigMatch);
}

// Every controller subscribes to the cue, but only the one held in inst reacts, so several pets do
// not cheer at once.
void AnimationController::OnBigMatch() {
    if (inst.get() == this) PlayApplauseInGame();
}

// Only this method writes blockController, so a Block shuts out touches from the next OnFrame on.
// The frame that uses up the time still blocks: with 0.01 s left and a frame of 0.016 s, timeBlock
// drops to -0.006 and the flag clears one frame later.
void AnimationController::OnFrame() {
    if (timeBlock > 0) {
        timeBlock -= engine().time().deltaTime;
        blockController = true;
    } else {
        blockController = false;
    }
}

void AnimationController::PlayState(std::string_view state) {
    if (animator_) animator_->Play(state);
}

void AnimationController::Voice(std::string_view clip) {
    if (VoiceManager::inst) VoiceManager::inst->PlayClip(std::string(clip));
}

// Call it after PlayState, since the length comes from the animator's current state: three clips
// block for 3 seconds, none or no animator for 1. It replaces the time left and does not add to
// it.
void AnimationController::Block() {
    // A second for each clip of the state just entered; a plain state has one.
    timeBlock = kBlockPerClip * static_cast<float>(animator_ ? std::max(1, animator_->currentState().clipCount) : 1);
}

void AnimationController::Clean() {
    PlayState("Idle");
    if (VoiceManager::inst) VoiceManager::inst->StopAllRoutines();
}

// The flag goes up even when another one-shot is running, so callers that must not interrupt check
// playingAnimation first.
void AnimationController::PlayOneShot(std::string_view state) {
    playingAnimation = true;
    Clean();
    PlayState(state);
}

void AnimationController::PlayVictoryInGame() {
    PlayOneShot("Victory");
}

void AnimationController::PlayApplauseInGame() {
    if (!playingAnimation) PlayOneShot("Applause");
}

void AnimationController::PlayHelloInGame() {
    if (!playingAnimation) PlayOneShot("Hello");
}

void AnimationController::PlayRefuseInGame() {
    if (playingAnimation) return;
    PlayOneShot("Refuse");
    // The voice comes after PlayOneShot because Clean, called inside it, stops the voice manager's
    // routines.
    Voice("Refuse");
}

// Without a pointer service nothing counts as held: a body touch then ends as a hit, and the face
// hits do nothing.
bool AnimationController::PointerHeld() const {
    const auto* pointer = engine().Service<PointerSystem>();
    return pointer && pointer->isPressed();
}

void AnimationController::TouchToBody() {
    StartRoutine(Touch());
}

// The pointer is read once, after the wait: a finger lifted at 0.1 s gives a hit, one still down
// at 0.2 s gives pleasure. The block is checked by the chosen reaction and not at the press, so a
// touch made near the end of a block can still play.
Routine AnimationController::Touch() {
    co_await Seconds(kHoldForPleasure);
    if (PointerHeld()) {
        PlayPleasure();
    } else {
        PlayHitInTouch();
    }
}

void AnimationController::PlayPleasure() {
    if (blockController) return;
    PlayState("Pleasure");
    Block();
    Voice("Pleasure");
}

void AnimationController::PlayHitInTouch() {
    if (blockController) return;
    PlayState("Hit");
    Block();
    Voice("HitFace");
}

// Face hits skip the wait of Touch and react at once, provided the pointer is down at the moment
// of the call.
void AnimationController::PlayLeftHitInFace() {
    if (!PointerHeld() || blockController) return;
    PlayState("FaceHitLeft");
    Block();
    Voice("HitFace");
}

void AnimationController::PlayRightHitInFace() {
    if (!PointerHeld() || blockController) return;
    PlayState("FaceHitRight");
    Block();
    Voice("HitFace");
}

// The raised speed belongs to the animator, not to the state, so it lasts until another call sets
// the speed, as EndAnimationBallGame and PlayAnimationIdle do.
void AnimationController::PlayBallGame() {
    if (!animator_) return;
    animator_->speed(kBallSpeed);
    animator_->Play("BallGame");
}

// Freezes the pet in its current pose by setting the speed to 0, after saving the running speed,
// which is 1.2 during a catch.
void AnimationController::StopAnimationBallGame() {
    if (!ballGameOn || !animator_) return;
    stopedListeningSpeed = animator_->speed();
    animator_->speed(0);
}

void AnimationController::EndAnimationBallGame() {
    if (!animator_) return;
    // The saved speed is put back and at once overridden: the ball game resumes at normal speed.
    animator_->speed(stopedListeningSpeed);
    animator_->speed(1);
}

// Freezes only while the voice manager has recordRepeatClip set; ContinueAnimatorListening then
// restores the saved speed.
void AnimationController::StopAnimatorListetning() {
    if (!VoiceManager::inst || !VoiceManager::inst->recordRepeatClip || !animator_) return;
    stopedListeningSpeed = animator_->speed();
    animator_->speed(0);
}

void AnimationController::ContinueAnimatorListening() {
    if (animator_) animator_->speed(stopedListeningSpeed);
}

void AnimationController::PlayAnimationIdle() {
    if (!animator_) return;
    // A freeze leaves the speed at 0, and Idle would stand still without this reset.
    animator_->speed(1);
    animator_->Play("Idle");
}

// Unlike PlayAnimationIdle, this goes back to the saved speed and not to 1. It leaves
// playingAnimation and timeBlock as they are.
void AnimationController::CleanState() {
    if (animator_) animator_->speed(stopedListeningSpeed);
    PlayState("Idle");
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::AnimationController, "AnimationController")
