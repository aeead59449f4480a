/*
 * Drives the pet's AnimationController through its entry points and reads the outcome from the
 * Animator's current state and speed and from the playingAnimation flag. SetUp builds a fresh pet
 * for each test, so no one-shot or block carries over. Several tests step simulated time, because
 * a block ends with a clip's end event or after a delay.
 */
#include "PetFixture.h"
#include "core/sound/GameSounds.h"
#include "engine/anim/Animator.h"
#include "pet/anim/AnimationController.h"

namespace tartlet::testing {
namespace {

class PetAnimationTest : public PetTest {
protected:
    void SetUp() override {
        StartPet("  - {name: Pet, use: pet/Pet, AnimationController: {}}\n");
        Frames(1);
        pet = AnimationController::inst.get();
        ASSERT_TRUE(pet);
        animator = pet->animator();
        ASSERT_TRUE(animator);
    }
    bool Playing(const char* state) { return animator->currentState().IsName(state); }

    AnimationController* pet = nullptr;
    Animator* animator = nullptr;
};

TEST_F(PetAnimationTest, AOneShotHoldsTheOthersOffUntilItsClipEndsButVictoryAlwaysPlays) {
    pet->PlayApplauseInGame();
    EXPECT_TRUE(Playing("Applause"));
    pet->PlayRefuseInGame();
    EXPECT_TRUE(Playing("Applause")) << "ignored while the applause plays";
    pet->PlayVictoryInGame();
    EXPECT_TRUE(Playing("Victory"));
    // Five seconds leave time for the victory clip to reach its end event, which clears
    // playingAnimation and lets the refusal below through.
    Seconds(5);
    EXPECT_FALSE(pet->playingAnimation) << "the clip's end event ends the one-shot";
    pet->PlayRefuseInGame();
    EXPECT_TRUE(Playing("Refuse"));
}

// The level's cue of a big match reaches the pet: a swap's own four cheers it as a cascade's does.
TEST_F(PetAnimationTest, TheBigMatchCueCheersThePet) {
    GameSounds::applauseInGame().Raise();
    EXPECT_TRUE(Playing("Applause"));
    EXPECT_TRUE(pet->playingAnimation);
}

TEST_F(PetAnimationTest, ATapHitsAndASecondTouchWithinASecondIsIgnored) {
    pet->TouchToBody();
    Seconds(0.25f);
    EXPECT_TRUE(Playing("Hit")) << "no finger held: a hit";
    pet->PlayPleasure();
    EXPECT_TRUE(Playing("Hit")) << "blocked";
    // 1.35 s have now passed since the touch, beyond the one second in which a further touch is
    // dropped.
    Seconds(1.1f);
    pet->PlayPleasure();
    EXPECT_TRUE(Playing("Pleasure"));
}

TEST_F(PetAnimationTest, AFaceHitNeedsTheFingerDown) {
    pet->PlayLeftHitInFace();
    EXPECT_FALSE(Playing("FaceHitLeft"));
}

TEST_F(PetAnimationTest, TheBallGameFreezeOnlyCountsWhileTheGameIsOn) {
    pet->PlayBallGame();
    pet->StopAnimationBallGame();
    EXPECT_FLOAT_EQ(animator->speed(), AnimationController::kBallSpeed) << "no ball game: no freeze";
    pet->ballGameOn = true;
    pet->StopAnimationBallGame();
    // The flag goes back to false before the speed is read: the freeze outlasts it, and CleanState
    // is what restores the speed.
    pet->ballGameOn = false;
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
    pet->CleanState();
    EXPECT_FLOAT_EQ(animator->speed(), AnimationController::kBallSpeed);
    EXPECT_TRUE(Playing("Idle"));
}

}  // namespace
}  // namespace tartlet::testing
