/*
 * Takes the clan page from being shown to an open tab. OnShow waits for the game server, probes a
 * web host until it answers, then asks for the player's own group; that answer decides whether the
 * first two tabs mean chat and members or group list and creation. A show, a hide, a disconnect or
 * a tab change raises ask_, and a group answer tagged with an older number is dropped. Until the
 * group is known, groupKnown_ holds tab clicks back and waitingTab_ remembers the last one.
 * Opening a tab goes through DeactiveAllContent first, which also drops the message and online
 * listeners.
 */
#include "online/ui/UIGroupsPanel.h"

#include "core/panels/UIBackPanel.h"
#include "core/panels/UINotificationPanel.h"
#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/map/UIMap.h"
#include "online/Analitics.h"
#include "online/GameServer.h"
#include "online/GroupData.h"
#include "online/ui/UIChatRows.h"
#include "online/ui/UIGroupForms.h"
#include "online/ui/UIGroupRows.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <cmath>
#include <memory>
#include <utility>

namespace tartlet {
namespace {

constexpr float kNoMoneyHeight = 0;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text(text);
}

std::string Translated(const char* term, const char* fallback) {
    std::string text;
    return Localization::TryGetText(term, text) ? text : std::string(fallback);
}

void ClearRows(Engine& engine, const Ref<Object>& container) {
    if (!container) return;
    for (const auto& row : container->children()) engine.Destroy(row.get());
}

int PlayerLevel() {
    return GameSave::inst ? GameSave::inst->currentLevel() : 0;
}

}  // namespace

// Null when no map is loaded or its panel is missing or of another type, so callers test the
// result.
UIGroupsPanel* UIGroupsPanel::Current() {
    return UIMap::current ? dynamic_cast<UIGroupsPanel*>(UIMap::current->UIGroupsPanel.get()) : nullptr;
}

// A full hide and show, because OnShow leads to the request for the own group. A hidden page is
// left alone: its next show asks anyway.
void UIGroupsPanel::Refresh() {
    UIGroupsPanel* page = Current();
    if (!page || !page->visible()) return;
    page->Hide();
    page->Show();
}

// The emblem list lives in UIFlagPanel, so an empty sprite comes back when that panel does not
// exist.
SpriteRef UIGroupsPanel::Emblem(const std::string& avatar) {
    UIFlagPanel* flags = UIFlagPanel::inst.get();
    if (!flags) return {};
    return flags->Flag(GroupEmblem(avatar, static_cast<int>(flags->flags.size())));
}

std::string UIGroupsPanel::CountText(std::int64_t count) {
    return std::to_string(count) + "/" + std::to_string(kMemberCap);
}

std::string UIGroupsPanel::CountdownText(double elapsedSeconds) {
    if (elapsedSeconds >= kHelpCooldown) return {};
    // With 3725.4 seconds left, floor gives 3725 and the text is 1:2:5: 3725 / 3600 = 1, the
    // remaining 125 / 60 = 2, and 5 are left over. The parts are not padded with zeros. A negative
    // elapsed time, as after the clock was set back, counts as 0 and shows the full cooldown; once
    // the cooldown is over the text is empty.
    const auto left = static_cast<std::int64_t>(std::floor(kHelpCooldown - std::max(0.0, elapsedSeconds)));
    constexpr std::int64_t kHour = 3600, kMinute = 60;
    return std::to_string(left / kHour) + ":" + std::to_string(left % kHour / kMinute) + ":" +
           std::to_string(left % kMinute);
}

