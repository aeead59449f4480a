/*
 * Fills the rating page with its top players, top groups and friends. The two boards share one
 * path: a tab click asks the server for the scores, looks up names and groups, writes the finished
 * rows as JSON to the preferences, and redraws the list from that text. Since drawing reads only
 * the stored text, the last known board can be shown without a connection. The friends tab skips
 * the store and builds its rows straight from the social friend list, adding the clans when they
 * arrive. ShowStatus runs after each change of rows or loading flags and picks the note for an
 * empty list.
 */
#include "online/ui/UIRatingPanel.h"

#include "core/panels/UIBackPanel.h"
#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/map/PageControls.h"
#include "meta/map/UIMap.h"
#include "online/GameServer.h"
#include "online/SocialManager.h"
#include "online/ui/ProfileLogin.h"
#include "online/ui/RatingPage.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>

namespace tartlet {

namespace {

using Json = nlohmann::ordered_json;

// The reply that means no entries; GroupEntries tests for it before parsing.
constexpr const char* kNoGroups = "{}";
constexpr const char* kLoadingTerm = "RatingLoading";
constexpr const char* kEmptyTerm = "RatingEmpty";
constexpr const char* kOfflineTerm = "RatingOffline";
constexpr const char* kNoFriendsTerm = "RatingNoFriends";

// Without a preferences service the result is empty, which callers treat the same as a key never
// written.
std::string ReadPref(Engine& engine, const char* key) {
    const Preferences* prefs = engine.Service<Preferences>();
    return prefs ? prefs->GetString(key, "") : std::string();
}

void WritePref(Engine& engine, const char* key, const std::string& value) {
    if (Preferences* prefs = engine.Service<Preferences>()) {
        prefs->SetString(key, value);
        // Flushed at once, so the board is handed on to storage with the write and not left for a
        // later one.
        prefs->Flush();
    }
}

/// The entries of a group-ids reply: {"userid", "groupid"} objects; none for "{}" or foreign text.
std::vector<std::pair<std::string, std::string>> GroupEntries(const std::string& reply) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (reply == kNoGroups) return entries;
    const auto parsed = Json::parse(reply, nullptr, false);
    if (!parsed.is_array()) return entries;
    for (const auto& entry : parsed) {
        if (!entry.is_object()) continue;
        const auto user = entry.find("userid");
        const auto groupId = entry.find("groupid");
        if (user == entry.end() || groupId == entry.end() || !user->is_string() || !groupId->is_string()) continue;
        entries.emplace_back(user->get<std::string>(), groupId->get<std::string>());
    }
    return entries;
}

// A missing or non-string field reads as "". Rows of players without a group rely on this, as they
// are stored with no clan or emblem field at all.
std::string Member(const Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void SetRatingText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text(text);
}

void SetRatingActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

/// The players array of a cache text; empty for an empty or unreadable cache.
Json ReadRows(const std::string& text) {
    if (text.empty()) return Json::array();
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_array() ? parsed : Json::array();
}

}  // namespace

/// One top-players refresh: its rows by owner in board order, and the lookups still owed. The
/// write waits for every name and every group (the guard counts the loop that starts them).
struct UIRatingPanel::PlayersRefresh {
    // The map sorts its rows by id, so the order of the board is kept apart in this list.
    std::vector<std::string> owners;
    std::map<std::string, Json> rows;
    // Starts at 1 for the loop itself. A lookup that answers at once would otherwise bring the
    // count to 0 and write the board after its first row.
    int owed = 1;
};

// The same bookkeeping for the group board, where an owner is a group id. One lookup per group
// brings both the name and the emblem.
struct UIRatingPanel::GroupsRefresh {
    std::vector<std::string> owners;
    std::map<std::string, Json> rows;
    int owed = 1;
};

