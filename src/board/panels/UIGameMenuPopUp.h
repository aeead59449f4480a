#pragma once
// The in-level menu pop-up: music and sound switches, settings, leave. It is not a panel of the
// framework: it shows and hides itself through its animator's flag "showing", and its object is
// deactivated only when the hide clip ends (HideComplete) or the player leaves. The board's touch
// surface and the booster buttons hide it; the end-of-level rules disable its settings button
// once every goal is met.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

namespace tartlet {
class Animator;
class Button;
class Image;
class Toggle;
}  // namespace tartlet

class UIGameMenuPopUp : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIGameMenuPopUp>& schema);

    static inline tartlet::Ref<UIGameMenuPopUp> inst;

    void Show();
    void Hide();
    void HideComplete();
    void DisableButton();
    void OnClickExitBtn();
    void ExitMap();
    void OpenSettings();
    /// On mutes: the save's setter takes the opposite sense (true keeps the sound on).
    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);
    bool visible() const { return object().activeSelf(); }
    void visible(bool value) { object().SetActive(value); }

    tartlet::Ref<tartlet::Toggle> musicToggle;
    tartlet::Ref<tartlet::Toggle> sfxToggle;
    tartlet::Ref<tartlet::Button> btnSetting;
    tartlet::Ref<tartlet::Animator> anim;
    bool disableBtn = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
};

/// The short pop-up that announces a won level before the bonus phase. It is shown and hidden by
/// the end-of-level rules; it never hides itself and is not entered among the framework's panels.
class UIWinPopUp : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<UIWinPopUp>& schema);

    static inline tartlet::Ref<UIWinPopUp> inst;

    void Show();
    void Hide();

    /// What shows while the pop-up is up; the object itself stays active to publish itself.
    tartlet::Ref<tartlet::Object> content;
    tartlet::Ref<tartlet::Image> dish;
    tartlet::Ref<tartlet::Image> bg;
    tartlet::SpriteRef dishSprite;
    tartlet::SpriteRef dishSpriteHard;
    tartlet::SpriteRef bgSprite;
    tartlet::SpriteRef bgSpriteHard;

protected:
    void OnCreated() override;
    void OnStarted() override;
};