void UIGroupsPanel::Describe(Schema<UIGroupsPanel>& schema) {
    DescribeBase(schema);
    schema.Field("main", &UIGroupsPanel::main);
    schema.Field("reachLevel", &UIGroupsPanel::reachLevel);
    schema.Field("button1Text", &UIGroupsPanel::button1Text);
    schema.Field("button2Text", &UIGroupsPanel::button2Text);
    schema.Field("ChatGroupName", &UIGroupsPanel::ChatGroupName);
    schema.Field("ChaGgroupAva", &UIGroupsPanel::ChaGgroupAva);
    schema.Field("myGroupName", &UIGroupsPanel::myGroupName);
    schema.Field("myGroupAva", &UIGroupsPanel::myGroupAva);
    schema.Field("myGroupPlayersCount", &UIGroupsPanel::myGroupPlayersCount);
    schema.Field("noConnectContent", &UIGroupsPanel::noConnectContent);
    schema.Field("groupsContent", &UIGroupsPanel::groupsContent);
    schema.Field("createGroupContent", &UIGroupsPanel::createGroupContent);
    schema.Field("findContent", &UIGroupsPanel::findContent);
    schema.Field("chatContent", &UIGroupsPanel::chatContent);
    schema.Field("myGroupContent", &UIGroupsPanel::myGroupContent);
    schema.Field("groupsNote", &UIGroupsPanel::groupsNote);
    schema.Field("membersNote", &UIGroupsPanel::membersNote);
    schema.Field("chatNote", &UIGroupsPanel::chatNote);
    schema.Field("groupPref", &UIGroupsPanel::groupPref);
    schema.Field("myGroupUserItemPref", &UIGroupsPanel::myGroupUserItemPref);
    schema.Field("content", &UIGroupsPanel::content);
    schema.Field("findContext", &UIGroupsPanel::findContext);
    schema.Field("myGroupContext", &UIGroupsPanel::myGroupContext);
    schema.Field("inputFind", &UIGroupsPanel::inputFind);
    schema.Field("findErrorText", &UIGroupsPanel::findErrorText);
    schema.Field("group", &UIGroupsPanel::group);
    schema.Field("firstTab", &UIGroupsPanel::firstTab);
    schema.Field("createGroupName", &UIGroupsPanel::createGroupName);
    schema.Field("createGroupDescription", &UIGroupsPanel::createGroupDescription);
    schema.Field("createGroupFlag", &UIGroupsPanel::createGroupFlag);
    schema.Field("UITypeGroupController", &UIGroupsPanel::UITypeGroupController);
    schema.Field("UINeedLevelController", &UIGroupsPanel::UINeedLevelController);
    schema.Field("chatInput", &UIGroupsPanel::chatInput);
    schema.Field("chatScrollRect", &UIGroupsPanel::chatScrollRect);
    schema.Field("chatContext", &UIGroupsPanel::chatContext);
    schema.Field("chatMessagePref", &UIGroupsPanel::chatMessagePref);
    schema.Field("chatHelpMessagePref", &UIGroupsPanel::chatHelpMessagePref);
    schema.Field("chatSystemMessagePref", &UIGroupsPanel::chatSystemMessagePref);
    schema.Field("onlineText", &UIGroupsPanel::onlineText);
    schema.Field("requstLifeTextButton", &UIGroupsPanel::requstLifeTextButton);
    schema.Field("requestLifeTimeButton", &UIGroupsPanel::requestLifeTimeButton);
    schema.Field("requestLifeTimeText", &UIGroupsPanel::requestLifeTimeText);
    schema.Operation("Button1Click", &UIGroupsPanel::Button1Click);
    schema.Operation("Button2Click", &UIGroupsPanel::Button2Click);
    schema.Operation("Button3Click", &UIGroupsPanel::Button3Click);
    schema.Operation("Find", &UIGroupsPanel::Find);
    schema.Operation("ButtonGroupInfo", &UIGroupsPanel::ButtonGroupInfo);
    schema.Operation("ButtonCreateGroup", &UIGroupsPanel::ButtonCreateGroup);
    schema.Operation("OnSelectFlag", &UIGroupsPanel::OnSelectFlag);
    schema.Operation("OnSelectFlagComplite", &UIGroupsPanel::OnSelectFlagComplite);
    // Invoke and CancelInvoke name ShowNoInternet by its string, so this entry, those calls and
    // the method have to be renamed together.
    schema.Operation("ShowNoInternet", &UIGroupsPanel::ShowNoInternet);
    schema.Operation("OnSendMessage", &UIGroupsPanel::OnSendMessage);
    schema.Operation("ButtonGetHelp", &UIGroupsPanel::ButtonGetHelp);
    schema.Operation("CalkTime", &UIGroupsPanel::CalkTime);
    schema.Operation("UnlockButton", &UIGroupsPanel::UnlockButton);
}

