// Notifications: stored ones wait until their owner removes them; live-only ones are just pushed.
#include "protocol/Limits.h"
#include "server/GameServiceImpl.h"

#include <algorithm>

namespace tartlet::server {
namespace {

// Creates, lists and removes a player's notices. SendNotice pushes every notice to its user and,
// when asked to store it, first inserts it and trims that user's oldest rows. NoticesList only
// reads, so a stored notice keeps coming back until NoticesRemove deletes it or the trim drops it.
constexpr int kKeptNoticesPerUser = 200;  // the oldest go first past this

}  // namespace

void GameServiceImpl::SendNotice(const std::string& userId, std::int64_t code, const std::string& subject,
                                 const Json& content, const std::string& senderId, bool store) {
    // Content is dumped once, so the stored text and the pushed text are the same.
    protocol::Notice notice{NewId(), code, subject, content.dump(), senderId};
    if (store) {
        auto& insert = db_.Prepare(
            "INSERT INTO notices(id, user_id, code, subject, content, sender_id, created_ms) "
            "VALUES(?, ?, ?, ?, ?, ?, ?)");
        insert.bind(1, notice.Id);
        insert.bind(2, userId);
        insert.bind(3, code);
        insert.bind(4, subject);
        insert.bind(5, notice.Content);
        insert.bind(6, senderId);
        insert.bind(7, NowMs());
        insert.exec();
        // Runs after the insert so that the new notice counts. OFFSET 200 picks the 201st newest
        // seq, and that row and older ones go. With 200 or fewer the subquery is NULL, the
        // comparison is never true and nothing is deleted.
        auto& trim = db_.Prepare(
            "DELETE FROM notices WHERE user_id = ?1 AND seq <= "
            "(SELECT seq FROM notices WHERE user_id = ?1 ORDER BY seq DESC LIMIT 1 OFFSET ?2)");
        trim.bind(1, userId);
        trim.bind(2, kKeptNoticesPerUser);
        trim.exec();
    }
    PushToUser(userId, protocol::EncodePush(protocol::push::Notice, notice));
}

Json GameServiceImpl::NoticesList(Request& request) {
    int limit = static_cast<int>(protocol::kMaxNoticeLimit);
    if (request.payload.contains("limit")) limit = static_cast<int>(IntegerField(request.payload, "limit"));
    // A limit of 0 or less still returns one notice, if there is one.
    limit = std::clamp(limit, 1, static_cast<int>(protocol::kMaxNoticeLimit));
    // Oldest first, so when more are waiting than the limit allows, the later ones appear only
    // after earlier ones are removed.
    auto& query = db_.Prepare(
        "SELECT id, code, subject, content, sender_id FROM notices WHERE user_id = ? ORDER BY seq ASC LIMIT ?");
    query.bind(1, request.UserId());
    query.bind(2, limit);
    Json notices = Json::array();
    while (query.executeStep()) {
        notices.push_back(protocol::Notice{query.getColumn(0).getString(), query.getColumn(1).getInt64(),
                                           query.getColumn(2).getString(), query.getColumn(3).getString(),
                                           query.getColumn(4).getString()});
    }
    return Json{{"notices", notices}};
}

Json GameServiceImpl::NoticesRemove(Request& request) {
    // An id that matches nothing is passed over silently, so repeating a removal gives the same
    // empty answer.
    for (const auto& id : TextList(request.payload, "ids")) {
        // Only the owner's own notices: another player's id removes nothing.
        auto& remove = db_.Prepare("DELETE FROM notices WHERE id = ? AND user_id = ?");
        remove.bind(1, id);
        remove.bind(2, request.UserId());
        remove.exec();
    }
    return Json::object();
}

}  // namespace tartlet::server
