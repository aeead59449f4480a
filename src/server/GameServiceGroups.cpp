// Groups: listing, own groups, members, joining, leaving, kicking, and the group server calls
// (create, edit, search, look-ups by group and by member).
#include "protocol/Limits.h"
#include "protocol/Utf8.h"
#include "server/GameServiceImpl.h"

#include <algorithm>

namespace tartlet::server {
namespace {

// Keeps groups in two tables: groups_ holds the group itself, and members holds who belongs to it
// and with what state. The handlers that return Json answer plain requests, while the server calls
// take parsed args and return their answer already dumped to text. Writes are guarded by the
// shared look-ups LoadGroup, GroupOf and MemberState, which run before the first change. One group
// per player holds because GroupJoin and NewGroup both ask GroupOf before they insert into
// members. Joining, leaving and kicking each finish by pushing a chat message about the change.
constexpr int kAdminState = 0;
// These numbers are stored in members.state, cast to protocol::GroupState in answers and used as a
// sort key in GroupMembers, so a new value would also need the existing rows changed.
constexpr int kMemberState = 2;
constexpr std::size_t kMaxFound = 50;
constexpr std::size_t kMaxSearchBytes = 200;
constexpr std::size_t kMaxListLimit = 100;
constexpr const char* kPlayerBoard = "player_l";

// ReadGroup reads these columns by position, 0 to 7, so both must change together. A query may
// only append its own columns, as GroupsMine does with the state at index 8, and must name the
// group table g. The member count is computed for each row, so there is no stored total to keep in
// step.
constexpr const char* kGroupColumns =
    "g.id, g.name, g.description, (SELECT COUNT(*) FROM members m WHERE m.group_id = g.id) AS members, "
    "g.avatar_url, g.metadata, g.private, g.creator_id";

protocol::Group ReadGroup(SQLite::Statement& row) {
    return protocol::Group{row.getColumn(0).getString(),   row.getColumn(1).getString(), row.getColumn(2).getString(),
                           row.getColumn(3).getInt64(),    row.getColumn(4).getString(), row.getColumn(5).getString(),
                           row.getColumn(6).getInt() != 0, row.getColumn(7).getString()};
}

// Case folding for search: ASCII, Latin-1 letters and basic Cyrillic, which is what names use.
std::u32string Fold(std::string_view text) {
    // The result holds whole code points, not bytes, so a search cannot match from the middle of a
    // multi-byte character.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        char32_t cp = c;
        // The lead byte tells how many continuation bytes follow, and the mask keeps its payload
        // bits. For "Б", bytes D0 91, extra is 1 and D0 & 1F gives 10; adding the low six bits of
        // 91 gives 0x411, which folds to 0x431, "б".
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        // The size check ends a sequence cut off by the end of the text; i then steps past the end
        // and the outer loop stops.
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        i += 1 + extra;
        // 0xD7 is the multiplication sign, which sits among the Latin-1 capitals but has no lower
        // case.
        if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
            cp += 0x20;
        else if (cp >= 0x410 && cp <= 0x42F)
            cp += 0x20;  // А-Я
        else if (cp >= 0x400 && cp <= 0x40F)
            cp += 0x50;  // Ѐ-Џ
        out.push_back(cp);
    }
    return out;
}

}  // namespace

// Filled by ReadGroupForm for both NewGroup and EditGroup, so creating and editing obey the same
// limits.
struct GameServiceImpl::GroupForm {
    std::string name;
    std::string icon;
    std::string description;
    bool isPrivate = false;
    std::int64_t minLevel = 0;
    std::string lang;
};

GameServiceImpl::GroupForm GameServiceImpl::ReadGroupForm(const Json& args) const {
    GroupForm form;
    // UTF-8 takes up to four bytes a character, so the byte limit here is only a coarse bound that
    // lets any name of allowed length through. The exact limit is the character count below; the
    // description is checked in the same two steps.
    form.name = TextField(args, "groupName", protocol::kMaxGroupNameChars * 4);
    if (form.name.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw ServiceError{ErrorCode::BadRequest, "a group needs a name"};
    }
    if (protocol::Utf8Length(form.name) > protocol::kMaxGroupNameChars) {
        throw ServiceError{ErrorCode::TooLarge, "group name is too long"};
    }
    form.icon = OptionalText(args, "groupIcon", protocol::kMaxGroupTextBytes);
    form.description = OptionalText(args, "groupDescription", protocol::kMaxGroupDescriptionChars * 4);
    if (protocol::Utf8Length(form.description) > protocol::kMaxGroupDescriptionChars) {
        throw ServiceError{ErrorCode::TooLarge, "description is too long"};
    }
    // A missing or non-boolean value leaves the group public instead of refusing the form.
    if (args.contains("groupIsPrivate") && args["groupIsPrivate"].is_boolean()) form.isPrivate = args["groupIsPrivate"];
    // The key's spelling is used again when NewGroup and EditGroup write the metadata, so renaming
    // it means changing all of these places.
    if (args.contains("groupMminLevel")) form.minLevel = IntegerField(args, "groupMminLevel");
    form.lang = OptionalText(args, "groupLang", 16);
    return form;
}

