#pragma once
// The game's social-network layer. Start-up calls Init and waits for `isInit`, which comes in
// every case: no network in this build, not logged in, a refused server login, or the own id
// answered. A logged-in player's token logs in to the game server (GameServer::LoginWithSocial),
// then the profile and friends are read once per run, each friend's level through the server,
// and the cloud save of that account is synchronised (ParseMenager::GetSaveFromServer).
//
// The network is the platform's SocialNetwork, found as an engine service (none: the player is
// on no network and Init finishes at once); this component polls it each frame. The same
// component schedules the reminders when the app pauses and cancels them when it comes back
// (SocialManagerReminders.cpp). Tokens never reach the log.

#include "engine/core/Component.h"
#include "engine/render/Sprites.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tartlet {

class PhotoCache;
class SocialNetwork;
struct SocialResult;
struct SocialGraphReply;

class SocialManager : public Component {
public:
    enum class SocialType { none = 0, vk = 1, ok = 2, fb = 3, mobile = 4 };

    struct FriendInfo {
        std::string name;
        std::string photoURL;
        std::string id;
        int level = 0;
        int beautyLevel = 0;
        /// The downloaded picture; none until LoadPhoto finished, and after a failed download.
        std::optional<SpriteRef> photo;
        std::string serverId;
    };
    /// One friend as the network lists it (the fields the game reads).
    struct FriendEntry {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string pictureUrl;
    };

    static void Describe(Schema<SocialManager>& schema);

    SocialManager();
    ~SocialManager() override;

    static inline Ref<SocialManager> inst;

    void Init();
    void Login();
    void LogOUT();
    /// The platform's social network; none when the player is on no network.
    SocialNetwork* Network() const;
    /// A life as an app request to the friends of a comma-separated id list (at most one).
    void SendGift(const std::string& friendIds);
    void IviteFriend();
    void PostToFeed(const std::string& message);
    /// The listed friend of that id, or nothing.
    std::optional<FriendEntry> GetFriend(const std::string& id) const;
    /// The friend's downloaded picture: the record's, else the one fetched for its address;
    /// nothing while it is on its way or when it could not be had.
    std::optional<SpriteRef> PhotoOf(const FriendInfo& info) const;

    // Entries a web build's hosting page calls by name (through the network's CallEntry).
    /// The start text: "<user id>,<server address>_<rest>".
    void SAPIInit(const std::string& startText);
    /// The VK friend list as JSON: {"response": [{"id": 7, "first_name", "last_name", "photo_200"}]}.
    void GetFriendsVK(const std::string& json);
    void SucsessSendGift(const std::string&) {}
    /// Shows the map's lives panel when VK lives are waiting.
    void ShowPanel();

    // Reminders.
    void SetupNotificationsAndroid();
    void SetupNotifications() { SetupNotificationsAndroid(); }

    SocialType social = SocialType::mobile;
    bool isInit = false;
    bool isLoggin = false;
    std::string userId;
    std::optional<std::map<std::string, std::string>> me;
    /// Absent until the friend list was read; then never read again in this run.
    std::optional<std::vector<FriendEntry>> Friends;
    std::map<std::string, FriendInfo> dicFriend;
    std::vector<std::string> listIDS;
    std::map<std::string, std::string> listServerIDS;
    std::optional<FriendInfo> selectFriend;
    /// The last login's access token; a secret, never logged.
    std::optional<std::string> oauthToken;
    /// The VK friend array as the hosting page handed it over, as JSON text.
    std::optional<std::string> FriendsVK;
    std::string serverUrl;  // kept from the VK start text, not read
    /// Social life gifts: request id and sender id. Nothing in this game fills them yet.
    struct LifeGift {
        std::string id;
        std::string fromId;
    };
    std::optional<std::vector<LifeGift>> Lives;
    std::map<std::string, std::string> VkLives;  // gift key -> sender's VK id

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnDestroyed() override;

private:
    void OnInitComplete();
    void HandleResult(const SocialResult& result);
    static void HandleResultGift(const SocialResult& result);
    void GetUserId();
    void GetMe();
    void GetFriends();
    void OnGetFriendsCallback(const SocialGraphReply& reply);
    void CasheFriends(std::vector<FriendEntry> list);
    void OnSocialInitComplite();
    Routine LoadData();
    /// Downloads the friend's picture into `photo` of that friend's record (by id).
    Routine LoadPhoto(std::string friendId);
    void CancelReminders();
    void ActivateAgain();

    bool loading_ = false;  // a friend load runs; a second login does not start another
    std::unique_ptr<PhotoCache> photos_;
};

}  // namespace tartlet
