/*
 * Takes the player from network start-up or a login to the game-server login, then reads the
 * profile, the friends with their pictures and levels, and the own id, which starts the cloud-save
 * synchronisation. Init, Login and HandleResult all lead to OnInitComplete, which runs that chain.
 * Answers come back in callbacks that test a Ref to the component before using it. Friends holds
 * the list as read, dicFriend the records by social id, and listServerIDS leads from a server id
 * back to a social id. OnFrame has to keep running, because LoadPhoto waits for answers that the
 * photo cache gives only when polled. The VK entries at the end fill the same fields from text.
 */
#include "online/SocialManager.h"

#include "board/panels/UIStartLevelPanel.h"
#include "board/ui/GameUI.h"
#include "core/panels/UIBasePanel.h"
#include "core/stats/GameStatistic.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "meta/map/UIMap.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/PhotoCache.h"
#include "online/ui/RatingPage.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/social/SocialNetwork.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <memory>

namespace tartlet {

namespace {

// Holds 1 once the id request after a login was answered and 0 after LogOUT. Devices store it
// under this exact text, so a renamed key would no longer find the stored value.
constexpr const char* kSocialLoginKey = "FacebookLogin";
constexpr float kFriendStepSeconds = 0.2f;  // twice per friend
const std::vector<std::string> kReadPermissions = {"public_profile", "email", "user_friends"};
constexpr const char* kMePath = "/me?fields=id,first_name,last_name,picture.width(128).height(128)&limit=100";
// The fields asked for here are the ones OnGetFriendsCallback reads. Only the entries of this one
// answer are used, so the limit also caps the friend list at 100.
constexpr const char* kFriendsPath =
    "/me/friends?fields=id,first_name,last_name,picture.width(128).height(128)&limit=100";

using Json = nlohmann::json;

// A missing key and a value that is not a string both give an empty text, so {"id": 7} reads as
// "". GetFriendsVK therefore reads its numeric id itself.
std::string JsonText(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Walks down entry.picture.data and returns its url, testing each level first. {"picture":
// {"data": {"url": "a"}}} gives "a", and a level that is missing or no object gives an empty text,
// which LoadPhoto treats as no picture.
std::string PictureUrl(const Json& entry) {
    const Json* node = &entry;
    for (const char* key : {"picture", "data"}) {
        if (!node->is_object() || !node->contains(key)) return {};
        node = &(*node)[key];
    }
    return node->is_object() ? JsonText(*node, "url") : std::string();
}

void SetLoginPreference(Engine& engine, int value) {
    if (Preferences* prefs = engine.Service<Preferences>()) {
        prefs->SetInt(kSocialLoginKey, value);
        prefs->Flush();
    }
}

}  // namespace

void SocialManager::Describe(Schema<SocialManager>& schema) {
    schema.Operation("Login", &SocialManager::Login);
    schema.Operation("LogOUT", &SocialManager::LogOUT);
    schema.Operation("IviteFriend", &SocialManager::IviteFriend);
}
TARTLET_COMPONENT(SocialManager)

SocialManager::SocialManager() : photos_(std::make_unique<PhotoCache>()) {}
// Defined here, where PhotoCache is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
SocialManager::~SocialManager() = default;

void SocialManager::OnCreated() {
    // The first component created stays the instance. A later one never replaces it, and
    // OnDestroyed clears the pointer only for its owner.
    if (!inst) inst = this;
}

void SocialManager::OnDestroyed() {
    if (inst == this) inst = nullptr;
}

void SocialManager::OnFrame() {
    // Only the instance polls, so a second component does not poll the shared network service
    // again in the same frame.
    if (inst != this) return;
    if (SocialNetwork* network = Network()) network->Poll();
    photos_->Poll(engine().Service<SpriteLibrary>());
}

// Null means that the build has no network. The service is looked up on each call, and the callers
// here test the result before using it.
SocialNetwork* SocialManager::Network() const {
    return const_cast<SocialManager*>(this)->engine().Service<SocialNetwork>();
}

// Start-up waits for isInit, so each way out has to set it sooner or later: here without a
// network, otherwise in OnInitComplete or in the callbacks it starts.
void SocialManager::Init() {
    CancelReminders();
    social = SocialType::mobile;
    Log::Info("FBInit");
    SocialNetwork* network = Network();
    if (!network) {
        // A build without a network: the player is simply not logged in.
        isLoggin = false;
        isInit = true;
        return;
    }
    if (network->IsInitialized()) {
        OnInitComplete();
        return;
    }
    Ref<SocialManager> self(this);
    network->Init(
        [self] {
            if (self) self->OnInitComplete();
        },
        [](bool shown) { Log::Info("OnHideGame {}", shown); });
}

// Reached after start-up and after each login attempt, whatever its outcome. Without a token or a
// game server the player counts as not logged in and isInit is set at once; otherwise isInit waits
// for the refused server login or for the answer in GetUserId.
void SocialManager::OnInitComplete() {
    SocialNetwork* network = Network();
    if (!network) {
        isInit = true;
        return;
    }
    network->ActivateApp();
    Log::Info("ANALYTICS FACEBOOK EVENT APPOPEN");
    const auto token = network->IsLoggedIn() ? network->AccessToken() : std::nullopt;
    if (token) oauthToken = token->text;
    if (!token || !GameServer::inst) {
        isLoggin = false;
        isInit = true;
        return;
    }
    Ref<SocialManager> self(this);
    GameServer::inst->LoginWithSocial(
        token->text,
        [self] {
            if (!self) return;
            Log::Info("Social login to the game server done");
            // GetMe comes before GetFriends because it returns at once when Friends is already
            // filled. GetUserId comes last, as its answer sets isInit and starts the save
            // synchronisation.
            self->GetMe();
            self->GetFriends();
            self->GetUserId();
        },
        [self] {
            if (!self) return;
            Log::Error("Social login to the game server failed");
            self->isLoggin = false;
            self->isInit = true;
        });
}

// An uninitialised network is initialised first, and OnSocialInitComplite then calls Login again
// to go on with the login itself.
void SocialManager::Login() {
    SocialNetwork* network = Network();
    if (!network) {
        Log::Info("No social network in this build");
        return;
    }
    Ref<SocialManager> self(this);
    if (!network->IsInitialized()) {
        Log::Info("No Init!");
        network->Init([self] {
            if (self) self->OnSocialInitComplite();
        });
        return;
    }
    if (network->IsLoggedIn()) OnInitComplete();
    network->LogInWithReadPermissions(kReadPermissions, [self](const SocialResult& result) {
        if (self) self->HandleResult(result);
    });
}

void SocialManager::OnSocialInitComplite() {
    if (SocialNetwork* network = Network()) network->ActivateApp();
    Log::Info("ANALYTICS FACEBOOK EVENT APPOPEN");
    Login();
}

void SocialManager::HandleResult(const SocialResult& result) {
    // The raw result of a login may carry the token on a real network: only its outcome and size
    // are logged.
    Log::Info("Facebook HandleResult: {}", result.ok() ? "ok" : (result.cancelled ? "cancelled" : "error"));
    if (!result.error.empty()) Log::Info("Social login error: {}", result.error);
    if (!result.raw.empty()) Log::Info("Social login result of {} bytes", result.raw.size());
    Log::Info("Facebook HandleResult Complite");
    SocialNetwork* network = Network();
    // The panel is hidden by the network's own login state, not by this result, so a cancelled
    // attempt leaves it open unless the player is logged in anyway.
    if (network && network->IsLoggedIn() && GameUI::current && GameUI::current->StartLevelPanel) {
        GameUI::current->StartLevelPanel->HideConnectPanel();
    }
    OnInitComplete();
}

void SocialManager::GetUserId() {
    SocialNetwork* network = Network();
    if (!network) return;
    Ref<SocialManager> self(this);
    network->Graph("/me?fields=id", [self](const SocialGraphReply& reply) {
        if (!self) return;
        SetLoginPreference(self->engine(), 1);
        // Set before the id is examined, so that a failed or unreadable answer still lets start-up
        // go on, only with isLoggin false.
        self->isInit = true;
        // With false as third argument the parser returns a discarded value instead of throwing.
        // Such a value is no object, so broken text ends in the empty id below.
        const Json me = reply.ok() ? Json::parse(reply.raw, nullptr, false) : Json();
        const std::string id = me.is_object() ? JsonText(me, "id") : std::string();
        if (id.empty()) {
            self->isLoggin = false;
            return;
        }
        self->userId = id;
        self->isLoggin = true;
        Log::Info("OnGetUserId: {}", id);
        // Comes after userId and isLoggin are set, so the synchronisation starts with the login
        // state complete.
        if (ParseMenager::inst) ParseMenager::inst->GetSaveFromServer(id);
    });
}

void SocialManager::GetMe() {
    SocialNetwork* network = Network();
    if (!network || Friends) return;
    Ref<SocialManager> self(this);
    network->Graph(kMePath, [self](const SocialGraphReply& reply) {
        Log::Info("OnGetMeCallback");
        if (!self) return;
        if (!reply.ok()) {
            Log::Error("Social profile: {}", reply.error);
            return;
        }
        const Json answer = Json::parse(reply.raw, nullptr, false);
        if (!answer.is_object()) return;
        std::map<std::string, std::string> profile;
        for (const auto& [key, value] : answer.items()) {
            // Only text values are kept. From {"id": "7", "picture": {...}} the profile gets id
            // alone, as the picture is a nested object.
            if (value.is_string()) profile[key] = value.get<std::string>();
        }
        self->me = std::move(profile);
    });
}

void SocialManager::GetFriends() {
    SocialNetwork* network = Network();
    if (!network || Friends) return;
    Ref<SocialManager> self(this);
    network->Graph(kFriendsPath, [self](const SocialGraphReply& reply) {
        if (self) self->OnGetFriendsCallback(reply);
    });
}

// A failed or malformed answer leaves Friends absent, so a later login in this run asks again. An
// empty data array counts as read and ends the asking.
void SocialManager::OnGetFriendsCallback(const SocialGraphReply& reply) {
    Log::Info("GetFriendsCallback");
    if (!reply.ok()) {
        Log::Error("Social friends: {}", reply.error);
        return;
    }
    const Json answer = Json::parse(reply.raw, nullptr, false);
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) return;
    std::vector<FriendEntry> list;
    for (const auto& entry : answer["data"]) {
        if (!entry.is_object()) continue;
        list.push_back(
            {JsonText(entry, "id"), JsonText(entry, "first_name"), JsonText(entry, "last_name"), PictureUrl(entry)});
    }
    CasheFriends(std::move(list));
}

void SocialManager::CasheFriends(std::vector<FriendEntry> list) {
    if (Friends) return;  // a second login's answer: the list of this run stays
    Friends = std::move(list);
    if (GameStatistic::inst()) GameStatistic::SendVar(StatID::InviteFriend, static_cast<float>(Friends->size()));
    // One load at a time: a repeated login must not walk lists that are being replaced.
    if (!loading_) StartRoutine(LoadData());
}

// Builds the dicFriend records one by one at two waits of 0.2 s per friend, so 100 friends take
// about 40 s, and then asks the server for their levels. loading_ is true from the first step to
// the end of the walk, and LoadPhoto relies on it.
Routine SocialManager::LoadData() {
    loading_ = true;
    listIDS.clear();
    co_await NextFrame();
    const std::vector<FriendEntry> friends = Friends.value_or(std::vector<FriendEntry>{});
    for (const auto& entry : friends) {
        FriendInfo info;
        info.name = entry.firstName + " " + entry.lastName;
        info.photoURL = entry.pictureUrl;
        info.id = entry.id;
        listIDS.push_back(entry.id);
        StartRoutine(LoadPhoto(entry.id));
        co_await Seconds(kFriendStepSeconds);
        // Writes the whole record, which would wipe a picture stored earlier. LoadPhoto, started
        // one wait before, therefore holds its picture back until this record exists.
        dicFriend[entry.id] = info;
        co_await Seconds(kFriendStepSeconds);
    }
    listServerIDS.clear();
    // Also releases any LoadPhoto still waiting for a record that was never added.
    loading_ = false;
    if (!GameServer::inst || !GameServer::inst->isConnected || listIDS.empty()) co_return;
    Ref<SocialManager> self(this);
    // Two requests in a row: the first turns social ids into server ids, the second fetches the
    // scores of those server ids. The second needs the owners collected from the first.
    GameServer::inst->GetIdsWitchSocialIds(listIDS, [self](const std::string& reply) {
        const Json found = Json::parse(reply, nullptr, false);
        if (!self || !found.is_array() || !GameServer::inst) return;
        std::vector<std::string> owners;
        for (const auto& entry : found) {
            if (!entry.is_object()) continue;
            const std::string id = JsonText(entry, "id");
            const std::string socialId = JsonText(entry, "facebook_id");
            if (id.empty() || socialId.empty()) continue;
            // Keyed by server id because the score records name their owner that way. A record of
            // owner "s1" finds social id "7" here and then dicFriend["7"].
            self->listServerIDS[id] = socialId;
            owners.push_back(id);
            Log::Info("Friend  {}  f {}", id, socialId);
        }
        GameServer::inst->LederboartListByUsers(
            owners, GameServer::inst->leaderboardPlayerId, [self](const std::vector<protocol::ScoreRecord>& records) {
                if (!self) return;
                for (const auto& record : records) {
                    Log::Info("Score  {}  score {}", record.OwnerId, record.Score);
                    // An owner that is no listed friend, or a friend no longer listed, is skipped.
                    const auto server = self->listServerIDS.find(record.OwnerId);
                    if (server == self->listServerIDS.end()) continue;
                    const auto friendInfo = self->dicFriend.find(server->second);
                    if (friendInfo == self->dicFriend.end()) continue;
                    // The score serves as the friend's level. It is clamped as a 64-bit value
                    // before the cast, so -5 becomes 0 and 3000000000 becomes 2147483647 instead
                    // of a wrapped number.
                    friendInfo->second.level = static_cast<int>(std::clamp<std::int64_t>(record.Score, 0, INT32_MAX));
                    friendInfo->second.serverId = record.OwnerId;
                }
            });
    });
}

Routine SocialManager::LoadPhoto(std::string friendId) {
    SocialNetwork* network = Network();
    std::string url;
    for (const FriendEntry& entry : Friends.value_or(std::vector<FriendEntry>{})) {
        if (entry.id == friendId) url = entry.pictureUrl;
    }
    // VK friends are not in Friends; their address comes from the record that GetFriendsVK stored
    // before starting this routine.
    if (const auto known = dicFriend.find(friendId); url.empty() && known != dicFriend.end()) {
        url = known->second.photoURL;
    }
    if (!network || url.empty()) co_return;
    // The outer optional tells whether the cache has answered, the inner one whether there is a
    // picture. A failed download sets the outer with an empty inner, which ends the wait below.
    // The callback shares ownership of the slot, so it can write there even if this routine is
    // gone.
    auto answer = std::make_shared<std::optional<std::optional<SpriteRef>>>();
    photos_->Request(*network, url, [answer](const std::optional<SpriteRef>& photo) { *answer = photo; });
    co_await Until([answer] { return answer->has_value(); });
    const std::optional<SpriteRef> photo = answer->value_or(std::nullopt);
    if (!photo) co_return;  // the friend keeps no picture
    // The record is added a moment after its download starts (LoadData's pace).
    co_await Until([this, friendId] { return dicFriend.contains(friendId) || !loading_; });
    if (const auto record = dicFriend.find(friendId); record != dicFriend.end()) record->second.photo = photo;
}

// The record in dicFriend is asked first because LoadPhoto writes there, while `info` may be a
// copy made before the picture came. The cache is the last resort and starts no download.
std::optional<SpriteRef> SocialManager::PhotoOf(const FriendInfo& info) const {
    if (const auto record = dicFriend.find(info.id); record != dicFriend.end() && record->second.photo) {
        return record->second.photo;
    }
    if (info.photo) return info.photo;
    return info.photoURL.empty() ? std::nullopt : photos_->Find(info.photoURL);
}

// Searches only the list read from the network, so friends from GetFriendsVK are not found. Before
// the list was read every id ends in the logged error.
std::optional<SocialManager::FriendEntry> SocialManager::GetFriend(const std::string& id) const {
    if (Friends) {
        for (const auto& entry : *Friends) {
            if (entry.id == id) return entry;
        }
    }
    Log::Error("SocialManager.GetFriend - friend not found id:{}", id);
    return std::nullopt;
}

void SocialManager::SendGift(const std::string& friendIds) {
    Log::Info("SendLive");
    SocialNetwork* network = Network();
    if (!network || (social != SocialType::fb && social != SocialType::mobile)) return;
    SocialAppRequest request{"Live sending massage", {}, 1, "LiveSend", "Live sending"};
    // Splits at commas. For "12,34" the first round takes "12" and sets start to 3; the second
    // finds no comma, so min gives the length 5, "34" is taken and start 6 ends the loop. A
    // trailing comma adds no empty id.
    for (std::size_t start = 0; start < friendIds.size();) {
        const std::size_t comma = std::min(friendIds.find(',', start), friendIds.size());
        request.to.push_back(friendIds.substr(start, comma - start));
        start = comma + 1;
    }
    Log::Info("SendGift {}", request.to.empty() ? std::string() : request.to.front());
    network->AppRequest(std::move(request), [](const SocialResult& result) { HandleResultGift(result); });
}

void SocialManager::HandleResultGift(const SocialResult& result) {
    // Only logged: the gift has no effect of its own on either side.
    if (!result.error.empty())
        Log::Info("SendGift error: {}", result.error);
    else if (result.cancelled)
        Log::Info("SendGift cancelled: {}", result.raw);
    else if (!result.raw.empty())
        Log::Info("SendGift result: {}", result.raw);
}

void SocialManager::IviteFriend() {
    Log::Info("IviteFriend");
    SocialNetwork* network = Network();
    const Settings* settings = engine().Service<Settings>();
    if (!network || social != SocialType::mobile) return;
    const std::string appLink = settings ? settings->GetString("social.appPage") : std::string();
    const std::string picture = settings ? settings->GetString("social.sharePicture") : std::string();
    network->AppInvite(appLink, picture, [](const SocialResult& result) {
        Log::Info("AppInviteCallback Result{}", result.ok() ? "" : " " + result.error);
    });
}

// When the player is not logged in this only starts a login. The message is not kept, so the post
// has to be requested again afterwards.
void SocialManager::PostToFeed(const std::string& message) {
    SocialNetwork* network = Network();
    if (!network) return;
    if (!network->IsLoggedIn()) {
        Login();
        return;
    }
    const Settings* settings = engine().Service<Settings>();
    const std::string appLink = settings ? settings->GetString("social.appPage") : std::string();
    const std::string picture = settings ? settings->GetString("social.sharePicture") : std::string();
    network->ShareLink({appLink + "/", "Purvel", message, picture}, {});
}

// Clears the login flag but keeps isInit, the friend list and its records, so a new login in the
// same run does not read the friends again.
void SocialManager::LogOUT() {
    HideRatingPage();
    if (SocialNetwork* network = Network()) network->LogOut();
    isLoggin = false;
    if (UIMap::current && UIMap::current->settingsPanel) UIMap::current->settingsPanel->Hide();
    SetLoginPreference(engine(), 0);
}

}  // namespace tartlet

namespace tartlet {

// Sets the login state straight from the text, without a network or server login. "42,host_x"
// splits into "42,host" and "x"; the first part gives userId "42" and serverUrl "host", and the
// others are only logged.
void SocialManager::SAPIInit(const std::string& startText) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t cut = startText.find('_', start);
        parts.push_back(startText.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    for (const auto& part : parts) Log::Info("split {}", part);
    // There is always a first part, since the loop stores one before it can stop; an empty start
    // text gives an empty userId.
    const std::string& first = parts.front();
    const std::size_t comma = first.find(',');
    userId = first.substr(0, comma);
    // Without a comma the whole first part is the user id. With a second comma the address ends
    // there, so "42,host,more" still gives "host".
    if (comma == std::string::npos) {
        serverUrl.clear();
    } else {
        const std::size_t next = first.find(',', comma + 1);
        serverUrl = first.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    }
    isLoggin = true;
    isInit = true;
}

// Adds to dicFriend directly and leaves Friends untouched. Text that cannot be parsed or has no
// "response" becomes a JSON null, so FriendsVK holds "null" and no record is added.
void SocialManager::GetFriendsVK(const std::string& json) {
    Log::Info("Friend data{}", json);
    const Json data = Json::parse(json, nullptr, false);
    const Json response = data.is_object() && data.contains("response") ? data["response"] : Json();
    Log::Info("Friend json {}", response.dump());
    Log::Info("Friend isArray {}", response.is_array());
    // The type is tested first because size() gives 1 for a plain number or text, which would be
    // logged as one friend.
    Log::Info("Friend count {}", response.is_array() || response.is_object() ? response.size() : 0);
    FriendsVK = response.dump();
    if (response.is_array()) {
        for (const auto& entry : response) {
            if (!entry.is_object()) continue;
            FriendInfo info;
            info.name = JsonText(entry, "first_name") + " " + JsonText(entry, "last_name");
            const auto id = entry.find("id");
            // The prefix keeps these ids apart from those of the other network in the shared map:
            // 7 becomes "vk7".
            info.id = "vk" + (id != entry.end() && id->is_number_integer() ? std::to_string(id->get<long long>())
                                                                           : std::string());
            info.photoURL = JsonText(entry, "photo_200");
            // Has to be stored before LoadPhoto starts, which takes the picture address from this
            // record.
            dicFriend[info.id] = info;
            StartRoutine(LoadPhoto(info.id));
        }
    }
    if (GameStatistic::inst()) GameStatistic::SendVar(StatID::InviteFriend, static_cast<float>(dicFriend.size()));
}

void SocialManager::ShowPanel() {
    if (!VkLives.empty() && UIMap::current && UIMap::current->lifesPanel) UIMap::current->lifesPanel->Show();
}

}  // namespace tartlet