void UIRatingPanel::Describe(Schema<UIRatingPanel>& schema) {
    DescribeBase(schema);
    schema.Field("groupPref", &UIRatingPanel::groupPref);
    schema.Field("playersPref", &UIRatingPanel::playersPref);
    schema.Field("playerContent", &UIRatingPanel::playerContent);
    schema.Field("groupsContent", &UIRatingPanel::groupsContent);
    schema.Field("friendContent", &UIRatingPanel::friendContent);
    schema.Field("noConnectContent", &UIRatingPanel::noConnectContent);
    schema.Field("friendConnectContent", &UIRatingPanel::friendConnectContent);
    schema.Field("friendTitle", &UIRatingPanel::friendTitle);
    schema.Field("playerContext", &UIRatingPanel::playerContext);
    schema.Field("groupsContext", &UIRatingPanel::groupsContext);
    schema.Field("friendContext", &UIRatingPanel::friendContext);
    schema.Field("group", &UIRatingPanel::group);
    schema.Field("titleText", &UIRatingPanel::titleText);
    schema.Field("medalData", &UIRatingPanel::medalData);
    schema.Field("playersStatus", &UIRatingPanel::playersStatus);
    schema.Field("groupsStatus", &UIRatingPanel::groupsStatus);
    schema.Field("friendsStatus", &UIRatingPanel::friendsStatus);
    schema.Field("offlineNote", &UIRatingPanel::offlineNote);
    schema.Operation("DeactiveAllContent", &UIRatingPanel::DeactiveAllContent);
    schema.Operation("Button1Click", &UIRatingPanel::Button1Click);
    schema.Operation("Button2Click", &UIRatingPanel::Button2Click);
    schema.Operation("Button3Click", &UIRatingPanel::Button3Click);
    schema.Operation("ConnectButton", &UIRatingPanel::ConnectButton);
    schema.Operation("UpdateStatePlayers", &UIRatingPanel::UpdateStatePlayers);
    schema.Operation("UpdateStateGroups", &UIRatingPanel::UpdateStateGroups);
}

bool UIRatingPanel::Online() const {
    return GameServer::inst && GameServer::inst->isConnected;
}

// Destroyed rows can still be among the children for a while, marked as destroying. Leaving them
// out lets ShowStatus, called right after a clear, see the list as empty.
int UIRatingPanel::LiveRows(const Ref<Object>& context) {
    if (!context) return 0;
    return static_cast<int>(std::count_if(context->children().begin(), context->children().end(),
                                          [](const auto& child) { return !child->isDestroying(); }));
}

// With keepProfile, a child that carries the player's own profile stays while the others go. The
// friends tab needs this before login, when it shows that profile in place of a list.
void UIRatingPanel::ClearRows(const Ref<Object>& context, bool keepProfile) {
    if (!context) return;
    for (const auto& row : context->children()) {
        if (keepProfile && row->GetComponent<UIPlayerProfileContent>()) continue;
        engine().Destroy(row.get());
    }
}

void UIRatingPanel::OnShow() {
    UIBasePanel::OnShow();
    if (UIBackPanelPre* shade = UIBackPanelPre::current()) shade->Show();
    SetRatingActive(noConnectContent, false);
    DeactiveAllContent();
    if (group) {
        // All toggles go off first, so the first one really changes from off to on, even if it was
        // on when the page was last hidden.
        group->SetAllTogglesOff();
        for (const auto& child : group->object().children()) {
            if (auto* toggle = child->GetComponent<Toggle>()) {
                toggle->isOn(true);  // runs Button1Click: every showing refreshes the top players
                break;
            }
        }
    }
    // Covers a page without a group or a toggle, where no click handler has opened the players
    // list.
    SetRatingActive(playerContent, true);
    ShowStatus();
}

void UIRatingPanel::OnHide() {
    UIBasePanel::OnHide();
    if (UIBackPanelPre* shade = UIBackPanelPre::current()) shade->Hide();
}

// Turns off the three tab contents only; the no-connection and friend-connect objects are handled
// by their callers.
void UIRatingPanel::DeactiveAllContent() {
    SetRatingActive(playerContent, false);
    SetRatingActive(groupsContent, false);
    SetRatingActive(friendContent, false);
}

