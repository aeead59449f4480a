/*
 * Fills the rows of the clan lists and turns their clicks into server requests. A join passes
 * local checks first; the server's answer then pays a one-time coin bonus and refreshes the clan
 * page. A removal goes through the map's modal panel and reopens the member tab on success.
 * Callbacks can run after their row has been destroyed, so they hold a Ref that they test, or
 * plain copies of the ids they need.
 */
#include "online/ui/UIGroupRows.h"

#include "core/panels/UIGenericModalPanel.h"
#include "core/panels/UINotificationPanel.h"
#include "core/save/GameSave.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/map/UIMap.h"
#include "online/Analitics.h"
#include "online/GameServer.h"
#include "online/GroupData.h"
#include "online/ui/UIGroupsPanel.h"

#include <algorithm>
#include <cctype>

namespace tartlet {
namespace {

void RowToast(const std::string& text, float height) {
    if (UIMap::current && UIMap::current->notificationPanel) UIMap::current->notificationPanel->Show(text, height);
}

// Without a save the level counts as 0, so a group that asks for any level above 0 refuses the
// join.
int PlayerLevel() {
    return GameSave::inst ? GameSave::inst->currentLevel() : 0;
}

/// Upper case for Latin and Cyrillic letters in UTF-8; other characters stay as they are.
std::string Upper(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(std::toupper(c));
            continue;
        }
        // A lead byte at the very end of the text has no partner; next is then 0, matches no range
        // and the byte is copied unchanged.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xD0 && next >= 0xB0 && next <= 0xBF) {  // а..п
            // Capitals sit 0x20 lower under the same lead byte: а is D0 B0 and becomes D0 90.
            out += {static_cast<char>(0xD0), static_cast<char>(next - 0x20)};
            ++i;
        } else if (c == 0xD1 && next >= 0x80 && next <= 0x8F) {  // р..я
            // Here the capital has the other lead byte, so the second byte goes up: р, D1 80,
            // becomes D0 A0.
            out += {static_cast<char>(0xD0), static_cast<char>(next + 0x20)};
            ++i;
        } else if (c == 0xD1 && next >= 0x90 && next <= 0x9F) {  // ѐ..џ, among them ё
            // ё, D1 91, becomes D0 81.
            out += {static_cast<char>(0xD0), static_cast<char>(next - 0x10)};
            ++i;
        } else {
            // One byte at a time is enough for longer characters: their continuation bytes lie
            // between 0x80 and 0xBF and cannot be taken for a D0 or D1 lead byte.
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

void UIGroupsItem::Describe(Schema<UIGroupsItem>& schema) {
    schema.Field("groupName", &UIGroupsItem::groupName);
    schema.Field("groupCount", &UIGroupsItem::groupCount);
    schema.Field("groupIcon", &UIGroupsItem::groupIcon);
    schema.Operation("ButtonEnter", &UIGroupsItem::ButtonEnter);
}

void UIGroupsItem::Init(const std::string& id, const std::string& name, const std::string& count,
                        const std::string& avatar, const std::string& metadata) {
    if (groupName) groupName->text(name);
    if (groupCount) groupCount->text(count + "/" + std::to_string(UIGroupsPanel::kMemberCap));
    Id = id;
    level = GroupMinLevel(metadata);
    if (groupIcon) groupIcon->sprite(UIGroupsPanel::Emblem(avatar));
}

void UIGroupsItem::ButtonEnter() {
    Log::Info("ButtonEnter");
    GameServer* server = GameServer::inst.get();
    if (!server || !server->isConnected || joining_) return;
    if (server->myGroup) {
        Log::Info("I in group!");
        RowToast("MemberGroup", kToastHeight);
        return;
    }
    // A minimum of 50 refuses level 49 and lets 50 through; the refusal stands even when the toast
    // has no translation.
    if (PlayerLevel() < level) {
        std::string pattern;
        if (Localization::TryGetText("NeedLevel_2", pattern)) RowToast(Format(pattern, level), kToastHeight);
        return;
    }
    // Set before the request goes out, so a second click is ignored until the answer arrives.
    joining_ = true;
    Ref<UIGroupsItem> self(this);
    server->JoinToGroup(Id, [self](bool joined) {
        // Cleared before the result is looked at, so a refused join can be tried again.
        if (self) self->joining_ = false;
        if (!joined) return;
        // The bonus is paid even when the row went with its screen meanwhile.
        if (GameSave* save = GameSave::inst.get(); save && !save->isGroupBounus()) {
            // isGroupBounus, set right after the payment, keeps the bonus to one per save,
            // whichever group is joined later.
            save->numMoney(save->numMoney() + UIGroupsPanel::kJoinBonus);
            Analitics::CoinsReceived("joinGroup", UIMap::current ? "menu" : "match3", UIGroupsPanel::kJoinBonus);
            save->isGroupBounus(true);
        }
        UIGroupsPanel::Refresh();
    });
}

void UIMyGroupUserItem::Describe(Schema<UIMyGroupUserItem>& schema) {
    schema.Field("playerNameText", &UIMyGroupUserItem::playerNameText);
    schema.Field("helpsText", &UIMyGroupUserItem::helpsText);
    schema.Field("scoresText", &UIMyGroupUserItem::scoresText);
    schema.Field("count", &UIMyGroupUserItem::count);
    schema.Field("medalImage", &UIMyGroupUserItem::medalImage);
    schema.Field("medalData", &UIMyGroupUserItem::medalData);
    schema.Field("KickPlayerButton", &UIMyGroupUserItem::KickPlayerButton);
    schema.Operation("OnClick", &UIMyGroupUserItem::OnClick);
    schema.Operation("OnKick", &UIMyGroupUserItem::OnKick);
    schema.Operation("HideKickButton", &UIMyGroupUserItem::HideKickButton);
}

void UIMyGroupUserItem::Init(const std::string& id, int place, bool mayRemove) {
    isAdmin = mayRemove;
    if (helpsText) helpsText->text("0");
    if (count) {
        count->text(std::to_string(place));
        if (place > kMedals) count->style().maxSize = kPlaceTextMax;
    }
    // A medal needs a place of 1 to 3 and a sprite that is present: place 2 reads medalData[1]. If
    // the sprite is missing, the place number is shown instead.
    const bool medal = place >= 1 && place <= kMedals && place <= static_cast<int>(medalData.size()) &&
                       medalData[static_cast<std::size_t>(place - 1)];
    if (medalImage) {
        medalImage->object().SetActive(medal);
        if (medal) medalImage->sprite(medalData[static_cast<std::size_t>(place - 1)]);
    }
    if (count) count->object().SetActive(!medal);
    userId = id;
    if (KickPlayerButton) KickPlayerButton->SetActive(false);
    GameServer* server = GameServer::inst.get();
    if (!server) return;
    // The callback holds only the label, which is all it writes; the routine runs on the server
    // object, not on this row.
    Ref<Text> name = playerNameText;
    server->StartRoutine(server->GetUserFromCache(id, [name](const ServerUser& user) {
        if (name) name->text(user.Fullname);
    }));
}

void UIMyGroupUserItem::OnClick() {
    if (!isAdmin || !KickPlayerButton) return;
    if (object().parent() && object().parent()->activeInHierarchy()) KickPlayerButton->SetActive(true);
}

void UIMyGroupUserItem::OnFrame() {
    // A press anywhere starts the hiding. The 0.2 second delay leaves the button active long
    // enough for a quick tap on it to reach OnKick, and the IsInvoking test keeps further presses
    // from queuing another call.
    const bool pressed = std::any_of(engine().input().pointer.begin(), engine().input().pointer.end(),
                                     [](const PointerEvent& e) { return e.phase == PointerPhase::Press; });
    if (pressed && KickPlayerButton && KickPlayerButton->activeSelf() && !IsInvoking("HideKickButton"))
        Invoke("HideKickButton", kHideKickDelay);
}

void UIMyGroupUserItem::HideKickButton() {
    if (KickPlayerButton) KickPlayerButton->SetActive(false);
}

void UIMyGroupUserItem::OnKick() {
    Log::Info("Kick");
    HideKickButton();
    UIGenericModalPanel* modal = UIMap::current ? UIMap::current->modalPanel.get() : nullptr;
    if (!modal) return;
    std::string title;
    if (Localization::TryGetText("GroupKickTitle", title))
        modal->SetText(Upper(title), playerNameText ? playerNameText->text() : std::string());
    // Copied because the list may be rebuilt while the question is open; the group id, in
    // contrast, is read when the player confirms.
    const std::string removed = userId;
    modal->SetAction([removed] {
        GameServer* server = GameServer::inst.get();
        if (!server || !server->myGroup) return;
        server->KickFromGroup(server->myGroup->group.Id, removed, [](bool ok) {
            if (!ok) return;
            if (UIGroupsPanel* page = UIGroupsPanel::Current()) page->Button2Click(true);
        });
    });
    modal->Show();
}

void UIFindTextMin::Describe(Schema<UIFindTextMin>& schema) {
    schema.Field("infoText", &UIFindTextMin::infoText);
    schema.Operation("SetText", &UIFindTextMin::SetText);
    schema.Operation("AnimEventClosePanel", &UIFindTextMin::AnimEventClosePanel);
}

void UIFindTextMin::SetText(const std::string& term) {
    std::string text;
    if (infoText && Localization::TryGetText(term, text)) infoText->text(text);
}

// The object is only switched off, not destroyed, so the toast can be shown again.
void UIFindTextMin::AnimEventClosePanel() {
    object().SetActive(false);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIGroupsItem, "UIGroupsItem")
TARTLET_COMPONENT_NAMED(tartlet::UIMyGroupUserItem, "UIMyGroupUserItem")
TARTLET_COMPONENT_NAMED(tartlet::UIFindTextMin, "UIFindTextMin")
