/*
 * Drives one tournament board through asynchronous steps. OnShow sets the layout, clears the old
 * rows and asks the server for the scores, then for the players' group ids, and BuildRows makes a
 * row per score and starts the name and group lookups that fill it in later. Number then gives the
 * rows their places, and CopyData passes the own row to the pinned copy and to the shared
 * TournamentOwnPlace, from which a claim reads the place. OnFrame moves the pinned copy while the
 * panel is visible. Callbacks hold Refs and test them, because a panel or row can be gone before
 * its answer comes.
 */
#include "online/ui/UIStarTournament.h"

#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "meta/chests/ChestControllers.h"
#include "meta/map/UIMap.h"
#include "online/GameServer.h"
#include "online/ui/TournamentWidgets.h"

#include <nlohmann/json.hpp>

namespace tartlet {

namespace {

// Compared with the whole reply text before any parsing, so only this exact spelling counts as "no
// groups".
constexpr const char* kNoGroupsReply = "{}";
constexpr const char* kNoTournament = "-1";
// Parks the pinned copy far below the list. It stays active there, so showing it again takes only
// a new position.
constexpr glm::vec3 kOutOfView{0, -10000, 0};

void SetTournamentActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void CopyText(const Ref<Text>& from, const Ref<Text>& to) {
    if (from && to) to->text(from->text());
}

// Copies the active flag along with the sprite, so a medal or icon hidden on the own row is hidden
// on the pinned copy too.
void CopySprite(const Ref<Image>& from, const Ref<Image>& to) {
    if (!from || !to) return;
    to->sprite(from->sprite());
    to->object().SetActive(from->object().activeSelf());
}

}  // namespace

// Each key is a plain string, apart from the member it is bound to: renaming a member in C++
// leaves its key as it was.
void UIStarTournament::Describe(Schema<UIStarTournament>& schema) {
    DescribeBase(schema);
    schema.Field("ScrollView", &UIStarTournament::ScrollView);
    schema.Field("RecieveButton", &UIStarTournament::RecieveButton);
    schema.Field("TakenLabel", &UIStarTournament::TakenLabel);
    schema.Field("RewardedView", &UIStarTournament::RewardedView);
    schema.Field("EventView", &UIStarTournament::EventView);
    schema.Field("playerContext", &UIStarTournament::playerContext);
    schema.Field("playersPref", &UIStarTournament::playersPref);
    schema.Field("TopPosition", &UIStarTournament::TopPosition);
    schema.Field("BottomPosition", &UIStarTournament::BottomPosition);
    schema.Field("Rewards", &UIStarTournament::Rewards);
    schema.Field("medalData", &UIStarTournament::medalData);
    schema.Field("boardStatus", &UIStarTournament::boardStatus);
    schema.Operation("ReceiveButtonClicked", &UIStarTournament::ReceiveButtonClicked);
    schema.Operation("CopyData", &UIStarTournament::CopyData);
    schema.Operation("OpenFromBadge", &UIStarTournament::OpenFromBadge);
}

// Picks one of three looks. Reward phase with a claim open shows the button, reward phase without
// one shows the taken label, and everything else, a null server included, shows the event view.
// The list is shorter in the reward phase, 775.4 against 1042.3 units high. SetSize takes axis 0
// for the width and axis 1 for the height.
void UIStarTournament::Layout() {
    GameServer* server = GameServer::inst.get();
    const bool reward = server && server->tournamentStatus == TStatus::Reward;
    const bool claimable = reward && server->canGetReward;
    SetTournamentActive(RecieveButton, claimable);
    SetTournamentActive(TakenLabel, reward && !claimable);
    SetTournamentActive(RewardedView, reward);
    SetTournamentActive(EventView, !reward);
    if (!ScrollView) return;
    ScrollView->anchoredPosition(reward ? kRewardListAt : kEventListAt);
    const glm::vec2 size = reward ? kRewardListSize : kEventListSize;
    ScrollView->SetSize(0, size.x);
    ScrollView->SetSize(1, size.y);
}

// Makes the copy once and keeps it for later showings. It hangs under the parent of playerContext,
// not under playerContext itself, so the row clearing in OnShow and the counting in Number don't
// touch it.
void UIStarTournament::MakePinnedCopy() {
    if (localPlayerDup_ || !playerContext || playersPref.empty()) return;
    Object* made = engine().Instantiate(playersPref, playerContext->parent());
    auto* copy = made ? made->GetComponent<UIStarTournamentPlayerItem>() : nullptr;
    if (!copy) return;
    made->name("PinnedOwnRow");
    made->localPosition(kOutOfView);
    copy->SetLocal(true);
    localPlayerDup_ = copy;
}

void UIStarTournament::OnShow() {
    UIBasePanel::OnShow();
    Layout();
    MakePinnedCopy();
    // Until BuildRows finds the own row again, this null keeps OnFrame from moving the copy and
    // ReceiveButtonClicked from claiming.
    localPlayer_ = nullptr;
    claiming_ = false;
    if (localPlayerDup_) localPlayerDup_->object().localPosition(kOutOfView);
    if (playerContext) {
        for (const auto& row : playerContext->children()) engine().Destroy(row.get());
    }
    // Raised before the early returns below, so even an offline showing makes older replies stale.
    // If showing 1 asks and the panel reopens before the answer, showing_ is 2 and the reply
    // carrying 1 is dropped, in both the score and the group step.
    const int showing = ++showing_;
    GameServer* server = GameServer::inst.get();
    if (!server || !server->isConnected) {
        ShowStatus("RatingOffline");
        return;
    }
    if (server->currentStarsTournamentId == kNoTournament) {
        ShowStatus("TournamentNone");
        return;
    }
    ShowStatus("RatingLoading");
    Ref<UIStarTournament> self(this);
    server->StarTournamentListByScore([self, showing](const std::vector<protocol::ScoreRecord>& records) {
        if (!self || self->showing_ != showing) return;  // a reply of an earlier showing
        if (records.empty()) {
            self->ShowStatus("TournamentEmpty");
            return;
        }
        std::vector<std::string> owners;
        for (const auto& record : records) owners.push_back(record.OwnerId);
        // The server is looked up again because this runs later, when the instance OnShow used may
        // be gone.
        if (!GameServer::inst) return;
        GameServer::inst->GetGroupIDsWitchUserIds(owners, [self, showing, records](const std::string& reply) {
            if (!self || self->showing_ != showing) return;
            Log::Info("GroupIds {}", reply);
            self->BuildRows(records, reply);
        });
    });
}

void UIStarTournament::BuildRows(const std::vector<protocol::ScoreRecord>& records, const std::string& groupsReply) {
    GameServer* server = GameServer::inst.get();
    if (!server || !playerContext || playersPref.empty()) return;
    ShowStatus(nullptr);
    std::vector<std::pair<std::string, std::string>> groups;
    if (groupsReply != kNoGroupsReply) {
        // With exceptions switched off, malformed text gives a discarded value that is not an
        // array. The board then still gets its rows, only without groups.
        const auto parsed = nlohmann::json::parse(groupsReply, nullptr, false);
        if (parsed.is_array()) {
            for (const auto& entry : parsed) {
                if (!entry.is_object()) continue;
                const auto user = entry.find("userid");
                const auto group = entry.find("groupid");
                // An entry lacking either id, or holding one that is not a string, is skipped
                // alone; the other entries still count.
                if (user == entry.end() || group == entry.end() || !user->is_string() || !group->is_string()) continue;
                groups.emplace_back(user->get<std::string>(), group->get<std::string>());
            }
        }
    }
    Engine* owner = &engine();
    int index = 0;
    for (const auto& record : records) {
        Object* made = engine().Instantiate(playersPref, playerContext.get());
        auto* item = made ? made->GetComponent<UIStarTournamentPlayerItem>() : nullptr;
        if (!item) continue;
        // The index grows only for rows that were really made, so the names run Row0, Row1 and on
        // without gaps.
        made->name("Row" + std::to_string(index++));
        const bool own = record.OwnerId == server->userId;
        item->SetLocal(own);
        if (own) localPlayer_ = item;
        Ref<UIStarTournamentPlayerItem> row(item);
        auto theirGroups = std::make_shared<std::vector<std::string>>();
        for (const auto& [user, group] : groups) {
            if (user == record.OwnerId) theirGroups->push_back(group);
        }
        const bool noGroups = groupsReply == kNoGroupsReply;
        // The answer fills in the name and the score, so neither is written to the row before it
        // arrives. The callback holds the row and not the panel, and does nothing once a later
        // showing has destroyed that row.
        server->StartRoutine(server->GetUserFromCache(
            record.OwnerId, [row, own, theirGroups, noGroups, score = record.Score, owner](const ServerUser& user) {
                if (!row) return;
                std::string name = user.Fullname;
                // A player without a full name still gets a readable row: a localized "You" for
                // the own row, "No name" for others.
                if (name.empty())
                    name = own ? Localization::GetText("TournamentYou", "You")
                               : Localization::GetText("TournamentNoName", "No name");
                if (row->playerNameText) row->playerNameText->text(name);
                if (noGroups && row->plyerClanText) row->plyerClanText->text("");
                GameServer* server = GameServer::inst.get();
                for (const auto& group : *theirGroups) {
                    if (!server) break;
                    server->StartRoutine(server->GetGropuFromCache(group, [row, owner](const MyGroupSelf& found) {
                        Log::Info(" {}", found.name);
                        if (!row) return;
                        if (row->plyerClanText) row->plyerClanText->text(found.name);
                        ShowSprite(row->groupIcon.get(), EmblemSprite(*owner, found.avatar));
                    }));
                }
                if (row->playerScoresText) row->playerScoresText->text(std::to_string(score));
            }));
    }
    // Number must run before CopyData, which reads the Position that Number assigns.
    Number();
    if (localPlayer_) {
        CopyData();
        // CopyData leaves the reward out, so the pinned copy gets it here, once per board.
        if (localPlayerDup_) localPlayerDup_->SetReward(localPlayer_->Position);
    }
}

// Places follow the order of the children, which is the order of the records. The displayed place
// starts at 1, while Position and the reward index start at 0: the third row shows place 3 and has
// Position 2 and reward 2. A child without the row component or its count text uses up no place.
void UIStarTournament::Number() {
    if (!playerContext) return;
    int i = 0;
    for (const auto& child : playerContext->children()) {
        // Counting these would shift the board: with ten old rows still present, the first new one
        // would get place 11.
        if (child->isDestroying()) continue;  // the rows of the last showing, going at the frame's end
        auto* item = child->GetComponent<UIStarTournamentPlayerItem>();
        if (!item || !item->count) continue;
        PlaceRow(item->count.get(), item->medal.get(), i + 1, medalData ? &*medalData : nullptr);
        item->Position = i;
        item->SetReward(i);
        ++i;
    }
}

void UIStarTournament::CopyData() {
    UIStarTournamentPlayerItem* own = localPlayer_.get();
    if (!own) return;
    TournamentOwnPlace& place = TournamentOwnPlace::Get();
    // Written before the check for a pinned copy, because the claim needs the place even when no
    // copy exists. Without a count text the label comes from the index, so Position 4 gives "5".
    place.LocalPlayerPositionInt = own->Position;
    place.LocalPlayerPosition = own->count ? own->count->text() : std::to_string(own->Position + 1);
    UIStarTournamentPlayerItem* copy = localPlayerDup_.get();
    if (!copy) return;
    CopyText(own->count, copy->count);
    CopySprite(own->groupIcon, copy->groupIcon);
    CopySprite(own->medal, copy->medal);
    CopyText(own->playerNameText, copy->playerNameText);
    CopyText(own->playerScoresText, copy->playerScoresText);
    CopyText(own->plyerClanText, copy->plyerClanText);
}

// Compares world heights. With the top mark at 800 and the bottom mark at 200, an own row at 950
// pins the copy to the top, one at 100 pins it to the bottom, and one at 500 sends it out of view.
// The data is copied again on each pinned frame, so a name or group that arrives late reaches the
// copy as well.
void UIStarTournament::OnFrame() {
    UIStarTournamentPlayerItem* own = localPlayer_.get();
    UIStarTournamentPlayerItem* copy = localPlayerDup_.get();
    if (!visible() || !own || !copy) return;
    const float y = own->object().position().y;
    if (TopPosition && y > TopPosition->position().y) {
        CopyData();
        copy->object().position(TopPosition->position());
    } else if (BottomPosition && y < BottomPosition->position().y) {
        CopyData();
        copy->object().position(BottomPosition->position());
    } else {
        copy->object().localPosition(kOutOfView);
    }
}

void UIStarTournament::ReceiveButtonClicked() {
    GameServer* server = GameServer::inst.get();
    if (!server || server->tournamentStatus != TStatus::Reward || !server->canGetReward) return;
    // The place must come from this board: an earlier or unknown place would spend the claim.
    if (!localPlayer_ || claiming_ || !Rewards) {
        Log::Info("Tournament claim ignored: the own row has not shown yet");
        return;
    }
    // Blocks a second tap while the claim is under way. Only OnShow clears it, so one showing
    // sends at most one claim.
    claiming_ = true;
    Ref<UIStarTournament> self(this);
    // Sends the place counted from 0, as CopyData stored it: first place goes out as 0. The panel
    // hides when the server calls back, if it still exists.
    server->RewardTournamentStars(TournamentOwnPlace::Get().LocalPlayerPositionInt, *Rewards, [self] {
        if (self) self->Hide();
    });
}

void UIStarTournament::OpenFromBadge() {
    GameServer* server = GameServer::inst.get();
    UIMap* map = UIMap::current.get();
    // A position below 0 means no place, so 0 already opens the board. Without a description panel
    // to show, the tap falls through to the board even for a player with no place.
    if ((!server || server->starTournamentPosition < 0) && map && map->UIStarTournamentDescription) {
        map->UIStarTournamentDescription->Show();
        return;
    }
    // The tap is dropped, not postponed, while the chest panel is open.
    if (ChestPanelController::inst && ChestPanelController::inst->IsOpenPanel) return;
    ShowQueue();
}

// A null term hides the line, which BuildRows uses once rows are coming; any other term shows it
// with that text.
void UIStarTournament::ShowStatus(const char* term) {
    if (!boardStatus) return;
    boardStatus->object().SetActive(term != nullptr);
    if (term) boardStatus->term(term);
}

void UIStarTournamentDescription::Describe(Schema<UIStarTournamentDescription>& schema) {
    DescribeBase(schema);
}

void UISocialPanel::Describe(Schema<UISocialPanel>& schema) {
    DescribeBase(schema);
}

void UISocialPanel::OnCreated() {
    UIBasePanel::OnCreated();
    current = this;
}

void UISocialPanel::OnDestroyed() {
    // Clears the pointer only if it still names this panel. If a second panel was created before
    // this one went, current already points to the newer one and must stay.
    if (current.get() == this) current = nullptr;
    UIBasePanel::OnDestroyed();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIStarTournament, "UIStarTournament")
TARTLET_COMPONENT_NAMED(tartlet::UIStarTournamentDescription, "UIStarTournamentDescription")
TARTLET_COMPONENT_NAMED(tartlet::UISocialPanel, "UISocialPanel")