// Unlike the other two tabs, this one has no early return when its content is already open, so
// each switch to on asks for the board again. While offline it only shows the content and its
// status.
void UIRatingPanel::Button1Click(bool on) {
    if (!on) return;
    SetRatingText(titleText, "");
    DeactiveAllContent();
    SetRatingActive(playerContent, true);
    GameServer* server = GameServer::inst.get();
    // The flag doubles as the connection test. When it is true, Online() has just seen a server,
    // so the pointer used below is not null.
    playersLoading_ = Online();
    ShowStatus();
    if (!playersLoading_) return;
    Ref<UIRatingPanel> self(this);
    server->PlayerListByScore([self](const std::vector<protocol::ScoreRecord>& records) {
        // Fetched again in each callback, because the server object may have gone between the
        // question and the reply.
        GameServer* server = GameServer::inst.get();
        if (!server) return;
        if (records.empty()) {
            if (self) {
                // Only the flag and the note change here, so rows already drawn from the earlier
                // cache stay.
                self->playersLoading_ = false;
                self->ShowStatus();
            }
            return;  // an empty board writes nothing
        }
        // Shared by all the callbacks below, and so alive until the last of them is released, even
        // if the page goes first.
        auto refresh = std::make_shared<PlayersRefresh>();
        for (const auto& record : records) refresh->owners.push_back(record.OwnerId);
        // One request covers the groups of all the owners; its entries are then matched to the
        // records by user id.
        server->GetGroupIDsWitchUserIds(refresh->owners, [self, refresh, records](const std::string& reply) {
            GameServer* server = GameServer::inst.get();
            if (!server) return;
            const auto entries = GroupEntries(reply);
            // Each finished lookup takes one off the count, and the one that reaches 0 writes the
            // board. For two players, one of them in a group, the count goes from 1 to 4 with two
            // names and one group; three replies and the closing call bring it to 0.
            auto answered = [self, refresh] {
                if (--refresh->owed == 0 && self) self->WritePlayers(*refresh);
            };
            for (const auto& record : records) {
                Json& row = refresh->rows[record.OwnerId];
                row = Json::object();
                row["playerScoresText"] = std::to_string(record.Score);
                // Raised before the lookup starts, because a cached user may be answered inside
                // the call.
                ++refresh->owed;
                server->StartRoutine(server->GetUserFromCache(
                    record.OwnerId, [refresh, answered, owner = record.OwnerId](const ServerUser& user) {
                        refresh->rows[owner]["playerNameText"] = user.Fullname;
                        answered();
                    }));
                // A player without an entry starts no group lookup and owes nothing for it; the
                // clan and emblem fields are then left out of the row.
                for (const auto& [user, groupId] : entries) {
                    if (user != record.OwnerId) continue;
                    ++refresh->owed;
                    server->StartRoutine(server->GetGropuFromCache(
                        groupId, [refresh, answered, owner = record.OwnerId](const MyGroupSelf& found) {
                            Json& row = refresh->rows[owner];
                            row["plyerClanText"] = found.name;
                            row["groupIcon"] = found.avatar;
                            answered();
                        }));
                }
            }
            answered();  // the guard: every lookup has been started
        });
    });
}

// Puts the rows back into board order and passes over an owner that has no row. The text must be
// stored before UpdateStatePlayers, which reads it back to draw the list.
void UIRatingPanel::WritePlayers(const PlayersRefresh& refresh) {
    Json rows = Json::array();
    for (const auto& owner : refresh.owners) {
        const auto found = refresh.rows.find(owner);
        if (found != refresh.rows.end()) rows.push_back(found->second);
    }
    WritePref(engine(), kTopPlayers, rows.dump());
    // Cleared before the redraw, since that ends in ShowStatus and an empty list would otherwise
    // still be noted as loading.
    playersLoading_ = false;
    UpdateStatePlayers();
    Log::Info("UpdateState");
}

