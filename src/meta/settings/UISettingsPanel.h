#pragma once
// The settings panel: sound switches, the player's server id, the name and language panels, the
// social login and logout, and the links to the help, support and store pages. The map root's
// OpenSettings and the level screen show it; the web players' form (UISettingPanelVK) is the same
// panel. Opening it on the map first puts away the tab pages and selects the home tab.
//
// The toggles read "on means muted"; the save's mute setters take "sound on", so the handlers negate.

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Engine;
class Object;
class Text;
class Toggle;

class UISettingsPanel : public UIBasePanel {
public:
    static void Describe(Schema<UISettingsPanel>& schema);
    /// The text of the id field: "ID: " and the server id while connected, else "offline".
    static std::string IdText();

    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);
    void OnClickChangeName();
    void OnClickLanguage();
    void SocialLoginClick();
    void SocialSignOutClick();
    void OnClickLogOUT() { SocialSignOutClick(); }
    void Help();
    void Repotr() { Help(); }
    void Rate();
    void Support();
    void OtherGames();

    Ref<Toggle> musicToggle, sfxToggle;
    Ref<Object> connectButton, disconnectButton;
    Ref<Text> useId;

protected:
    void OnStarted() override;
    void OnShow() override;
};

/// The settings panel that the web players see; it has nothing of its own.
class UISettingPanelVK : public UISettingsPanel {
public:
    static void Describe(Schema<UISettingPanelVK>& schema) { schema.template Base<UISettingsPanel>(); }
};

/// Runs the internet check when the scene has its guard (it shows the no-internet panel offline).
void CheckInternet();
/// Opens the page of a link setting ("links.gameStore" ...), when the app has a browser.
void OpenLink(Engine& engine, const char* setting);

}  // namespace tartlet
