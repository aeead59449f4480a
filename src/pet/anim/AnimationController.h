#pragma once
// The pet's animation front, on the pet object beside its animator. Every operation switches the
// animator straight to a named state (pet/Pet) and, for some, plays the matching voice clip
// through the VoiceManager. Two families:
//   - the level's one-shots (Hello, Applause, Victory, Refuse): while one plays, `playingAnimation`
//     holds the others off; each clip's end event calls EndPlayingAnimation. Victory always plays.
//   - touch reactions (Hit, Pleasure, face hits): each blocks further touches for one second.
// The rules, the hint's power meter and the level call the one-shots through `inst` when a pet is
// in the scene, and a big match's sound cue (GameSounds::applauseInGame) cheers it; touch areas and clip events call
// the rest by name. One controller per scene: the first that starts is `inst` until its scene goes.

#include "engine/core/Component.h"

#include <string_view>

namespace tartlet {

class Animator;

class AnimationController : public Component {
public:
    static void Describe(Schema<AnimationController>& schema);

    static inline Ref<AnimationController> inst;
    static constexpr float kBlockPerClip = 1.0f;     // seconds of touch block per clip of the state
    static constexpr float kHoldForPleasure = 0.2f;  // seconds a finger stays for a stroke
    static constexpr float kBallSpeed = 1.2f;        // animator speed of the ball catch

    // The level's one-shots.
    void PlayVictoryInGame();
    void PlayApplauseInGame();
    void PlayHelloInGame();
    void PlayRefuseInGame();
    void EndPlayingAnimation() { playingAnimation = false; }

    // Touch.
    void TouchToBody();
    void PlayPleasure();
    void PlayHitInTouch();
    void PlayLeftHitInFace();
    void PlayRightHitInFace();

    // Ball game, listening and talking, care.
    void PlayBallGame();
    void StopAnimationBallGame();
    void EndAnimationBallGame();
    void PlayListening() { PlayState("Listening"); }
    void StopAnimatorListetning();
    void ContinueAnimatorListening();
    void PlayTalkInRepeat() { PlayState("Talk"); }
    void StopTalkInRepeat() { PlayState("Idle"); }
    void PlayHangry() { PlayState("Hungry"); }
    void PlayRefuse() { PlayState("Refuse"); }
    void PlayWheal() { PlayState("Wheal"); }
    void PlayAnimationIdle();
    void CleanState();

    Animator* animator() const;

    bool playingAnimation = false;
    float timeBlock = 0;  // seconds
    bool blockController = false;
    float stopedListeningSpeed = 1;
    /// Set by the ball game while the pet plays ball: only then may its catch freeze the pet.
    bool ballGameOn = false;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void PlayState(std::string_view state);
    void Voice(std::string_view clip);
    void Block();
    void Clean();
    void PlayOneShot(std::string_view state);
    bool PointerHeld() const;
    Routine Touch();
    /// The level's sound cue of a match of four or a big bonus: the swap's own matches reach the
    /// pet only through it.
    void OnBigMatch();

    Ref<Animator> animator_;
};

}  // namespace tartlet
