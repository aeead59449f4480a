/*
 * Passes clips and button clicks to the sound player, which is looked up at each play and not
 * kept. PlaySoundFx leaves its delay to Invoke, which finds the method by its operation name,
 * while the firework does its own waiting inside a routine.
 */
#include "core/sound/PlaySoundFx.h"

#include "core/sound/Sounds.h"

namespace {

void PlayIfPlayer(const SoundClip& clip) {
    if (Sounds* sounds = Sounds::inst()) sounds->Play(clip.clip);
}

}  // namespace

void PlaySfxBtnClick::Describe(tartlet::Schema<PlaySfxBtnClick>& schema) {
    schema.Operation("PlaySfxButtonClick", &PlaySfxBtnClick::PlaySfxButtonClick);
}

void PlaySfxBtnClick::PlaySfxButtonClick() {
    if (Sounds* sounds = Sounds::inst()) sounds->ButtonClick();
}

void PlaySoundFx::Describe(tartlet::Schema<PlaySoundFx>& schema) {
    schema.Field("delay", &PlaySoundFx::delay);
    schema.Field("clip", &PlaySoundFx::clip);
    // Registered under the same constant that Invoke is given; if the two names differed, the
    // delayed call would not find its method.
    schema.Operation(kPlayOperation, &PlaySoundFx::_PlaySound);
}

void PlaySoundFx::OnStarted() {
    // During the first activation OnEnabled ran with this flag still false, so that activation
    // schedules the clip once, here, and later ones schedule it from OnEnabled.
    isStart = true;
    Invoke(kPlayOperation, delay);
}

void PlaySoundFx::OnEnabled() {
    // The first activation is played from OnStarted, which comes after it.
    if (isStart) Invoke(kPlayOperation, delay);
}

void PlaySoundFx::_PlaySound() {
    PlayIfPlayer(clip);
}

void PlaeSoudFeerverck::Describe(tartlet::Schema<PlaeSoudFeerverck>& schema) {
    schema.Field("clip1", &PlaeSoudFeerverck::clip1);
    schema.Field("clip2", &PlaeSoudFeerverck::clip2);
    schema.Field("clip3", &PlaeSoudFeerverck::clip3);
    schema.Field("clip4", &PlaeSoudFeerverck::clip4);
}

void PlaeSoudFeerverck::OnStarted() {
    StartRoutine(Firework());
}

// One round lasts 3 * 0.2 + 1.4 = 2 seconds. The loop has no exit of its own, so it runs until the
// routine is stopped from outside.
tartlet::Routine PlaeSoudFeerverck::Firework() {
    while (true) {
        PlayIfPlayer(clip1);
        co_await tartlet::Seconds(kStepSeconds);
        PlayIfPlayer(clip2);
        co_await tartlet::Seconds(kStepSeconds);
        PlayIfPlayer(clip3);
        co_await tartlet::Seconds(kStepSeconds);
        PlayIfPlayer(clip4);
        co_await tartlet::Seconds(kPauseSeconds);
    }
}

TARTLET_COMPONENT(PlaySfxBtnClick)
TARTLET_COMPONENT(PlaySoundFx)
TARTLET_COMPONENT(PlaeSoudFeerverck)