void UIGroupsPanel::OnCreated() {
    UIBasePanel::OnCreated();
    isInternet = false;
    lockbutton = true;
}

void UIGroupsPanel::OnDestroyed() {
    // The server's events were given this panel as a raw pointer, so the listeners go before the
    // panel does.
    Unsubscribe();
    UIBasePanel::OnDestroyed();
}

bool UIGroupsPanel::PassedLevel() const {
    // The level after the one reached counts: if kClanLevel were 20, a currentLevel of 19 would
    // open the page and 18 would not.
    return PlayerLevel() + 1 >= kClanLevel;
}

void UIGroupsPanel::OnShow() {
    UIBasePanel::OnShow();
    // Group answers to an earlier show no longer match from here on, even if this call ends at the
    // level check.
    ++ask_;
    if (!PassedLevel()) {
        SetActive(reachLevel, true);
        SetActive(main, false);
        return;
    }
    SetActive(main, true);
    SetActive(reachLevel, false);
    if (UIBackPanelPre* shade = UIBackPanelPre::current()) shade->Show();
    SetActive(noConnectContent, false);
    DeactiveAllContent();
    // Old routines stop before a new one starts, because OnShow also runs again from
    // WaitConnection after a reconnect and must not leave two probe loops behind.
    StopAllRoutines();
    CancelInvoke("ShowNoInternet");
    GameServer* server = GameServer::inst.get();
    if (server && server->isConnected) {
        StartRoutine(WaitConnectionHost());
    } else {
        StartRoutine(WaitConnection());
    }
}

void UIGroupsPanel::OnHide() {
    UIBasePanel::OnHide();
    ++ask_;
    // Same test as in OnShow: below the clan level the shade was not raised and no listener was
    // added, so there is nothing to undo.
    if (PassedLevel()) {
        if (UIBackPanelPre* shade = UIBackPanelPre::current()) shade->Hide();
        if (GameServer::inst) GameServer::inst->OnDisconnect.Remove(this, &UIGroupsPanel::OnDisconnect);
    }
    StopAllRoutines();
    CancelInvoke("ShowNoInternet");
}

Routine UIGroupsPanel::WaitConnection() {
    SetActive(noConnectContent, true);
    co_await Until([] { return GameServer::inst && GameServer::inst->isConnected; });
    SetActive(noConnectContent, false);
    // Starts the sequence over; with isConnected now true, OnShow takes the WaitConnectionHost
    // path. It stays the last statement because OnShow stops all routines, this one included.
    OnShow();
}

Routine UIGroupsPanel::WaitConnectionHost() {
    // A quick answer cancels this call below, so the notice can appear only for a probe that takes
    // longer than the delay.
    Invoke("ShowNoInternet", kNoInternetDelay);
    while (true) {
        // Shared with the callback, because a web reply can come after this routine was stopped
        // and would otherwise write into a destroyed frame. The empty optional means no reply yet,
        // which is different from false, a failed one.
        auto answer = std::make_shared<std::optional<bool>>();
        const Settings* settings = engine().Service<Settings>();
        WebClient* web = engine().Service<WebClient>();
        const std::string url = settings ? settings->GetString("web.secondHost") : std::string();
        // Without a web service or a configured host the probe counts as failed, and the loop
        // tries again after kProbeRetry.
        if (web && !url.empty()) {
            web->Get(url, [answer](const WebResponse& response) { *answer = response.ok(); });
        } else {
            *answer = false;
        }
        co_await Until([answer] { return answer->has_value(); });
        const std::optional<bool>& reply = *answer;
        isInternet = reply && *reply;
        if (isInternet) break;
        Log::Info("No Internet!");
        co_await Seconds(kProbeRetry);
    }
    CancelInvoke("ShowNoInternet");
    SetActive(noConnectContent, false);
    PostOnShow();
}

void UIGroupsPanel::ShowNoInternet() {
    if (!isInternet) SetActive(noConnectContent, true);
}

