/*
 * Runs the in-level menu and the announcement of a won level, each reachable through a static inst
 * that OnCreated sets. The menu uses its object's active state as its shown state: Show activates
 * the object and raises the animator flag, Hide only lowers the flag, and HideComplete, called at
 * the end of the hide clip, deactivates the object. Leaving goes through LeaveLevel, which either
 * switches the scene at once or later calls back into ExitMap or the re-arm step. The win pop-up
 * simply switches its content object.
 */
#include "board/panels/UIGameMenuPopUp.h"

#include "board/panels/BGData.h"
#include "board/panels/UIPausePanel.h"
#include "board/ui/GameUI.h"
#include "board/ui/UISammaryPanel.h"
#include "core/save/GameSave.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {
// Must match the name of the bool parameter in the pop-up's animator.
constexpr std::string_view kShowing = "showing";
}

void UIGameMenuPopUp::Describe(tartlet::Schema<UIGameMenuPopUp>& schema) {
    schema.Field("musicToggle", &UIGameMenuPopUp::musicToggle);
    schema.Field("sfxToggle", &UIGameMenuPopUp::sfxToggle);
    schema.Field("btnSetting", &UIGameMenuPopUp::btnSetting);
    schema.Operation("Show", &UIGameMenuPopUp::Show);
    schema.Operation("Hide", &UIGameMenuPopUp::Hide);
    schema.Operation("HideComplete", &UIGameMenuPopUp::HideComplete);
    // The kit's hide clip ends in this name.
    schema.Operation("OnHideComplete", &UIGameMenuPopUp::HideComplete);
    schema.Operation("DisableButton", &UIGameMenuPopUp::DisableButton);
    schema.Operation("OnClickExitBtn", &UIGameMenuPopUp::OnClickExitBtn);
    schema.Operation("ExitMap", &UIGameMenuPopUp::ExitMap);
    schema.Operation("OpenSettings", &UIGameMenuPopUp::OpenSettings);
    schema.Operation("OnMusicToggle", &UIGameMenuPopUp::OnMusicToggle);
    schema.Operation("OnSoundToggle", &UIGameMenuPopUp::OnSoundToggle);
}

void UIGameMenuPopUp::OnCreated() {
    inst = this;
    anim = object().GetComponent<tartlet::Animator>();
}

void UIGameMenuPopUp::OnStarted() {
    if (musicToggle) musicToggle->isOn(GameSave::musicMute());
    if (sfxToggle) sfxToggle->isOn(GameSave::soudMute());
    disableBtn = false;
    // Comes last in the start-up: OnCreated has already published inst and cached the animator, so
    // a later Show finds both.
    visible(false);
}

void UIGameMenuPopUp::Show() {
    if (visible()) return;
    // The animator sits on this same object, so the object is activated before the flag is raised.
    visible(true);
    if (anim) anim->SetBool(kShowing, true);
    disableBtn = false;
}

void UIGameMenuPopUp::Hide() {
    if (visible() && anim) anim->SetBool(kShowing, false);
}

void UIGameMenuPopUp::HideComplete() {
    visible(false);
}

void UIGameMenuPopUp::DisableButton() {
    if (btnSetting) btnSetting->interactable(false);
    Hide();
}

void UIGameMenuPopUp::OnClickExitBtn() {
    if (disableBtn) return;
    // Blocks further presses until the confirmation closes without OK or the menu is shown again.
    disableBtn = true;
    Hide();
    // The callbacks may run long after this call returns, so they hold a handle they can check
    // instead of a bare this.
    tartlet::Ref<UIGameMenuPopUp> self(this);
    LeaveLevel(
        *this,
        [self] {
            if (self) self->ExitMap();
        },
        [self] {
            if (self) self->disableBtn = false;
        });
}

// When the player leaves, this runs on the confirmation's OK. LeaveLevel's direct route to the map
// does not pass here, so it records no quit.
void UIGameMenuPopUp::ExitMap() {
    if (GameSave::inst) GameSave::inst->root()->levelStat.Quit();
    Hide();
    if (GameUI::current && GameUI::current->SummaryPanel) GameUI::current->SummaryPanel->ShowPanel();
}

void UIGameMenuPopUp::OpenSettings() {
    if (GameUI::current) GameUI::current->OpenSettings();
}

void UIGameMenuPopUp::OnMusicToggle(bool on) {
    GameSave::musicMute(!on);
}

void UIGameMenuPopUp::OnSoundToggle(bool on) {
    GameSave::soudMute(!on);
}

void UIWinPopUp::Describe(tartlet::Schema<UIWinPopUp>& schema) {
    schema.Field("content", &UIWinPopUp::content);
    schema.Field("dish", &UIWinPopUp::dish);
    schema.Field("bg", &UIWinPopUp::bg);
    schema.Field("dishSprite", &UIWinPopUp::dishSprite);
    schema.Field("dishSpriteHard", &UIWinPopUp::dishSpriteHard);
    schema.Field("bgSprite", &UIWinPopUp::bgSprite);
    schema.Field("bgSpriteHard", &UIWinPopUp::bgSpriteHard);
    schema.Operation("Show", &UIWinPopUp::Show);
    schema.Operation("Hide", &UIWinPopUp::Hide);
}

void UIWinPopUp::OnCreated() {
    inst = this;
    if (content) content->SetActive(false);
}

void UIWinPopUp::OnStarted() {
    const bool hard = BGData::SelectedLevelIsHard();
    // The look is chosen once at start from the selected level, not at each Show; an unset sprite
    // keeps the picture the image already has.
    const tartlet::SpriteRef& dishLook = hard ? dishSpriteHard : dishSprite;
    const tartlet::SpriteRef& bgLook = hard ? bgSpriteHard : bgSprite;
    if (dish && dishLook) dish->sprite(dishLook);
    if (bg && bgLook) bg->sprite(bgLook);
}

void UIWinPopUp::Show() {
    if (content) content->SetActive(true);
}

void UIWinPopUp::Hide() {
    if (content) content->SetActive(false);
}

TARTLET_COMPONENT(UIGameMenuPopUp)
TARTLET_COMPONENT(UIWinPopUp)