void UIRatingPanel::Button2Click(bool on) {
    // A click on the tab already shown does nothing. Opening another tab or showing the page again
    // turns the content off, so the next click asks for the board anew.
    if (!on || (groupsContent && groupsContent->activeSelf())) return;
    SetRatingText(titleText, "");
    DeactiveAllContent();
    SetRatingActive(groupsContent, true);
    GameServer* server = GameServer::inst.get();
    groupsLoading_ = Online();
    ShowStatus();
    if (!groupsLoading_) return;
    Ref<UIRatingPanel> self(this);
    server->ListByScore([self](const std::vector<protocol::ScoreRecord>& records) {
        GameServer* server = GameServer::inst.get();
        if (!server) return;
        if (records.empty()) {
            if (self) {
                self->groupsLoading_ = false;
                self->ShowStatus();
            }
            return;
        }
        auto refresh = std::make_shared<GroupsRefresh>();
        // The same countdown as for the players, with one lookup per group: four groups raise it
        // from 1 to 5, and four replies and the closing call bring it to 0.
        auto answered = [self, refresh] {
            if (--refresh->owed == 0 && self) self->WriteGroups(*refresh);
        };
        for (const auto& record : records) {
            refresh->owners.push_back(record.OwnerId);
            Json& row = refresh->rows[record.OwnerId];
            row = Json::object();
            row["scoresText"] = std::to_string(record.Score);
            ++refresh->owed;
            // The owner of a record on this board is the group itself, so its id goes straight
            // into the group lookup.
            server->StartRoutine(server->GetGropuFromCache(
                record.OwnerId, [refresh, answered, owner = record.OwnerId](const MyGroupSelf& found) {
                    Json& row = refresh->rows[owner];
                    row["groupNameText"] = found.name;
                    row["groupIcon"] = found.avatar;
                    answered();
                }));
        }
        answered();
    });
}

void UIRatingPanel::WriteGroups(const GroupsRefresh& refresh) {
    Json rows = Json::array();
    // at() finds each owner, because Button2Click adds the id and its row in the same pass of its
    // loop.
    for (const auto& owner : refresh.owners) rows.push_back(refresh.rows.at(owner));
    WritePref(engine(), kTopGroups, rows.dump());
    groupsLoading_ = false;
    UpdateStateGroups();
    Log::Info("UpdateState");
}

