/*
 * Shows a friend in two places: as a row of the friends list and as the header of that friend's
 * map. The two share no pointer; the row writes its friend into SocialManager's selectFriend and
 * the header reads it from there after the scene change. Texts come from the Terms service or
 * Localization with an English fallback, and pictures from the social session. A missing session,
 * label or loader is passed over.
 */
#include "meta/friends/UIFriendInfo.h"

#include "core/loading/LoadingMenager.h"
#include "core/stats/GameStatistic.h"
#include "core/text/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/friends/FriendIcon.h"
#include "meta/friends/UILifesPanel.h"
#include "meta/map/UIMap.h"
#include "online/SocialManager.h"

namespace tartlet {

void UIFriendInfo::Describe(Schema<UIFriendInfo>& schema) {
    schema.Field("textName", &UIFriendInfo::textName);
    schema.Field("textLevel", &UIFriendInfo::textLevel);
    schema.Field("imagePhoto", &UIFriendInfo::imagePhoto);
    schema.Field("textStop", &UIFriendInfo::textStop);
    schema.Operation("OnClickBack", &UIFriendInfo::OnClickBack);
}

// With level = 4 the fallback pattern gives "Complete 5 level"; it serves when there is no Terms
// service or no entry for the key.
std::string UIFriendInfo::LevelLine(int level) const {
    const Terms* terms = engine().Service<Terms>();
    auto pattern = terms ? terms->Find("FrendLevel") : std::nullopt;
    return Format(pattern ? *pattern : std::string("Complete {0} level"), level + 1);
}

void UIFriendInfo::OnStarted() {
    SocialManager* social = SocialManager::inst.get();
    const SocialManager::FriendInfo info =
        social && social->selectFriend ? *social->selectFriend : SocialManager::FriendInfo{};
    // Without a chosen friend (no social network yet) the ribbon names the place instead.
    if (textName)
        textName->text(info.name.empty() ? Localization::GetText("FriendMapTitle", "Friend's kitchen") : info.name);
    if (textLevel) textLevel->text(LevelLine(info.level));
    // The same + 1 as in LevelLine, so the stop and the ribbon show the same number.
    if (textStop) textStop->text(std::to_string(info.level + 1));
    // The photo replaces the plain friends icon once it was downloaded; until then the icon stays.
    if (const auto photo = social ? social->PhotoOf(info) : std::nullopt; photo && imagePhoto) {
        imagePhoto->sprite(*photo);
    }
}

void UIFriendsItem::Describe(Schema<UIFriendsItem>& schema) {
    schema.Field("friendId", &UIFriendsItem::friendId);
    schema.Field("friendName", &UIFriendsItem::friendName);
    schema.Field("friendLevel", &UIFriendsItem::friendLevel);
    schema.Field("username", &UIFriendsItem::username);
    schema.Field("level", &UIFriendsItem::level);
    schema.Field("icon", &UIFriendsItem::icon);
    schema.Field("live", &UIFriendsItem::live);
    schema.Field("timer", &UIFriendsItem::timer);
    schema.Field("photo", &UIFriendsItem::photo);
    schema.Operation("OnClickLive", &UIFriendsItem::OnClickLive);
    schema.Operation("OnClickWorld", &UIFriendsItem::OnClickWorld);
    schema.Operation("OnLoadFriend", &UIFriendsItem::OnLoadFriend);
}

// friendId has to be set before the lookup in dicFriend, which goes by it. A friend without a
// record there keeps the name and level given here and the template picture.
void UIFriendsItem::Init(std::string id, std::string name, int levelReached) {
    friendId = std::move(id);
    friendName = std::move(name);
    friendLevel = levelReached;
    if (username) username->text(friendName);
    if (this->level) {
        const Terms* terms = engine().Service<Terms>();
        auto pattern = terms ? terms->Find("FrendLevel") : std::nullopt;
        // The level as the friend list stores it, without + 1.
        this->level->text(Format(pattern ? *pattern : std::string("Complete {0} level"), friendLevel));
    }
    const SocialManager* social = SocialManager::inst.get();
    if (!social) return;
    const auto known = social->dicFriend.find(friendId);
    if (known == social->dicFriend.end()) return;
    iconURL = known->second.photoURL;
    // A picture already downloaded is set at once; otherwise LoadIcon starts a routine that waits
    // for it.
    if (const auto& photo = known->second.photo; photo && icon) {
        icon->sprite(*photo);
    } else {
        LoadIcon();
    }
}

void UIFriendsItem::LoadIcon() {
    // Init fills iconURL before it calls this. An inactive row starts no routine.
    if (iconURL.empty() || !object().activeInHierarchy()) return;
    StartRoutine(LoadFriendIcon(icon, iconURL));
}

// Exactly one of the two is switched on: at 0 the button, at 0.5 the timer.
void UIFriendsItem::OnFrame() {
    if (live) live->SetActive(timeSpan <= 0);
    if (timer) timer->object().SetActive(timeSpan > 0);
}

void UIFriendsItem::OnClickLive() {
    // The open map's friends page notes who is being sent a life. The cast gives null when that
    // page is of another type, and the send below does not depend on it.
    if (UIMap::current) {
        if (auto* panel = dynamic_cast<UISocialFriendsPanel*>(UIMap::current->uISocialFriendsPanel.get())) {
            panel->currentFriendSendLive = friendId;
        }
    }
    if (SocialManager::inst) SocialManager::inst->SendGift(friendId);
}

void UIFriendsItem::OnClickWorld() {
    if (SocialManager* social = SocialManager::inst.get()) {
        // Only id, name and level are filled in; the header asks the session's PhotoOf for the
        // picture. The level is passed on unchanged, as LevelLine adds the 1.
        SocialManager::FriendInfo info;
        info.id = friendId;
        info.name = friendName;
        info.level = friendLevel;
        social->selectFriend = info;
    }
    GameStatistic::SendVar(StatID::VisitFriend, 1);
}

void UIFriendsItem::OnLoadFriend() {
    if (LoadingMenager* loader = LoadingMenager::inst()) loader->Load(kFriendScene);
}

void UIFriendInfo::OnClickBack() {
    if (LoadingMenager* loader = LoadingMenager::inst()) loader->Load(kHomeScene);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIFriendInfo, "UIFriendInfo")
TARTLET_COMPONENT_NAMED(tartlet::UIFriendsItem, "UIFriendsItem")
