#pragma once
// The clan page of the map (tab 3). It opens past level 20, waits for the game server and then
// for the internet, asks for the own group, and offers three tabs: without a group the open
// groups, a create form and a search; in a group the chat, the members and the same search.
// The tab toggles call Button1Click .. Button3Click; other screens refresh the page after a join,
// leave, creation, edit or name change with Refresh (hide, then show). The lists (open clans,
// members, search) are in UIGroupsPanelLists.cpp, the chat tab in UIGroupsPanelChat.cpp.
//
// Server replies can come after the player moved on: every list reply is checked against the tab
// that asked (a counter per request kind), and subscriptions to the game server's events are
// taken once and end with this component.

#include "core/panels/UIBasePanel.h"
#include "engine/render/Sprites.h"
#include "protocol/Records.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tartlet {

class Image;
class InputField;
class ScrollView;
class Text;
class Toggle;
class ToggleGroup;
class UIChatHelpMessage;
class UIFindTextMin;
class UIMyGroupUserItem;
class UINeedLevelController;
class UITypeGroupController;

class UIGroupsPanel : public UIBasePanel {
public:
    static void Describe(Schema<UIGroupsPanel>& schema);

    static constexpr int kClanLevel = 20;     // shown from level 20 ("currentLevel" + 1)
    static constexpr int kMemberCap = 50;     // sizes show as count + "/50"
    static constexpr int kCreatePrice = 300;  // coins to found a group
    static constexpr int kJoinBonus = 100;    // coins, once per save
    static constexpr std::size_t kMinSearch = 3;
    static constexpr float kNoInternetDelay = 1;
    static constexpr float kProbeRetry = 1;
    static constexpr float kChatLock = 0.5f;
    static constexpr double kHelpCooldown = 4 * 3600;  // seconds between life-help requests

    /// The page of the map, when the map is loaded and holds one.
    static UIGroupsPanel* Current();
    /// Hides and shows the page when it is visible, so that it asks the server again.
    static void Refresh();
    /// The emblem sprite of an avatar text; emblem 0 for anything that is no known index.
    static SpriteRef Emblem(const std::string& avatar);
    /// "{0}/50".
    static std::string CountText(std::int64_t count);
    /// The help countdown as hours:minutes:seconds without leading zeros; "" at 4 hours or more.
    static std::string CountdownText(double elapsedSeconds);

    void Button1Click(bool isOn);
    void Button2Click(bool isOn);
    void Button3Click(bool isOn);
    void Find();
    void ButtonGroupInfo();
    void ButtonCreateGroup();
    void OnSelectFlag();
    void OnSelectFlagComplite();
    void ShowNoInternet();

    // Chat.
    void OnSendMessage();
    void ButtonGetHelp();
    void CalkTime();
    void UnlockButton();
    void OnMesageHandler(const protocol::ChatMessage& message);
    void OnChangeOnline(const std::vector<std::string>& ids);
    void OnDisconnectHandler();

    /// True once the own-groups reply of the last showing came.
    bool groupKnown() const { return groupKnown_; }
    bool inGroup() const { return group_.has_value(); }

    Ref<Object> main, reachLevel;
    Ref<Text> button1Text, button2Text;
    Ref<Text> ChatGroupName, myGroupName, myGroupPlayersCount;
    Ref<Image> ChaGgroupAva, myGroupAva;
    Ref<Object> noConnectContent, groupsContent, createGroupContent, findContent, chatContent, myGroupContent;
    /// The note over each list while it loads or is empty (optional).
    Ref<Text> groupsNote, membersNote, chatNote;
    std::string groupPref, myGroupUserItemPref;
    Ref<Object> content, findContext, myGroupContext;
    Ref<InputField> inputFind;
    Ref<UIFindTextMin> findErrorText;
    Ref<ToggleGroup> group;
    /// Tab 1's toggle: the own-groups reply turns it on.
    Ref<Toggle> firstTab;
    bool isInternet = false;
    bool lockbutton = true;
    std::map<std::string, Ref<UIMyGroupUserItem>> mygroupUserList;

    // Create tab.
    Ref<InputField> createGroupName, createGroupDescription;
    Ref<Image> createGroupFlag;
    Ref<UITypeGroupController> UITypeGroupController;
    Ref<UINeedLevelController> UINeedLevelController;

    // Chat tab.
    Ref<InputField> chatInput;
    Ref<ScrollView> chatScrollRect;
    Ref<Object> chatContext;
    std::string chatMessagePref, chatHelpMessagePref, chatSystemMessagePref;
    Ref<Text> onlineText;
    Ref<Object> requstLifeTextButton, requestLifeTimeButton;
    Ref<Text> requestLifeTimeText;
    std::vector<Ref<UIChatHelpMessage>> list_message;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    static constexpr int kScrollFrames = 2;

    enum class Tab { None, List, Create, Find, Chat, Members };

    Routine WaitConnection();
    Routine WaitConnectionHost();
    void PostOnShow();
    void OnMyGroup(const std::optional<protocol::UserGroup>& own);
    void OnDisconnect();
    void DeactiveAllContent();
    void ShowGroupList();
    void ShowMembers();
    void OpenChat();
    void OnFindReply(const std::string& reply);
    void ShowFindToast(const std::string& term);
    void AddChatRow(const protocol::ChatMessage& message);
    void ScrollChatDown();
    void Subscribe();
    void Unsubscribe();
    bool PassedLevel() const;

    std::optional<protocol::UserGroup> group_;
    bool groupKnown_ = false;
    /// The second or third tab, tapped while the page still waited for the own group: it opens
    /// once the group is known, in place of the first tab. 0 when none was.
    int waitingTab_ = 0;
    bool creating_ = false;
    Tab tab_ = Tab::None;
    std::uint64_t ask_ = 0;  // raised by every tab change: replies of an older tab are dropped
    std::uint64_t findAsk_ = 0;
    int scrollFrames_ = 0;
};

}  // namespace tartlet
