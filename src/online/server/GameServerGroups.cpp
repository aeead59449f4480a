// The clan side of the game server's client: the own group, the open list, creating and editing
// through server calls, search, membership and the cache of group summaries that rating and
// tournament rows use. Replies of the realtime client already arrive on the main thread (Poll).

#include "engine/Log.h"
#include "online/GameServer.h"
#include "platform/realtime/RealtimeClient.h"
#include "protocol/Limits.h"

#include <nlohmann/json.hpp>

namespace tartlet {

namespace {

constexpr int kFreeGroupPage = 30;

/// Each server call names itself in its error line; the line's form is the log's.
void LogGroupError(fmt::format_string<std::string_view, const std::string&> line, const protocol::Error& error) {
    // The line is a format string checked at compile time against these two arguments: {0} takes
    // the error's name and {1} its message.
    Log::Warning(line, protocol::ErrorCodeName(error.code), error.message);
}

// Reads a member as text whatever its JSON type. A missing key or null gives an empty string, a
// string comes back without quotes, and other values as their JSON text, so the number 42 gives
// "42".
std::string TextMember(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

}  // namespace

// Asks for a single page of up to kFreeGroupPage groups. Without a client, or on an error, the
// callback is not run, so a caller must not wait for it to end a loading state.
void GameServer::GetFreeGroup(GroupsCallback callback) {
    if (!client) return;
    protocol::GroupListQuery query;
    query.ascending = true;
    query.maxCount = protocol::kMaxGroupMembers;
    query.limit = kFreeGroupPage;
    client->ListGroups(
        query,
        [callback](const std::vector<ServerGroup>& groups) {
            if (callback) callback(groups);
        },
        &GameServer::LogError);
}

// Refreshes myGroup, which the chat, edit and member calls read. An empty reply clears it. A
// failed request hands the callback nullopt but leaves myGroup as it was, so nullopt alone does
// not prove that the player has no group.
void GameServer::GetMyGroup(MyGroupCallback callback) {
    if (!client) {
        if (callback) callback(std::nullopt);
        return;
    }
    // `myGroup` is not cleared here: screens open across a reconnect keep reading it.
    client->OwnGroups(
        [this, callback](const std::vector<protocol::UserGroup>& groups) {
            if (groups.empty()) {
                myGroup.reset();
            } else {
                // The client works with one own group: the first entry is kept, and further ones
                // are merely logged below.
                myGroup = groups.front();
            }
            if (callback) callback(myGroup);
            for (const auto& entry : groups) {
                Log::Info("Group: name '{0}' id '{1}'.", entry.group.Name, entry.group.Id);
                Log::Info("Group's state is '{0}'.", static_cast<int>(entry.State));
            }
        },
        [callback](const protocol::Error& error) {
            LogError(error);
            if (callback) callback(std::nullopt);
        });
}

// Builds the form shared by new_group and edit_group. A null id means creation and leaves the "id"
// key out altogether; an edit passes the id of myGroup. The ordered JSON type writes the keys in
// the order they are set here.
std::string GameServer::GroupPayload(const std::string* id, const std::string& name, const std::string& icon,
                                     const std::string& description, int minLevel) const {
    nlohmann::ordered_json form;
    if (id) form["id"] = *id;
    form["groupName"] = name;
    form["groupIcon"] = icon;
    form["groupDescription"] = description;
    form["groupIsPrivate"] = false;  // the form's choice is never sent
    // The spelling of this key is part of the request text, so changing it changes what the server
    // receives.
    form["groupMminLevel"] = minLevel;
    // Filled from the country code that GetMyCountry stores, so it depends on that lookup having
    // finished.
    form["groupLang"] = countryCode;
    return form.dump();
}

// groupCreateOpen lets one creation run at a time and is cleared by both the reply and the error.
// A call ignored because of it does not run its callback, while a missing client reports false.
// Success does not fill myGroup; that takes a later GetMyGroup.
void GameServer::SendNewGroup(const std::string& name, const std::string& icon, const std::string& description,
                              bool /*isPrivate*/, int minLevel, DoneCallback callback) {
    if (groupCreateOpen) {
        // A double tap must not found (and pay for) two groups.
        Log::Info("Send new group: one is on its way; ignored");
        return;
    }
    if (!client) {
        if (callback) callback(false);
        return;
    }
    const std::string payload = GroupPayload(nullptr, name, icon, description, minLevel);
    Log::Info("Send new group {}", payload);
    // Set before the call goes out, so an answer that clears the flag cannot be overtaken by this
    // line.
    groupCreateOpen = true;
    CallFunction(
        "new_group", payload,
        [this, callback](const std::string& reply) {
            // Cleared ahead of the callback, which may then start another creation at once.
            groupCreateOpen = false;
            Log::Info("JSON response {0}", reply);
            if (callback) callback(true);
        },
        [this, callback](const protocol::Error& error) {
            groupCreateOpen = false;
            if (callback) callback(false);
            LogError(error);
        });
}

// Edits the group held in myGroup, so GetMyGroup must have found one; otherwise the callback gets
// false. The cached name and icon in myGroup are not changed by a successful edit.
void GameServer::SendEditGroup(const std::string& name, const std::string& icon, const std::string& description,
                               bool /*isPrivate*/, int minLevel, DoneCallback callback) {
    if (!client || !myGroup) {
        Log::Warning("Send edit group without an own group");
        if (callback) callback(false);
        return;
    }
    const std::string payload = GroupPayload(&myGroup->group.Id, name, icon, description, minLevel);
    Log::Info("Send new group {}", payload);
    CallFunction(
        "edit_group", payload,
        [callback](const std::string& reply) {
            Log::Info("JSON response {0}", reply);
            if (callback) callback(true);
        },
        [callback](const protocol::Error& error) {
            if (callback) callback(false);
            LogError(error);
        });
}

// Hands over the reply as raw JSON text for the caller to parse. On an error there is just a log
// line and no callback.
void GameServer::FindGroup(const std::string& text, TextCallback callback) {
    Log::Info("FindGroup {0}", text);
    CallFunction(
        "find_groups", nlohmann::json{{"s", text}}.dump(),
        [callback](const std::string& reply) {
            Log::Info("FindGroup {0}", reply);
            if (callback) callback(reply);
        },
        [](const protocol::Error& error) { LogGroupError("FindGroup error: code '{0}' with '{1}'.", error); });
}

// Fetches summaries for a list of ids, sent as a JSON array under "s". The reply serves two
// readers: the callback gets the raw text, and FillGroupCache stores it for routines waiting in
// GetGropuFromCache.
void GameServer::GetSelfGroupsByIds(const std::vector<std::string>& ids, TextCallback callback) {
    CallFunction(
        "get_droups_by_ids", nlohmann::json{{"s", ids}}.dump(),
        [this, callback](const std::string& reply) {
            Log::Info("GetSelfGroupsByIds {0}", reply);
            // Runs before the cache is filled, so the callback cannot count on finding these ids
            // in cacheGroups yet.
            if (callback) callback(reply);
            FillGroupCache(reply);
        },
        [](const protocol::Error& error) { LogGroupError("GetSelfGroupsByIds error: code '{0}' with '{1}'.", error); });
}

// Takes an array of summaries and skips what it cannot use: entries that are not objects or have
// no id. Text that is empty, malformed or not an array leaves the cache unchanged.
void GameServer::FillGroupCache(const std::string& reply) {
    if (reply.empty()) return;
    // The false argument turns off exceptions; broken text yields a discarded value, which the
    // array check below turns away.
    const auto parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_array()) return;
    for (const auto& entry : parsed) {
        if (!entry.is_object()) continue;
        MyGroupSelf summary{TextMember(entry, "id"), TextMember(entry, "name"), TextMember(entry, "avatar_url")};
        if (summary.id.empty()) continue;
        // If id "7" arrives first with name "A" and later with name "B", the cache keeps "A". A
        // renamed group therefore goes on showing its first name while its entry stays.
        cacheGroups.try_emplace(summary.id, summary);  // the first summary of an id stays
    }
}

// Same request shape as GetSelfGroupsByIds, but keyed by users, and the reply goes to the callback
// alone without touching the group cache.
void GameServer::GetGroupIDsWitchUserIds(const std::vector<std::string>& userIds, TextCallback callback) {
    CallFunction(
        "get_droup_witch_user_ids", nlohmann::json{{"s", userIds}}.dump(),
        [callback](const std::string& reply) {
            if (callback) callback(reply);
        },
        [](const protocol::Error& error) {
            LogGroupError("GetGroupIDsWitchUserIds error: code '{0}' with '{1}'.", error);
        });
}

// True means the server accepted the request. myGroup does not change here; GetMyGroup has to be
// called to pick up the new membership.
void GameServer::JoinToGroup(const std::string& groupId, DoneCallback callback) {
    if (!client) {
        if (callback) callback(false);
        return;
    }
    client->JoinGroup(
        groupId,
        [callback] {
            Log::Info("Requested to join group.");
            if (callback) callback(true);
        },
        [callback](const protocol::Error& error) {
            LogError(error);
            if (callback) callback(false);
        });
}

// myGroup keeps its value after leaving until GetMyGroup runs again.
void GameServer::LeaveGroup(const std::string& groupId, DoneCallback callback) {
    if (!client) {
        if (callback) callback(false);
        return;
    }
    client->LeaveGroup(
        groupId,
        [callback] {
            Log::Info("Successfully left the group.");
            if (callback) callback(true);
        },
        [callback](const protocol::Error& error) {
            if (callback) callback(false);
            // The server's refusal to let the last admin go is an expected answer, so it gets a
            // plain log line. The callback has already received false, as for other errors.
            if (error.code == ServerErrorCode::GroupLastAdmin) {
                Log::Info("Unable to leave as last admin.");
            } else {
                LogError(error);
            }
        });
}

// Reports a refusal through the callback alone; the error's code and message are not logged.
void GameServer::KickFromGroup(const std::string& groupId, const std::string& userId, DoneCallback callback) {
    if (!client) {
        if (callback) callback(false);
        return;
    }
    client->KickFromGroup(
        groupId, userId,
        [callback] {
            Log::Info("KickFromGroup");
            if (callback) callback(true);
        },
        [callback](const protocol::Error&) {
            if (callback) callback(false);
        });
}

// Lists the members of myGroup. With no group, no client or an error, the callback is not run.
void GameServer::ListGroupMembers(std::function<void(const std::vector<protocol::GroupMember>&)> callback) {
    if (!client || !myGroup) return;
    client->GroupMembers(
        myGroup->group.Id,
        [callback](const std::vector<protocol::GroupMember>& members) {
            if (callback) callback(members);
        },
        &GameServer::LogError);
}

// Delivers the summary of one group, waiting for it if needed. The id is taken by value because
// the routine can outlive the caller's string while it is suspended.
Routine GameServer::GetGropuFromCache(std::string id, std::function<void(const MyGroupSelf&)> callback) {
    if (!cacheGroups.contains(id)) {
        // Queues the id for fetching. This routine sends no request itself; it resumes once
        // FillGroupCache has stored the id, and it has no time limit, so an id the server does not
        // return keeps it waiting.
        getCacheGroupIds.push_back(id);
        co_await Until([this, id] { return cacheGroups.contains(id); });
    }
    if (callback) callback(cacheGroups.at(id));
}

}  // namespace tartlet