// Draws the friends from the social list, ranked by level, and needs the game server only for the
// clans. Before login it shows the player's own profile and the connect content and leaves.
void UIRatingPanel::Button3Click(bool on) {
    if (!on || (friendContent && friendContent->activeSelf())) return;
    SetRatingText(titleText, Localization::GetText("PlayFriends", "Play with friends!"));
    DeactiveAllContent();
    SocialManager* social = SocialManager::inst.get();
    if (!social || !social->isLoggin) {
        ClearRows(friendContext, true);
        SetRatingActive(friendConnectContent, true);
        if (friendConnectContent) {
            if (auto* profile = friendConnectContent->GetComponent<UIPlayerProfileContent>()) profile->ShowPlayer();
        }
        SetRatingActive(friendTitle, false);
        SetRatingActive(friendContent, true);
        ShowStatus();
        return;
    }
    SetRatingActive(friendConnectContent, false);
    SetRatingActive(friendTitle, true);
    ClearRows(friendContext);
    GameServer* server = GameServer::inst.get();
    // The player is ranked among the friends, so an own entry is added when the list has none. It
    // stays in the shared list, and later openings find it there.
    if (!social->dicFriend.contains(social->userId)) {
        SocialManager::FriendInfo me;
        // The social profile may not have come yet: the saved name stands in for it.
        if (social->me && (social->me->contains("first_name") || social->me->contains("last_name"))) {
            me.name = (*social->me)["first_name"] + " " + (*social->me)["last_name"];
        } else if (GameSave::inst) {
            me.name = GameSave::inst->playerName();
        }
        me.serverId = server ? server->userId : std::string();
        me.level = static_cast<int>(Exp::PlayerData::Get("currentLevel"));
        social->dicFriend[social->userId] = me;
    }
    // By level, highest first; equal levels keep the friend list's order.
    std::vector<std::pair<std::size_t, const SocialManager::FriendInfo*>> ranked;
    for (const auto& [id, info] : social->dicFriend) ranked.emplace_back(ranked.size(), &info);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        // Levels 12, 30 and 12 at indexes 0, 1 and 2 come out as indexes 1, 0, 2: the highest
        // level first, then the two equal ones by index.
        return a.second->level != b.second->level ? a.second->level > b.second->level : a.first < b.first;
    });
    // The rows by server id, for the clan replies that come after this method has returned. It is
    // shared so that the callback can keep it, and holds Refs so that a row cleared meanwhile can
    // be told.
    auto registered = std::make_shared<std::map<std::string, Ref<UIRatingPlayerItem>>>();
    int place = 0;
    for (const auto& [order, info] : ranked) {
        ++place;
        Object* made =
            friendContext && !playersPref.empty() ? engine().Instantiate(playersPref, friendContext.get()) : nullptr;
        auto* item = made ? made->GetComponent<UIRatingPlayerItem>() : nullptr;
        if (!item) continue;
        made->name("Friend" + std::to_string(place));
        SetRatingText(item->playerNameText, info->name);
        SetRatingText(item->playerScoresText, std::to_string(info->level));
        PlaceRow(item->count.get(), item->medal.get(), place, medalData ? &*medalData : nullptr);
        registered->emplace(info->serverId, Ref<UIRatingPlayerItem>(item));  // the first of an id stays
    }
    // The list is shown with names and levels right away; the clans follow when the server
    // answers.
    SetRatingActive(friendContent, true);
    ShowStatus();
    if (!server || !server->isConnected) return;
    std::vector<std::string> serverIds;
    for (const auto& [id, info] : social->dicFriend) serverIds.push_back(info.serverId);
    // The callback takes the engine and not the page, as it works on the rows alone and tests each
    // of them before use.
    Engine* owner = &engine();
    server->GetGroupIDsWitchUserIds(serverIds, [registered, serverIds, owner](const std::string& reply) {
        Log::Info("GroupIds {}", reply);
        GameServer* server = GameServer::inst.get();
        const auto entries = GroupEntries(reply);
        for (const auto& serverId : serverIds) {
            const auto found = registered->find(serverId);
            if (found == registered->end() || !found->second) continue;
            Ref<UIRatingPlayerItem> row = found->second;
            // Each row first gets an empty clan and emblem "0". A friend without a group keeps
            // these, and for the others they stand until the group lookup replies.
            SetRatingText(row->plyerClanText, "");
            ShowSprite(row->groupIcon.get(), EmblemSprite(*owner, "0"));
            for (const auto& [user, groupId] : entries) {
                if (user != serverId || !server) continue;
                server->StartRoutine(server->GetGropuFromCache(groupId, [row, owner](const MyGroupSelf& group) {
                    Log::Info(" {}", group.name);
                    // Tested once more, because the row can be cleared while its group is being
                    // looked up.
                    if (!row) return;
                    SetRatingText(row->plyerClanText, group.name);
                    ShowSprite(row->groupIcon.get(), EmblemSprite(*owner, group.avatar));
                }));
            }
        }
    });
}

// Starts the login and leaves the page for Home. The friends tab is drawn anew the next time it is
// opened, and by then isLoggin decides which form it takes.
void UIRatingPanel::ConnectButton() {
    if (SocialManager::inst) SocialManager::inst->Login();
    Hide();
    if (PageControls::inst) PageControls::inst->Select(PageControls::Home);
}

// Redraws the players list from the stored text alone, so it works the same with and without a
// connection. The old rows go first; with nothing stored the list stays empty and ShowStatus picks
// the note.
void UIRatingPanel::UpdateStatePlayers() {
    Log::Info("UpdateState Plaaayers!");
    ClearRows(playerContext);
    const std::string cache = ReadPref(engine(), kTopPlayers);
    if (cache.empty()) {
        Log::Info("TopPlayers is clear");
        ShowStatus();
        return;
    }
    int place = 0;
    for (const auto& entry : ReadRows(cache)) {
        // Counted for each stored entry before a row can be skipped, so a place is the position on
        // the board and not the number of rows drawn.
        ++place;
        Object* made =
            playerContext && !playersPref.empty() ? engine().Instantiate(playersPref, playerContext.get()) : nullptr;
        auto* item = made ? made->GetComponent<UIRatingPlayerItem>() : nullptr;
        if (!item || !entry.is_object()) continue;
        made->name("Player" + std::to_string(place));
        SetRatingText(item->playerNameText, Member(entry, "playerNameText"));
        SetRatingText(item->plyerClanText, Member(entry, "plyerClanText"));
        SetRatingText(item->playerScoresText, Member(entry, "playerScoresText"));
        ShowSprite(item->groupIcon.get(), EmblemSprite(engine(), Member(entry, "groupIcon")));
        PlaceRow(item->count.get(), item->medal.get(), place, medalData ? &*medalData : nullptr);
    }
    ShowStatus();
}

