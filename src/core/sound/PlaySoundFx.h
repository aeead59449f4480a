#pragma once
// Three small components that play clips set on scene objects through the app's sound player,
// and do nothing while there is none:
//   PlaySfxBtnClick  the button click, bound to a button's onClick in the scenes;
//   PlaySoundFx      its clip `delay` seconds after every activation of its object;
//   PlaeSoudFeerverck a firework of four clips, over and over while its object is active.

#include "core/sound/SoundClip.h"
#include "engine/core/Component.h"

class PlaySfxBtnClick : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<PlaySfxBtnClick>& schema);
    void PlaySfxButtonClick();
};

class PlaySoundFx : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<PlaySoundFx>& schema);

    /// Seconds of scaled time after the activation.
    float delay = 0;
    SoundClip clip;

protected:
    void OnStarted() override;
    void OnEnabled() override;

private:
    static constexpr const char* kPlayOperation = "_PlaySound";
    void _PlaySound();

    bool isStart = false;
};

class PlaeSoudFeerverck : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<PlaeSoudFeerverck>& schema);

    SoundClip clip1;
    SoundClip clip2;
    SoundClip clip3;
    SoundClip clip4;

protected:
    /// Starts the firework once; it ends with the object's deactivation and does not come back.
    void OnStarted() override;

private:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kPauseSeconds = 1.4f;
    tartlet::Routine Firework();
};
