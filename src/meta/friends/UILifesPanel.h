#pragma once
// The gifted-lives page (tab 1): lives that clan mates sent, kept in the save text "Lifes" as
// {"lifes": [{"player": id, "playerName": name}, ...]} in arrival order. Each row takes its life:
// at full lives only a toast; otherwise its entry goes (when it is still where the page saw it)
// and one life comes. The page is rebuilt on every show and after every take. With the server
// connected and no clan yet (and the clan bonus not had) it shows the join-a-clan page instead;
// with no lives waiting, the empty page.
//
// The social-network panels (received social lives, friends, connect, the map button) read the
// social session: its received lives (SocialManager::Lives of the Facebook channel, VkLives of the
// VK channel) and its friends. A received-life row names the sender and shows the sender's picture
// when the session has it; taking one gives nothing yet (the channels carry no taking back).

#include "core/panels/UIBasePanel.h"

#include <string>

namespace tartlet {

class Image;
class Text;
class UIFriendsLive;
class UILifesPanel;

class UILivesPanelItem : public Component {
public:
    static void Describe(Schema<UILivesPanelItem>& schema);
    /// More lives than this count as full.
    static constexpr int kFullLives = 4;

    void Use();

    Ref<Text> playerNameText;
    std::string playerId;
    int jsonId = 0;
    Ref<UILifesPanel> panel;
};

class UILifesPanel : public UIBasePanel {
public:
    static void Describe(Schema<UILifesPanel>& schema);
    static constexpr const char* kKey = "Lifes";

    void Rebuild();
    /// The rows of the last rebuild.
    int rows() const { return rows_; }

    std::string lifePref;
    Ref<Object> lifeContext, NoMoreLife, NoTeam;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    int rows_ = 0;
};

/// Lives received from social friends, one row a gift, rebuilt on every show.
class UISocialFriendsLives : public UIBasePanel {
public:
    static void Describe(Schema<UISocialFriendsLives>& schema);
    void OnClickFriendsButton() {}
    /// The rows of the last show.
    int rows() const { return rows_; }

    std::string friendPref;
    Ref<Object> content;

protected:
    void OnShow() override;

private:
    void AddVkRows();
    void AddRequestRows();
    UIFriendsLive* AddRow();

    int rows_ = 0;
};

class UIFriendsLive : public Component {
public:
    static void Describe(Schema<UIFriendsLive>& schema);
    void OnClickLive();
    /// Shows the sender's picture of `iconURL` once the session has it; nothing without an address.
    void LoadIcon();

    std::string id, iconURL;
    Ref<Text> username;
    Ref<Image> icon;
};

/// The player's social friends with send, visit and invite buttons; empty without a network.
class UISocialFriendsPanel : public UIBasePanel {
public:
    static void Describe(Schema<UISocialFriendsPanel>& schema);
    void OnClickFriendsButton();

    std::string friendPref;
    Ref<Object> content;
    Ref<Text> textInfo;
    std::string currentFriendSendLive;

protected:
    void OnShow() override;
};

class UISocialConnectPanel : public UIBasePanel {
public:
    static void Describe(Schema<UISocialConnectPanel>& schema);
    void OnClickConnectBtn();
};

class UISocialButtonController : public Component {
public:
    static void Describe(Schema<UISocialButtonController>& schema);
    void SocialLogin();

    Ref<Object> fb, friends, lives;
    Ref<Text> count;

protected:
    void OnFrame() override;
};

}  // namespace tartlet