// The same redraw for the groups. The field names read here must match those that Button2Click
// stores, as Member gives "" for a name it doesn't find.
void UIRatingPanel::UpdateStateGroups() {
    Log::Info("UpdateState Groups!");
    ClearRows(groupsContext);
    const std::string cache = ReadPref(engine(), kTopGroups);
    if (cache.empty()) {
        Log::Info("TopPlayers is clear");
        ShowStatus();
        return;
    }
    int place = 0;
    for (const auto& entry : ReadRows(cache)) {
        ++place;
        Object* made =
            groupsContext && !groupPref.empty() ? engine().Instantiate(groupPref, groupsContext.get()) : nullptr;
        auto* item = made ? made->GetComponent<UIRatingGroupItem>() : nullptr;
        if (!item || !entry.is_object()) continue;
        made->name("Group" + std::to_string(place));
        ShowSprite(item->groupIcon.get(), EmblemSprite(engine(), Member(entry, "groupIcon")));
        SetRatingText(item->groupNameText, Member(entry, "groupNameText"));
        SetRatingText(item->scoreText, Member(entry, "scoresText"));
        PlaceRow(item->count.get(), item->medal.get(), place, medalData ? &*medalData : nullptr);
    }
    ShowStatus();
}

// A list with rows hides its note. For an empty one, offline goes before loading and loading
// before the empty text, so a refresh cut off by a lost connection reads as offline.
void UIRatingPanel::ShowStatus() {
    const bool online = Online();
    auto show = [online](const Ref<Text>& status, int rows, bool loading, const char* emptyTerm) {
        if (!status) return;
        status->object().SetActive(rows == 0);
        if (rows > 0) return;
        status->term(!online ? kOfflineTerm : loading ? kLoadingTerm : emptyTerm);
    };
    show(playersStatus, LiveRows(playerContext), playersLoading_, kEmptyTerm);
    show(groupsStatus, LiveRows(groupsContext), groupsLoading_, kEmptyTerm);
    SocialManager* social = SocialManager::inst.get();
    const bool loggedIn = social && social->isLoggin;
    if (friendsStatus) {
        // The friends come from the social login and not from the game server, so this note
        // depends on the login alone and has neither an offline nor a loading text.
        friendsStatus->object().SetActive(loggedIn && LiveRows(friendContext) == 0);
        friendsStatus->term(kNoFriendsTerm);
    }
    // Rows drawn from the cache while offline are last known, not live; an empty list says so itself.
    const bool groupsPage = groupsContent && groupsContent->activeSelf();
    const bool friendsPage = friendContent && friendContent->activeSelf();
    // The players list stands for every page but the groups; the friends page is ruled out in the
    // next line. Offline with ten stored players the note shows, and with none the status text
    // over the empty list takes its place.
    const int shownRows = groupsPage ? LiveRows(groupsContext) : LiveRows(playerContext);
    SetRatingActive(offlineNote, !online && !friendsPage && shownRows > 0);
}

void HideRatingPage() {
    UIMap* map = UIMap::current.get();
    // Leaves when the page isn't open, so that a call from elsewhere doesn't move the player to
    // Home.
    if (!map || !map->ratingPanel || !map->ratingPanel->visible()) return;
    map->ratingPanel->Hide();
    if (PageControls::inst) PageControls::inst->Select(PageControls::Home);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIRatingPanel, "UIRatingPanel")