void UIGroupsPanel::PostOnShow() {
    if (group) group->SetAllTogglesOff(false);
    GameServer* server = GameServer::inst.get();
    if (!server) return;
    if (server->userName.empty()) {
        Log::Info("Open Name Enter");
        if (UIEnterNamePanel::inst) UIEnterNamePanel::inst->Show();
    }
    // From here until OnMyGroup, tab clicks are only remembered. They return before raising ask_,
    // so the pending answer stays valid.
    groupKnown_ = false;
    waitingTab_ = 0;
    const std::uint64_t asked = ask_;
    Ref<UIGroupsPanel> self(this);
    server->GetMyGroup([self, asked](const std::optional<protocol::UserGroup>& own) {
        if (self && self->ask_ == asked) self->OnMyGroup(own);
    });
    // Taken once: a reconnect that shows the page again must not add a second listener.
    server->OnDisconnect.Remove(this, &UIGroupsPanel::OnDisconnect);
    server->OnDisconnect.Add(this, &UIGroupsPanel::OnDisconnect);
}

void UIGroupsPanel::OnMyGroup(const std::optional<protocol::UserGroup>& own) {
    // The tab clicks and the group card read group_ later without asking again; an empty value is
    // treated as being in no group.
    group_ = own;
    groupKnown_ = true;
    if (own) {
        Log::Info("My Group name is: {}", own->group.Name);
        SetText(button1Text, Translated("GroupPanelChat", "Chat"));
        SetText(button2Text, Translated("GroupPanelGroup", "My group"));
        SetText(ChatGroupName, own->group.Name);
        SetText(myGroupName, own->group.Name);
        if (ChaGgroupAva) ChaGgroupAva->sprite(Emblem(own->group.AvatarUrl));
        if (myGroupAva) myGroupAva->sprite(Emblem(own->group.AvatarUrl));
        SetText(myGroupPlayersCount, CountText(own->group.Count));
    } else {
        SetText(button1Text, Translated("GroupPanelGroups", "Groups"));
        SetText(button2Text, Translated("GroupPanelCreate", "Create"));
    }
    lockbutton = false;
    if (!firstTab) return;
    // A tab the player chose while the page waited is the one that opens now.
    if (const int waiting = std::exchange(waitingTab_, 0); waiting == 2) {
        Button2Click(true);
        return;
    } else if (waiting == 3) {
        Button3Click(true);
        return;
    }
    // A waiting tab 1 ends up here too, as it matches neither branch above. A toggle that is
    // already on would not change when set, so the tab is opened directly in that case; otherwise
    // switching it on is left to bring the click.
    if (firstTab->isOn()) {
        Button1Click(true);
    } else {
        firstTab->isOn(true);
    }
}

void UIGroupsPanel::OnDisconnect() {
    if (!visible() || !PassedLevel()) return;
    ++ask_;
    DeactiveAllContent();
    // The stop comes before the start, or it would end the wait that had just begun. When the
    // connection is back, WaitConnection runs OnShow and the group is asked for anew.
    StopAllRoutines();
    StartRoutine(WaitConnection());
}

void UIGroupsPanel::DeactiveAllContent() {
    SetActive(groupsContent, false);
    SetActive(createGroupContent, false);
    SetActive(findContent, false);
    SetActive(chatContent, false);
    SetActive(myGroupContent, false);
    tab_ = Tab::None;
    if (GameServer* server = GameServer::inst.get()) {
        // Removed together with the tabs, so messages do not reach a closed chat; a tab that wants
        // these events has to add its listeners after this call.
        server->OnChangeOnline.Remove(this, &UIGroupsPanel::OnChangeOnline);
        server->OnMessage.Remove(this, &UIGroupsPanel::OnMesageHandler);
    }
}

void UIGroupsPanel::Unsubscribe() {
    if (GameServer* server = GameServer::inst.get()) {
        server->OnChangeOnline.Remove(this, &UIGroupsPanel::OnChangeOnline);
        server->OnMessage.Remove(this, &UIGroupsPanel::OnMesageHandler);
        server->OnDisconnect.Remove(this, &UIGroupsPanel::OnDisconnect);
        server->OnDisconnect.Remove(this, &UIGroupsPanel::OnDisconnectHandler);
    }
}

