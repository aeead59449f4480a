// The lists of the clan page: the open clans, the members of the own clan with their scores and
// help counts, and the search. Each reply is dropped when the page has moved on since it asked.

#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/GameServer.h"
#include "online/ui/UIGroupRows.h"
#include "online/ui/UIGroupsPanel.h"

#include <nlohmann/json.hpp>

namespace tartlet {
namespace {

void SetListActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetListText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text(text);
}

// A missing container counts as nothing to clear, so callers need no test of their own.
void ClearListRows(Engine& engine, const Ref<Object>& container) {
    if (!container) return;
    for (const auto& row : container->children()) engine.Destroy(row.get());
}

/// The note of a list: a term's text, or hidden for an empty term.
void Note(const Ref<Text>& note, const char* term) {
    if (!note) return;
    const bool shown = term && *term;
    note->object().SetActive(shown);
    if (shown) note->term(term);
}

/// Characters, not bytes: a Cyrillic name of three letters is a search of three.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so each character counts
    // once by its first byte. Three Cyrillic letters take six bytes, three of them continuation
    // bytes, and give 3.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// Turns a field of a search reply into text whatever its JSON type. A string comes without quotes,
// a missing or null field is empty, and the rest is dumped as JSON: the number 12 becomes "12", a
// nested object its own JSON text.
std::string JsonText(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_null()) return {};
    return found->dump();
}

}  // namespace

void UIGroupsPanel::ShowGroupList() {
    GameServer* server = GameServer::inst.get();
    if (!server) return;
    tab_ = Tab::List;
    // The list shows at once with its loading note; the rows replace the note when they come.
    ClearListRows(engine(), content);
    Note(groupsNote, "ClanLoading");
    SetListActive(groupsContent, true);
    // The counter is copied into the callback. A later tab change raises ask_, the two numbers
    // then differ, and the late reply is dropped.
    const std::uint64_t asked = ask_;
    Ref<UIGroupsPanel> self(this);
    server->GetFreeGroup([self, asked](const std::vector<protocol::Group>& groups) {
        if (!self || self->ask_ != asked || self->tab_ != Tab::List) return;
        UIGroupsPanel& page = *self;
        // Cleared again here so that the reply replaces the list instead of adding to it, should
        // two requests with the same ask_ both be answered.
        ClearListRows(page.engine(), page.content);
        int rows = 0;
        // Walks the reply from its last group to its first, so the last one heads the list. Groups
        // of 50 or more members are passed over, and rows counts just those really made; when it
        // stays 0 the note tells that there are no groups.
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            if (it->Count >= kMemberCap || !page.content || page.groupPref.empty()) continue;
            Object* made = page.engine().Instantiate(page.groupPref, page.content.get());
            if (auto* row = made ? made->GetComponent<UIGroupsItem>() : nullptr) {
                made->name("Group" + std::to_string(rows++));
                row->Init(it->Id, it->Name, std::to_string(it->Count), it->AvatarUrl, it->Metadata);
            }
        }
        Note(page.groupsNote, rows == 0 ? "ClanNoGroups" : "");
        SetListActive(page.groupsContent, true);
    });
}