std::optional<protocol::Group> GameServiceImpl::LoadGroup(const std::string& groupId) {
    auto& query = db_.Prepare(std::string("SELECT ") + kGroupColumns + " FROM groups_ g WHERE g.id = ?");
    query.bind(1, groupId);
    if (!query.executeStep()) return std::nullopt;
    return ReadGroup(query);
}

// Reads just the first row, relying on a player having at most one row in members.
std::optional<std::string> GameServiceImpl::GroupOf(const std::string& userId) {
    auto& query = db_.Prepare("SELECT group_id FROM members WHERE user_id = ?");
    query.bind(1, userId);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

// An empty result means not a member, which differs from state 0, the admin; callers must not
// treat the two alike.
std::optional<int> GameServiceImpl::MemberState(const std::string& groupId, const std::string& userId) {
    auto& query = db_.Prepare("SELECT state FROM members WHERE group_id = ? AND user_id = ?");
    query.bind(1, groupId);
    query.bind(2, userId);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt();
}

std::int64_t GameServiceImpl::MemberCount(const std::string& groupId) {
    auto& query = db_.Prepare("SELECT COUNT(*) FROM members WHERE group_id = ?");
    query.bind(1, groupId);
    // COUNT without GROUP BY yields exactly one row, 0 for an unknown group, so the result of the
    // step needs no check.
    query.executeStep();
    return query.getColumn(0).getInt64();
}

Json GameServiceImpl::GroupsList(Request& request) {
    auto filter = request.payload.get<protocol::GroupListQuery>();
    // The comparison below is strict, so clamping to kMaxGroupMembers keeps full groups out
    // whatever the client asks for. A maxCount of 0 becomes 1 and matches only groups with no
    // members.
    const int below = std::clamp(filter.maxCount, 1, protocol::kMaxGroupMembers);
    const int limit = std::clamp(filter.limit, 1, static_cast<int>(kMaxListLimit));
    // Non-full groups by size; the direction is one of two literal texts.
    const std::string order = filter.ascending ? "members ASC" : "members DESC";
    // SQLite lets WHERE use the alias members, so the filter compares the counted value. Groups of
    // equal size come oldest first.
    auto& query = db_.Prepare(std::string("SELECT ") + kGroupColumns + " FROM groups_ g WHERE members < ? ORDER BY " +
                              order + ", g.created_ms ASC LIMIT ?");
    query.bind(1, below);
    query.bind(2, limit);
    Json groups = Json::array();
    while (query.executeStep()) groups.push_back(ReadGroup(query));
    return Json{{"groups", groups}};
}

Json GameServiceImpl::GroupsMine(Request& request) {
    auto& query = db_.Prepare(std::string("SELECT ") + kGroupColumns +
                              ", m2.state FROM groups_ g JOIN members m2 ON m2.group_id = g.id WHERE m2.user_id = ?");
    query.bind(1, request.UserId());
    Json groups = Json::array();
    while (query.executeStep()) {
        groups.push_back(
            protocol::UserGroup{ReadGroup(query), static_cast<protocol::GroupState>(query.getColumn(8).getInt())});
    }
    return Json{{"groups", groups}};
}

Json GameServiceImpl::GroupMembers(Request& request) {
    const std::string groupId = TextField(request.payload, "group_id", kMaxIdBytes);
    if (!LoadGroup(groupId)) throw ServiceError{ErrorCode::NotFound, "no such group"};
    // Admin state 0 sorts before member state 2, so the admin leads the list and the others follow
    // in order of joining.
    auto& query = db_.Prepare(
        "SELECT u.id, u.fullname, u.handle, m.state FROM members m JOIN users u ON u.id = m.user_id "
        "WHERE m.group_id = ? ORDER BY m.state ASC, m.joined_ms ASC");
    query.bind(1, groupId);
    Json members = Json::array();
    while (query.executeStep()) {
        members.push_back(protocol::GroupMember{
            {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString()},
            static_cast<protocol::GroupState>(query.getColumn(3).getInt())});
    }
    return Json{{"members", members}};
}

Json GameServiceImpl::GroupJoin(Request& request) {
    const std::string groupId = TextField(request.payload, "group_id", kMaxIdBytes);
    if (!LoadGroup(groupId)) throw ServiceError{ErrorCode::NotFound, "no such group"};
    // This comes before the size check so that repeating a join succeeds even when the player's
    // own group is full, and without a second row or Joined message.
    if (auto current = GroupOf(request.UserId())) {
        if (*current == groupId) return Json::object();  // already there
        throw ServiceError{ErrorCode::AlreadyInGroup, "a player belongs to one group"};
    }
    // The admin has a row in members too and therefore takes one of the places.
    if (MemberCount(groupId) >= protocol::kMaxGroupMembers) throw ServiceError{ErrorCode::GroupFull, "group is full"};
    auto& insert = db_.Prepare("INSERT INTO members(group_id, user_id, state, joined_ms) VALUES(?, ?, ?, ?)");
    insert.bind(1, groupId);
    insert.bind(2, request.UserId());
    insert.bind(3, kMemberState);
    insert.bind(4, NowMs());
    insert.exec();
    // Members without a progress record get no row on the members screen and cannot be kicked.
    EnsureScore(kPlayerBoard, request.UserId());
    auto message = StoreMessage(groupId, request.UserId(), protocol::ChatMessageType::Joined, "{}");
    PushToTopic(TopicOf(groupId), protocol::EncodePush(protocol::push::Chat, message));
    return Json::object();
}

Json GameServiceImpl::GroupLeave(Request& request) {
    const std::string groupId = TextField(request.payload, "group_id", kMaxIdBytes);
    auto state = MemberState(groupId, request.UserId());
    if (!state) throw ServiceError{ErrorCode::NotFound, "not a member of this group"};
    // Nothing promotes a member, so the admin is always the only one, even alone.
    if (*state == kAdminState) throw ServiceError{ErrorCode::GroupLastAdmin, "the only admin cannot leave"};
    auto& remove = db_.Prepare("DELETE FROM members WHERE group_id = ? AND user_id = ?");
    remove.bind(1, groupId);
    remove.bind(2, request.UserId());
    remove.exec();
    DropUserPresence(request.UserId(), TopicOf(groupId));
    auto message = StoreMessage(groupId, request.UserId(), protocol::ChatMessageType::Left, "{}");
    PushToTopic(TopicOf(groupId), protocol::EncodePush(protocol::push::Chat, message));
    return Json::object();
}

Json GameServiceImpl::GroupKick(Request& request) {
    const std::string groupId = TextField(request.payload, "group_id", kMaxIdBytes);
    const std::string userId = TextField(request.payload, "user_id", kMaxIdBytes);
    // Comparing the optional itself covers outsiders: an empty state is unequal to kAdminState, so
    // they are refused just like plain members, as is a call for an unknown group.
    if (MemberState(groupId, request.UserId()) != kAdminState) {
        throw ServiceError{ErrorCode::Forbidden, "only the admin removes members"};
    }
    auto state = MemberState(groupId, userId);
    if (!state) throw ServiceError{ErrorCode::NotFound, "not a member of this group"};
    // This also stops the admin from kicking themselves, which would leave the group without one.
    if (*state == kAdminState) throw ServiceError{ErrorCode::Forbidden, "the admin cannot be removed"};
    auto& remove = db_.Prepare("DELETE FROM members WHERE group_id = ? AND user_id = ?");
    remove.bind(1, groupId);
    remove.bind(2, userId);
    remove.exec();
    // Any receiver of a Kicked message closes its clan panel, so it goes to the removed member only.
    protocol::ChatMessage kicked{NewId(), userId, protocol::ChatMessageType::Kicked, "{}", NowMs(), TopicOf(groupId)};
    // Sent to the user directly and not through the topic. Unlike Joined and Left, this message
    // was built in place and does not go through StoreMessage.
    PushToUser(userId, protocol::EncodePush(protocol::push::Chat, kicked));
    DropUserPresence(userId, TopicOf(groupId));
    return Json::object();
}

std::string GameServiceImpl::NewGroup(Request& request, const Json& args) {
    GroupForm form = ReadGroupForm(args);
    // Checked before anything is written, so a refused player leaves no group row behind.
    if (GroupOf(request.UserId())) throw ServiceError{ErrorCode::AlreadyInGroup, "leave your group first"};
    const std::string groupId = NewId();
    auto& insert = db_.Prepare(
        "INSERT INTO groups_(id, name, description, avatar_url, metadata, private, creator_id, lang, created_ms) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, groupId);
    insert.bind(2, form.name);
    insert.bind(3, form.description);
    insert.bind(4, form.icon);
    // Metadata is JSON kept as text: a minimum level of 5 is stored as {"groupMminLevel":5}.
    insert.bind(5, Json{{"groupMminLevel", form.minLevel}}.dump());
    insert.bind(6, form.isPrivate ? 1 : 0);
    insert.bind(7, request.UserId());
    insert.bind(8, form.lang);
    insert.bind(9, NowMs());
    insert.exec();
    // The creator becomes a member directly, not through GroupJoin, since this row needs the admin
    // state. That is also why EnsureScore is called again below.
    auto& member = db_.Prepare("INSERT INTO members(group_id, user_id, state, joined_ms) VALUES(?, ?, ?, ?)");
    member.bind(1, groupId);
    member.bind(2, request.UserId());
    member.bind(3, kAdminState);
    member.bind(4, NowMs());
    member.exec();
    EnsureScore(kPlayerBoard, request.UserId());
    return Json{{"id", groupId}}.dump();
}

std::string GameServiceImpl::EditGroup(Request& request, const Json& args) {
    const std::string groupId = TextField(args, "id", kMaxIdBytes);
    auto group = LoadGroup(groupId);
    if (!group) throw ServiceError{ErrorCode::NotFound, "no such group"};
    // The right to edit comes from creator_id on the group, not from the state in members that
    // GroupKick checks.
    if (group->CreatorId != request.UserId()) throw ServiceError{ErrorCode::Forbidden, "only the creator edits"};
    GroupForm form = ReadGroupForm(args);
    // An edit replaces the whole form rather than merging it: args without groupIsPrivate make the
    // group public, and without groupMminLevel the level returns to 0. The creator and creation
    // time stay as they were.
    auto& update = db_.Prepare(
        "UPDATE groups_ SET name = ?, description = ?, avatar_url = ?, metadata = ?, private = ?, lang = ? "
        "WHERE id = ?");
    update.bind(1, form.name);
    update.bind(2, form.description);
    update.bind(3, form.icon);
    update.bind(4, Json{{"groupMminLevel", form.minLevel}}.dump());
    update.bind(5, form.isPrivate ? 1 : 0);
    update.bind(6, form.lang);
    update.bind(7, groupId);
    update.exec();
    return Json{{"id", groupId}}.dump();
}

std::string GameServiceImpl::FindGroups(Request&, const Json& args) {
    const std::u32string needle = Fold(TextField(args, "s", kMaxSearchBytes));
    auto& query = db_.Prepare(std::string("SELECT ") + kGroupColumns + " FROM groups_ g ORDER BY g.created_ms ASC");
    Json found = Json::array();
    // The limit counts matches, not rows read, so an old run of non-matching groups does not use
    // it up. Matching happens here and not in SQL because both sides must go through Fold.
    while (query.executeStep() && found.size() < kMaxFound) {
        auto group = ReadGroup(query);
        if (Fold(group.Name).find(needle) == std::u32string::npos) continue;
        // The screens read every member of a found group as text.
        found.push_back(Json{{"id", group.Id},
                             {"name", group.Name},
                             {"count", std::to_string(group.Count)},
                             {"avatar_url", group.AvatarUrl},
                             {"metadata", group.Metadata}});
    }
    // No match answers with an empty object, not an empty array; GroupsOfUsers does the same,
    // while GroupsByIds answers "[]".
    return found.empty() ? "{}" : found.dump();
}

std::string GameServiceImpl::GroupsByIds(Request&, const Json& args) {
    Json answer = Json::array();
    std::set<std::string> seen;
    for (const auto& id : TextList(args, "s")) {
        // Repeated ids are answered once, in order of first appearance, and unknown ids are left
        // out. Asking for a, b, a when b does not exist gives one entry, so callers must match by
        // id and not by position.
        if (!seen.insert(id).second) continue;
        if (auto group = LoadGroup(id)) {
            answer.push_back(Json{{"id", group->Id}, {"name", group->Name}, {"avatar_url", group->AvatarUrl}});
        }
    }
    return answer.dump();
}

std::string GameServiceImpl::GroupsOfUsers(Request&, const Json& args) {
    Json answer = Json::array();
    std::set<std::string> seen;
    for (const auto& id : TextList(args, "s")) {
        if (!seen.insert(id).second) continue;
        // Players without a group get no entry.
        if (auto group = GroupOf(id)) answer.push_back(Json{{"userid", id}, {"groupid", *group}});
    }
    return answer.empty() ? "{}" : answer.dump();
}

}  // namespace tartlet::server