void UIGroupsPanel::Button1Click(bool isOn) {
    // The tab being left reports false and must not clear the one being opened.
    if (!isOn) return;
    if (!groupKnown_) {
        waitingTab_ = 1;
        return;
    }
    DeactiveAllContent();
    ++ask_;
    if (group_) {
        OpenChat();
    } else {
        ShowGroupList();
    }
}

void UIGroupsPanel::Button2Click(bool isOn) {
    if (!isOn) return;
    if (!groupKnown_) {
        waitingTab_ = 2;
        return;
    }
    DeactiveAllContent();
    ++ask_;
    if (group_) {
        ShowMembers();
    } else {
        tab_ = Tab::Create;
        // Puts the emblem currently selected in the shared picker on the form before it is shown.
        OnSelectFlagComplite();
        SetActive(createGroupContent, true);
    }
}

void UIGroupsPanel::Button3Click(bool isOn) {
    if (!isOn) return;
    if (!groupKnown_) {
        waitingTab_ = 3;
        return;
    }
    if (findErrorText) findErrorText->object().SetActive(false);
    DeactiveAllContent();
    ++ask_;
    tab_ = Tab::Find;
    SetActive(findContent, true);
    ClearRows(engine(), findContext);
    if (inputFind) inputFind->text("");
}

void UIGroupsPanel::ButtonGroupInfo() {
    if (!group_ || !UIMap::current) return;
    if (auto* card = dynamic_cast<UIGroupInfoPanel*>(UIMap::current->UIGroupInfoPanel.get())) card->Init(group_->group);
}

void UIGroupsPanel::ButtonCreateGroup() {
    GameServer* server = GameServer::inst.get();
    GameSave* save = GameSave::inst.get();
    if (!server || !server->isConnected || !save || creating_) return;
    // This early test spends nothing; the coins are taken when the server has answered, and the
    // balance may have changed by then.
    if (save->numMoney() < kCreatePrice) {
        if (UIMap::current && UIMap::current->notificationPanel)
            UIMap::current->notificationPanel->Show("FullLivesTextNoMoney", kNoMoneyHeight);
        return;
    }
    creating_ = true;
    // The picker's index is sent as text, the form in which Emblem later gets it back from
    // AvatarUrl; 0 stands in when there is no picker.
    const int icon = UIFlagPanel::inst ? UIFlagPanel::inst->selected : 0;
    Ref<UIGroupsPanel> self(this);
    server->SendNewGroup(createGroupName ? createGroupName->text() : std::string(), std::to_string(icon),
                         createGroupDescription ? createGroupDescription->text() : std::string(),
                         UITypeGroupController && UITypeGroupController->isPrivate,
                         UINeedLevelController ? UINeedLevelController->level : 0, [self](bool made) {
                             // Cleared on failure as well, so the player can try again. The
                             // payment below does not depend on self: it is due even if the page
                             // is gone.
                             if (self) self->creating_ = false;
                             if (!made) return;
                             // Paid only once the server took the group; never below zero.
                             if (GameSave* payer = GameSave::inst.get(); payer && payer->TrySpendMoney(kCreatePrice)) {
                                 Analitics::CoinsSpent("groupCreated", "menu", "groupCreated", kCreatePrice);
                             } else {
                                 Log::Warning("Group created without the coins to pay for it");
                             }
                             Refresh();
                         });
}

void UIGroupsPanel::OnSelectFlag() {
    if (UIFlagPanel::inst) UIFlagPanel::inst->Show();
}

void UIGroupsPanel::OnSelectFlagComplite() {
    // Reads the same selected index that ButtonCreateGroup sends, so the form shows the emblem the
    // group will get.
    if (createGroupFlag && UIFlagPanel::inst)
        createGroupFlag->sprite(UIFlagPanel::inst->Flag(UIFlagPanel::inst->selected));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIGroupsPanel, "UIGroupsPanel")