// Three requests run one after another: the members, then their scores, then the help counts of
// the listed ones. Each reply tests current() again, as the tab can change between any two of
// them. The rows are built in the second step, and the third only fills in a label.
void UIGroupsPanel::ShowMembers() {
    GameServer* server = GameServer::inst.get();
    if (!server) return;
    tab_ = Tab::Members;
    ClearListRows(engine(), myGroupContext);
    mygroupUserList.clear();
    Note(membersNote, "ClanLoading");
    SetListActive(myGroupContent, true);
    const std::uint64_t asked = ask_;
    Ref<UIGroupsPanel> self(this);
    auto current = [self, asked] { return self && self->ask_ == asked && self->tab_ == Tab::Members; };
    server->ListGroupMembers([current, self](const std::vector<protocol::GroupMember>& members) {
        if (!current()) return;
        GameServer* game = GameServer::inst.get();
        if (!game) return;
        self->mygroupUserList.clear();
        std::string admin;
        std::vector<std::string> ids;
        for (const auto& member : members) {
            // The first member with the Admin state counts as the admin. The id stays empty when
            // there is none, and viewerIsAdmin below is then false even if the own user id were
            // empty too.
            if (admin.empty() && member.State == protocol::GroupState::Admin) admin = member.user.Id;
            ids.push_back(member.user.Id);
        }
        SetListText(self->myGroupPlayersCount, CountText(static_cast<std::int64_t>(members.size())));
        const bool viewerIsAdmin = !admin.empty() && game->userId == admin;
        game->LederboartListByUsers(
            ids, game->leaderboardPlayerId,
            [current, self, admin, viewerIsAdmin](const std::vector<protocol::ScoreRecord>& records) {
                if (!current()) return;
                UIGroupsPanel& page = *self;
                ClearListRows(page.engine(), page.myGroupContext);
                int place = 0;
                std::vector<std::string> listed;
                // The rows follow the order of the score records, not of the member list. An owner
                // already in mygroupUserList is skipped, so a repeated record neither adds a row
                // nor uses up a place.
                for (const auto& record : records) {
                    if (page.mygroupUserList.contains(record.OwnerId) || !page.myGroupContext) continue;
                    Object* made = page.engine().Instantiate(page.myGroupUserItemPref, page.myGroupContext.get());
                    auto* row = made ? made->GetComponent<UIMyGroupUserItem>() : nullptr;
                    if (!row) continue;
                    made->name("Member" + std::to_string(place));
                    // The place is raised inside this call, after the object was named: the first
                    // row is "Member0" and has place 1. The last argument is true only when the
                    // viewer is the admin and the row belongs to someone else.
                    row->Init(record.OwnerId, ++place, viewerIsAdmin && record.OwnerId != admin);
                    SetListText(row->scoresText, std::to_string(record.Score));
                    page.mygroupUserList[record.OwnerId] = Ref<UIMyGroupUserItem>(row);
                    listed.push_back(record.OwnerId);
                }
                Note(page.membersNote, listed.empty() ? "ClanNoMembers" : "");
                if (listed.empty() || !GameServer::inst) return;
                GameServer::inst->GetHepls(listed, [current, self](const std::vector<protocol::ScoreRecord>& helps) {
                    if (!current()) return;
                    for (const auto& help : helps) {
                        // Help counts are matched by owner id, as their order need not be that of
                        // the rows. The Ref is tested too, because a row can be gone while its key
                        // is still in the map.
                        auto found = self->mygroupUserList.find(help.OwnerId);
                        if (found != self->mygroupUserList.end() && found->second)
                            SetListText(found->second->helpsText, std::to_string(help.Score));
                    }
                });
            });
    });
}

// A term of three or more characters goes to the server, but only while connected; otherwise the
// earlier results stay. A shorter one shows the hint and empties the results.
void UIGroupsPanel::Find() {
    const std::string text = inputFind ? inputFind->text() : std::string();
    GameServer* server = GameServer::inst.get();
    if (CharacterCount(text) >= kMinSearch) {
        if (!server || !server->isConnected) return;
        // Two counters guard this reply: findAsk_ drops the answer to an earlier term when a new
        // search has started, and ask_ drops it after a tab change. If "cat" and then "cats" are
        // sent, only the reply for "cats" is drawn.
        const std::uint64_t asked = ++findAsk_;
        const std::uint64_t tab = ask_;
        Ref<UIGroupsPanel> self(this);
        server->FindGroup(text, [self, asked, tab](const std::string& reply) {
            if (self && self->findAsk_ == asked && self->ask_ == tab) self->OnFindReply(reply);
        });
        return;
    }
    ShowFindToast("FindSimvol");
    ClearListRows(engine(), findContext);
}

// The old results go first, whatever the reply holds. An empty text or "{}" is the answer for
// nothing found and shows the toast.
void UIGroupsPanel::OnFindReply(const std::string& reply) {
    ClearListRows(engine(), findContext);
    if (reply.empty() || reply == "{}") {
        ShowFindToast("FindNoFound");
        return;
    }
    // With exceptions turned off, text that is no JSON gives a discarded value. That is no array,
    // so the same test catches it along with replies of another shape.
    const auto parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_array() || !findContext || groupPref.empty()) return;
    int rows = 0;
    for (const auto& found : parsed) {
        if (!found.is_object()) continue;
        Object* made = engine().Instantiate(groupPref, findContext.get());
        if (auto* row = made ? made->GetComponent<UIGroupsItem>() : nullptr) {
            made->name("Found" + std::to_string(rows++));
            row->Init(JsonText(found, "id"), JsonText(found, "name"), JsonText(found, "count"),
                      JsonText(found, "avatar_url"), JsonText(found, "metadata"));
        }
    }
}

// A toast that is still up keeps its text, so repeated searches don't restart it. The text is set
// before the object is turned on.
void UIGroupsPanel::ShowFindToast(const std::string& term) {
    if (!findErrorText || findErrorText->object().activeSelf()) return;
    findErrorText->SetText(term);
    findErrorText->object().SetActive(true);
}

}  // namespace tartlet
