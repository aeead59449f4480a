/*
 * Runs the pages and buttons for gifted lives and for friends. UILifesPanel lists the gifts kept
 * as JSON in the save; a row's Use takes its entry out, adds a life and has the page rebuilt.
 * UISocialFriendsLives lists gifts that SocialManager holds instead, and UISocialFriendsPanel
 * lists the friends themselves. These three pages destroy their old rows and build new ones when
 * shown, so nothing lasting may be kept in a row. UISocialButtonController watches the session's
 * gifts each frame to show how many wait.
 */
#include "meta/friends/UILifesPanel.h"

#include "core/panels/UIBackPanel.h"
#include "core/panels/UINotificationPanel.h"
#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/friends/FriendIcon.h"
#include "meta/friends/UIFriendInfo.h"
#include "meta/map/UIMap.h"
#include "online/Analitics.h"
#include "online/GameServer.h"
#include "online/SocialManager.h"

#include <nlohmann/json.hpp>

namespace tartlet {
namespace {

using Json = nlohmann::json;

constexpr const char* kEmpty = "{}";
constexpr int kCurrentLevel = -1;  // the analytics fill in the level

// The false turns off exceptions, so broken text gives a discarded value. That, like an array or a
// number, becomes an empty object, and callers can ask for "lifes" without checking the root
// first.
Json ReadLives(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

void ShowFull() {
    if (UIMap::current && UIMap::current->notificationPanel) {
        UIMap::current->notificationPanel->Show("FullLivesPanelText", 0);
    }
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UILivesPanelItem::Describe(Schema<UILivesPanelItem>& schema) {
    schema.Field("playerNameText", &UILivesPanelItem::playerNameText);
    schema.Operation("Use", &UILivesPanelItem::Use);
}

void UILivesPanelItem::Use() {
    GameSave* save = GameSave::inst.get();
    if (!save) return;
    // Checked before the list is touched, so a gift that is refused now stays in the save.
    if (save->numLife() > kFullLives) {
        ShowFull();
        Log::Warning("Lifes is full");
        return;
    }
    // Read afresh, since the list may have changed after the page was built.
    const std::string stored = save->GetDataStr(UILifesPanel::kKey, kEmpty);
    Json lives = ReadLives(stored);
    Log::Info("GetLifes jsonString: {}", stored);
    // contains() comes first because [] on a non-const object would add a missing key. The pointer
    // leads into `lives`, so the erase below shows up in the dump.
    Json* list = lives.contains("lifes") && lives["lifes"].is_array() ? &lives["lifes"] : nullptr;
    // The entry must still be where the page saw it; one that moved is left for the rebuilt page.
    if (list && jsonId >= 0 && jsonId < static_cast<int>(list->size())) {
        const Json& entry = (*list)[static_cast<std::size_t>(jsonId)];
        if (entry.is_object() && entry.value("player", std::string()) == playerId) {
            // The shortened list is stored before the life is added. With gifts from A and B,
            // using row 0 moves B from index 1 to 0, which is why the rows then need new ids.
            list->erase(list->begin() + jsonId);
            const std::string text = lives.dump();
            save->SetDataStr(UILifesPanel::kKey, text);
            Log::Info("GetLifes jsonString: {}", text);
            save->AddLife(1);
            Analitics::Reward("menu", "lives", 1, kCurrentLevel);
        }
    }
    // Runs also when nothing matched, to replace a page that no longer fits the save. It stays
    // last: Rebuild destroys the page's rows, this one among them.
    if (panel) panel->Rebuild();
}

void UILifesPanel::Describe(Schema<UILifesPanel>& schema) {
    DescribeBase(schema);
    schema.Field("lifePref", &UILifesPanel::lifePref);
    schema.Field("lifeContext", &UILifesPanel::lifeContext);
    schema.Field("NoMoreLife", &UILifesPanel::NoMoreLife);
    schema.Field("NoTeam", &UILifesPanel::NoTeam);
    schema.Operation("Rebuild", &UILifesPanel::Rebuild);
}

void UILifesPanel::OnShow() {
    UIBasePanel::OnShow();
    if (UIBackPanelPre* shade = UIBackPanelPre::current()) shade->Show();
    Rebuild();
}

void UILifesPanel::OnHide() {
    UIBasePanel::OnHide();
    if (UIBackPanelPre* shade = UIBackPanelPre::current()) shade->Hide();
}

// Ends with the NoTeam notice, the NoMoreLife notice, or, when there are gifts, no notice and the
// rows. Both notices go off first, as one may be left from the last build.
void UILifesPanel::Rebuild() {
    rows_ = 0;
    if (lifeContext) {
        for (const auto& row : lifeContext->children()) engine().Destroy(row.get());
    }
    GameSave* save = GameSave::inst.get();
    const std::string stored = save ? save->GetDataStr(kKey, kEmpty) : kEmpty;
    Log::Info("GetLifes jsonString: {}", stored);
    const Json lives = ReadLives(stored);
    SetActive(NoMoreLife, false);
    SetActive(NoTeam, false);
    GameServer* server = GameServer::inst.get();
    // NoTeam needs a live connection, no group and a save whose isGroupBounus() is false; it then
    // takes the place of the list even if gifts are saved. Offline, the list is shown.
    if (server && server->isConnected && !server->myGroup && save && !save->isGroupBounus()) {
        SetActive(NoTeam, true);
        return;
    }
    SetActive(NoMoreLife, true);
    const Json* list = lives.contains("lifes") && lives.at("lifes").is_array() ? &lives.at("lifes") : nullptr;
    if (!list || list->empty()) return;
    SetActive(NoMoreLife, false);
    if (!lifeContext || lifePref.empty()) return;
    int index = 0;
    for (const Json& entry : *list) {
        Object* made = engine().Instantiate(lifePref, lifeContext.get());
        UILivesPanelItem* item = made ? made->GetComponent<UILivesPanelItem>() : nullptr;
        if (item) {
            made->name("Life" + std::to_string(index));
            if (item->playerNameText) item->playerNameText->text(entry.value("playerName", std::string()));
            item->playerId = entry.value("player", std::string());
            item->panel = this;
            item->jsonId = index;
            ++rows_;
        }
        // Counts entries, not rows: if entry 1 makes no row, entry 2 still gets jsonId 2, the
        // index Use will look up. rows_ counts only the rows made.
        ++index;
    }
}

void UISocialFriendsLives::Describe(Schema<UISocialFriendsLives>& schema) {
    DescribeBase(schema);
    schema.Field("friendPref", &UISocialFriendsLives::friendPref);
    schema.Field("content", &UISocialFriendsLives::content);
    schema.Operation("OnClickFriendsButton", &UISocialFriendsLives::OnClickFriendsButton);
}

void UISocialFriendsLives::OnShow() {
    UIBasePanel::OnShow();
    rows_ = 0;
    if (content) {
        for (const auto& row : content->children()) engine().Destroy(row.get());
    }
    SocialManager* social = SocialManager::inst.get();
    if (!social) return;
    // Only one source is listed: VkLives for VK, the requests in Lives for any other type.
    if (social->social == SocialManager::SocialType::vk) {
        AddVkRows();
    } else {
        AddRequestRows();
    }
}

// Null when there is no content, no template, or no UIFriendsLive on the made object; callers skip
// that gift. rows_ numbers the names from Gift0.
UIFriendsLive* UISocialFriendsLives::AddRow() {
    if (!content || friendPref.empty()) return nullptr;
    Object* made = engine().Instantiate(friendPref, content.get());
    if (!made) return nullptr;
    made->name("Gift" + std::to_string(rows_++));
    return made->GetComponent<UIFriendsLive>();
}

void UISocialFriendsLives::AddVkRows() {
    // Taken without a check, because OnShow calls this only with a session present.
    const SocialManager& social = *SocialManager::inst;
    // The map's key names the gift and its value the sender. Friends from VK are keyed with a
    // prefix, so sender 123 is looked up as vk123.
    for (const auto& [giftKey, vkId] : social.VkLives) {
        UIFriendsLive* row = AddRow();
        if (!row) continue;
        row->id = giftKey;
        if (row->username) row->username->text(vkId);
        // A sender who is no friend keeps the raw VK id as the row's name.
        const auto known = social.dicFriend.find("vk" + vkId);
        if (known == social.dicFriend.end()) continue;
        row->iconURL = known->second.photoURL;
        if (row->username) row->username->text(Format(Localization::GetText("SMSName"), known->second.name));
        row->LoadIcon();
    }
}

void UISocialFriendsLives::AddRequestRows() {
    const SocialManager& social = *SocialManager::inst;
    if (!social.Lives) return;  // the channel has not answered
    for (const SocialManager::LifeGift& request : *social.Lives) {
        UIFriendsLive* row = AddRow();
        if (!row) continue;
        // A sender who is no friend leaves the row as the template made it.
        const std::optional<SocialManager::FriendEntry> sender = social.GetFriend(request.fromId);
        if (!sender) continue;
        if (row->username) row->username->text(sender->firstName + " " + sender->lastName);
        row->id = request.id;
        // FriendPhoto searches dicFriend for this same address, so a picture appears only if a
        // friend's record has it too.
        row->iconURL = sender->pictureUrl;
        row->LoadIcon();
    }
}

void UIFriendsLive::Describe(Schema<UIFriendsLive>& schema) {
    schema.Field("username", &UIFriendsLive::username);
    schema.Field("icon", &UIFriendsLive::icon);
    schema.Operation("OnClickLive", &UIFriendsLive::OnClickLive);
}

void UIFriendsLive::LoadIcon() {
    if (iconURL.empty() || !object().activeInHierarchy()) return;
    StartRoutine(LoadFriendIcon(icon, iconURL));
}

void UIFriendsLive::OnClickLive() {
    if (!GameSave::inst || GameSave::inst->numLife() < GameSave::inst->maxNumLife) {
        Log::Info("RemoveGift");
        return;
    }
    if (UIMap::current && UIMap::current->livePanel) UIMap::current->livePanel->Hide();
    ShowFull();
    Log::Info("Live is full");
}

void UISocialFriendsPanel::Describe(Schema<UISocialFriendsPanel>& schema) {
    DescribeBase(schema);
    schema.Field("friendPref", &UISocialFriendsPanel::friendPref);
    schema.Field("content", &UISocialFriendsPanel::content);
    schema.Field("textInfo", &UISocialFriendsPanel::textInfo);
    schema.Operation("OnClickFriendsButton", &UISocialFriendsPanel::OnClickFriendsButton);
}

void UISocialFriendsPanel::OnShow() {
    UIBasePanel::OnShow();
    if (content) {
        for (const auto& row : content->children()) engine().Destroy(row.get());
    }
    SocialManager* social = SocialManager::inst.get();
    // No session and an empty friend list look alike: the info text is shown and no rows are made.
    const bool none = !social || social->dicFriend.empty();
    if (textInfo) textInfo->object().SetActive(none);
    if (none || !content || friendPref.empty()) return;
    for (const auto& [id, info] : social->dicFriend) {
        Object* made = engine().Instantiate(friendPref, content.get());
        auto* item = made ? made->GetComponent<UIFriendsItem>() : nullptr;
        if (!item) continue;
        // The dicFriend key is passed as the id, since Init finds the friend's record by it.
        item->Init(id, info.name, info.level);
        // `photo` is a second image beside the icon that Init fills. It is set only if the picture
        // is here already; the icon alone waits for a download.
        if (const auto photo = social->PhotoOf(info); photo && item->photo) item->photo->sprite(*photo);
    }
}

void UISocialFriendsPanel::OnClickFriendsButton() {
    if (SocialManager::inst) SocialManager::inst->IviteFriend();
}

void UISocialConnectPanel::Describe(Schema<UISocialConnectPanel>& schema) {
    DescribeBase(schema);
    schema.Operation("OnClickConnectBtn", &UISocialConnectPanel::OnClickConnectBtn);
}

void UISocialConnectPanel::OnClickConnectBtn() {
    if (SocialManager::inst) SocialManager::inst->Login();
}

void UISocialButtonController::Describe(Schema<UISocialButtonController>& schema) {
    schema.Field("fb", &UISocialButtonController::fb);
    schema.Field("friends", &UISocialButtonController::friends);
    schema.Field("lives", &UISocialButtonController::lives);
    schema.Field("count", &UISocialButtonController::count);
    schema.Operation("SocialLogin", &UISocialButtonController::SocialLogin);
}

void UISocialButtonController::SocialLogin() {
    Log::Info("SocialLogin");
    if (SocialManager::inst) SocialManager::inst->Login();
}

void UISocialButtonController::OnFrame() {
    const SocialManager* social = SocialManager::inst.get();
    // An unset Lives means no answer yet, unlike an answered empty list, which gets as far as the
    // count below and hides the button there.
    if (!social || (!social->Lives && social->VkLives.empty())) {
        SetActive(lives, false);
        return;
    }
    // The VK channel counts when it has gifts; otherwise the Facebook channel's requests.
    std::size_t waiting = social->VkLives.size();
    // With 2 VK gifts and 3 requests the count is 2; with 0 and 3 it is 3. The two are not added
    // up.
    if (waiting == 0 && social->Lives) waiting = social->Lives->size();
    SetActive(lives, waiting > 0);
    if (count) count->text(std::to_string(waiting));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UILivesPanelItem, "UILivesPanelItem")
TARTLET_COMPONENT_NAMED(tartlet::UILifesPanel, "UILifesPanel")
TARTLET_COMPONENT_NAMED(tartlet::UISocialFriendsLives, "UISocialFriendsLives")
TARTLET_COMPONENT_NAMED(tartlet::UIFriendsLive, "UIFriendsLive")
TARTLET_COMPONENT_NAMED(tartlet::UISocialFriendsPanel, "UISocialFriendsPanel")
TARTLET_COMPONENT_NAMED(tartlet::UISocialConnectPanel, "UISocialConnectPanel")
TARTLET_COMPONENT_NAMED(tartlet::UISocialButtonController, "UISocialButtonController")
