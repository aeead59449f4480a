/*
 * Fills and drives the settings panel. The two switches are read from the save once, at the start,
 * while the id, the open map pages and the login buttons are brought up to date at each showing,
 * because they can change between two showings. The button handlers pass the work on to singletons
 * and services and skip it when these are absent, so the panel also runs on a screen without a
 * map. The link handlers go through OpenLink, which looks the address up in the settings.
 */
#include "meta/settings/UISettingsPanel.h"

#include "core/panels/UIMsgPanel.h"
#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/map/PageControls.h"
#include "meta/map/UIMap.h"
#include "meta/settings/UILanguagePanel.h"
#include "online/GameServer.h"
#include "online/SocialManager.h"
#include "platform/Links.h"
#include "platform/Settings.h"
#include "platform/social/SocialNetwork.h"

namespace tartlet {
namespace {

constexpr const char* kContactPage = "links.developerContact";
constexpr const char* kSocialPage = "links.social";
constexpr const char* kDeveloperStore = "links.developerStore";

// Sets the flag but never clears it, so one variable can be passed through several calls and ends
// up true if at least one page was open.
void HidePage(UIBasePanel* panel, bool& hidden) {
    if (panel && panel->visible()) {
        panel->Hide();
        hidden = true;
    }
}

}  // namespace

void CheckInternet() {
    if (UINoInternerMsg* guard = UINoInternerMsg::inst()) guard->CheckInternetOnly();
}

// Takes the key of a setting, not an address. A missing service or an empty setting makes the
// press do nothing.
void OpenLink(Engine& engine, const char* setting) {
    const Settings* settings = engine.Service<Settings>();
    Links* links = engine.Service<Links>();
    if (!settings || !links) return;
    std::string url = settings->GetString(setting);
    if (!url.empty()) links->Open(url);
}

void UISettingsPanel::Describe(Schema<UISettingsPanel>& schema) {
    DescribeBase(schema);
    schema.Field("musicToggle", &UISettingsPanel::musicToggle);
    schema.Field("sfxToggle", &UISettingsPanel::sfxToggle);
    schema.Field("connectButton", &UISettingsPanel::connectButton);
    schema.Field("disconnectButton", &UISettingsPanel::disconnectButton);
    schema.Field("useId", &UISettingsPanel::useId);
    schema.Operation("OnMusicToggle", &UISettingsPanel::OnMusicToggle);
    schema.Operation("OnSoundToggle", &UISettingsPanel::OnSoundToggle);
    schema.Operation("OnClickChangeName", &UISettingsPanel::OnClickChangeName);
    schema.Operation("OnClickLanguage", &UISettingsPanel::OnClickLanguage);
    schema.Operation("SocialLoginClick", &UISettingsPanel::SocialLoginClick);
    schema.Operation("SocialSignOutClick", &UISettingsPanel::SocialSignOutClick);
    // OnClickLogOUT and Repotr lead to the same code as SocialSignOutClick and Help, but are
    // registered under their own names so that a button bound to either name works.
    schema.Operation("OnClickLogOUT", &UISettingsPanel::OnClickLogOUT);
    schema.Operation("Help", &UISettingsPanel::Help);
    schema.Operation("Repotr", &UISettingsPanel::Repotr);
    schema.Operation("Rate", &UISettingsPanel::Rate);
    schema.Operation("Support", &UISettingsPanel::Support);
    schema.Operation("OtherGames", &UISettingsPanel::OtherGames);
}

// With userId "42" a connected player sees "ID: 42". The id is used only while isConnected holds;
// otherwise the text comes from the localization, with "offline" passed as its default.
std::string UISettingsPanel::IdText() {
    GameServer* server = GameServer::inst.get();
    if (server && server->isConnected) return "ID: " + server->userId;
    return ::Localization::GetText("SettingsOffline", "offline");
}

void UISettingsPanel::OnStarted() {
    // Without notice: the stored values must not be written back by their own display.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(GameSave::musicMute());
    if (sfxToggle) sfxToggle->SetIsOnWithoutNotify(GameSave::soudMute());
    if (useId) useId->text(IdText());
}

void UISettingsPanel::OnShow() {
    UIBasePanel::OnShow();
    // In the language chosen since the start, and the connection as it is now.
    if (useId) useId->text(IdText());
    // Without a current map there are no pages to put away, and the tabs are left alone.
    if (UIMap* map = UIMap::current.get()) {
        bool hidden = false;
        HidePage(map->ratingPanel.get(), hidden);
        HidePage(map->UIGroupsPanel.get(), hidden);
        HidePage(map->lifesPanel.get(), hidden);
        HidePage(map->moneyPanel.get(), hidden);
        // The home tab is selected only when a page was really put away, so that the tab bar does
        // not go on pointing at a hidden page.
        if (hidden && PageControls::inst) PageControls::inst->Select(PageControls::Home);
    }
    SocialManager* social = SocialManager::inst.get();
    const SocialNetwork* network = social ? social->Network() : nullptr;
    // Each link of the chain must hold: a manager, its initialization, a network and a login. If
    // one fails the player counts as logged out, and exactly one of the two buttons is active.
    const bool loggedIn = social && social->isInit && network && network->IsLoggedIn();
    if (connectButton) connectButton->SetActive(!loggedIn);
    if (disconnectButton) disconnectButton->SetActive(loggedIn);
}

// Muting arrives as on = true and must reach the setter as false; passing the value on unchanged
// would swap the two states.
void UISettingsPanel::OnMusicToggle(bool on) {
    GameSave::musicMute(!on);
}
void UISettingsPanel::OnSoundToggle(bool on) {
    GameSave::soudMute(!on);
}

// The name panel belongs to the map, so the press does nothing where no map is current.
void UISettingsPanel::OnClickChangeName() {
    if (UIMap* map = UIMap::current.get(); map && map->UIEnterNamePanel) map->UIEnterNamePanel->ShowNext();
}

void UISettingsPanel::OnClickLanguage() {
    if (UILanguagePanel::current) UILanguagePanel::current->ShowNext();
}

void UISettingsPanel::SocialLoginClick() {
    if (SocialManager::inst) SocialManager::inst->Login();
}
void UISettingsPanel::SocialSignOutClick() {
    if (SocialManager::inst) SocialManager::inst->LogOUT();
}

void UISettingsPanel::Help() {
    // The check gives no result back, so the page is requested whatever it finds.
    CheckInternet();
    OpenLink(engine(), kContactPage);
}

void UISettingsPanel::Rate() {
    CheckInternet();
}
void UISettingsPanel::Support() {
    OpenLink(engine(), kSocialPage);
}

void UISettingsPanel::OtherGames() {
    CheckInternet();
    OpenLink(engine(), kDeveloperStore);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UISettingsPanel, "UISettingsPanel")
TARTLET_COMPONENT_NAMED(tartlet::UISettingPanelVK, "UISettingPanelVK")
