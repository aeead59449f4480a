// Boards: records {OwnerId, Score, Handle}, best first, ties to the one that got there earlier.
// "group_l" is computed: one record a living group, its score the sum of its members' progress.
#include "protocol/Limits.h"
#include "server/GameServiceImpl.h"

#include <algorithm>

namespace tartlet::server {
namespace {

// Keeps score rows and ranks them when they are read, so a write never has to update anybody's
// place. RankedCte builds the ranked list in SQL, and BoardList pages through it while PlaceOf
// finds one owner in it. EnsureScore, WriteScore and AddScore take their tie-breaking seq from the
// shared counter scoreSeq_, where a lower number means earlier.
constexpr std::size_t kMaxBoardIdBytes = 128;
// RankedCte repeats this name as a literal inside its SQL, so the two must change together or
// group sums lose their source.
constexpr const char* kPlayerBoard = "player_l";
constexpr const char* kGroupBoard = "group_l";
// GameServiceCalls.cpp builds its board names from an equal constant; if the two differed, CapOf
// would no longer recognise a tournament.
constexpr const char* kTournamentPrefix = "star_l_";
constexpr int kTournamentPlaces = 100;  // only the top 100 get a place
constexpr int kDefaultPageCap = 10000;  // "no limit" still stops somewhere
constexpr int kNoLimit = -1;            // SQLite's LIMIT -1

// The ranked records of one board as a CTE named "ranked" with columns owner, score, handle, seq.
// Parameters: ?1 board, ?2 language ('' = any), ?3 cap.
std::string RankedCte(const std::string& board) {
    // The left joins keep a group without members or scores at 0, and a score without a user row
    // gets an empty handle. Equal groups are ordered by creation time. "?1 = ?1" filters nothing;
    // it lets both forms take the same parameters.
    const std::string base =
        board == kGroupBoard
            ? "SELECT g.id AS owner, COALESCE(SUM(s.score), 0) AS score, g.name AS handle, g.lang AS lang, "
              "g.created_ms AS seq FROM groups_ g LEFT JOIN members m ON m.group_id = g.id "
              "LEFT JOIN scores s ON s.board = 'player_l' AND s.owner = m.user_id WHERE ?1 = ?1 GROUP BY g.id"
            : "SELECT s.owner AS owner, s.score AS score, COALESCE(u.handle, '') AS handle, "
              "COALESCE(u.language, '') AS lang, s.seq AS seq FROM scores s LEFT JOIN users u ON u.id = s.owner "
              "WHERE s.board = ?1";
    // The language filter comes before the cap, so a capped board in one language holds the best
    // of that language.
    return "WITH base AS (" + base +
           "), ranked AS (SELECT owner, score, handle, seq FROM base WHERE ?2 = '' OR lang = ?2 "
           "ORDER BY score DESC, seq ASC LIMIT ?3) ";
}

int CapOf(const std::string& board) {
    return board.starts_with(kTournamentPrefix) ? kTournamentPlaces : kNoLimit;
}

}  // namespace

Json GameServiceImpl::BoardList(Request& request) {
    auto query = request.payload.get<protocol::BoardQuery>();
    if (query.board.empty() || query.board.size() > kMaxBoardIdBytes) {
        throw ServiceError{ErrorCode::BadRequest, "bad board id"};
    }
    if (query.owners.size() > protocol::kMaxIdsPerRequest) throw ServiceError{ErrorCode::TooLarge, "too many owners"};
    // The result is at least 1, which the division by limit below relies on.
    const int limit = query.limit <= 0 ? kDefaultPageCap : std::min<int>(query.limit, protocol::kMaxBoardLimit);
    const std::string cte = RankedCte(query.board);

    std::int64_t offset = 0;
    if (!query.aroundOwner.empty()) {
        auto& rank = db_.Prepare(cte +
                                 "SELECT (SELECT COUNT(*) FROM ranked r WHERE r.score > o.score OR "
                                 "(r.score = o.score AND r.seq < o.seq)) FROM ranked o WHERE o.owner = ?4");
        rank.bind(1, query.board);
        rank.bind(2, query.language);
        rank.bind(3, CapOf(query.board));
        rank.bind(4, query.aroundOwner);
        // Rounds the place down to the start of its page: place 37 with limit 10 gives offset 30,
        // the page of places 30 to 39. An owner who isn't ranked leaves the offset at 0, the first
        // page.
        if (rank.executeStep()) offset = rank.getColumn(0).getInt64() / limit * limit;
    }

    auto& list = db_.Prepare(cte +
                             "SELECT owner, score, handle FROM ranked WHERE ?4 = 0 OR owner IN "
                             "(SELECT value FROM json_each(?5)) ORDER BY score DESC, seq ASC LIMIT ?6 OFFSET ?7");
    list.bind(1, query.board);
    list.bind(2, query.language);
    // With the filter on and an empty owner list, no record matches; with it off, the list is
    // ignored.
    list.bind(3, CapOf(query.board));
    list.bind(4, query.filterOwners ? 1 : 0);
    // The owners travel as one JSON parameter, so the SQL text stays the same for any number of
    // them.
    list.bind(5, Json(query.owners).dump());
    list.bind(6, limit);
    list.bind(7, offset);
    Json records = Json::array();
    while (list.executeStep()) {
        records.push_back(protocol::ScoreRecord{list.getColumn(0).getString(), list.getColumn(1).getInt64(),
                                                list.getColumn(2).getString()});
    }
    return Json{{"records", records}};
}

// The place counts the records strictly ahead, so it starts at 0: with scores 9, 7, 7 the later 7
// gets place 2. Nothing is returned for an owner without a row or one below the board's cap.
std::optional<std::int64_t> GameServiceImpl::PlaceOf(const std::string& board, const std::string& owner) {
    auto& rank = db_.Prepare(RankedCte(board) +
                             "SELECT (SELECT COUNT(*) FROM ranked r WHERE r.score > o.score OR "
                             "(r.score = o.score AND r.seq < o.seq)) FROM ranked o WHERE o.owner = ?4");
    rank.bind(1, board);
    rank.bind(2, "");
    rank.bind(3, CapOf(board));
    rank.bind(4, owner);
    if (!rank.executeStep()) return std::nullopt;
    return rank.getColumn(0).getInt64();
}

// Gives the owner a row with score 0 if there is none and leaves an existing score alone. The
// counter advances either way; gaps do no harm, as only the order of seq matters.
void GameServiceImpl::EnsureScore(const std::string& board, const std::string& owner) {
    auto& insert = db_.Prepare("INSERT OR IGNORE INTO scores(board, owner, score, seq) VALUES(?, ?, 0, ?)");
    insert.bind(1, board);
    insert.bind(2, owner);
    insert.bind(3, ++scoreSeq_);
    insert.exec();
}

void GameServiceImpl::WriteScore(const std::string& board, const std::string& owner, std::int64_t score) {
    // The sequence moves only when the score changes, so a tie goes to whoever reached it first.
    auto& upsert = db_.Prepare(
        "INSERT INTO scores(board, owner, score, seq) VALUES(?1, ?2, ?3, ?4) ON CONFLICT(board, owner) DO UPDATE "
        "SET seq = CASE WHEN score = excluded.score THEN seq ELSE excluded.seq END, score = excluded.score");
    // The SET expressions read the old row, so the comparison sees the previous score. A 5 reached
    // at seq 10 and written again keeps 10, while a 6 takes the new number.
    upsert.bind(1, board);
    upsert.bind(2, owner);
    upsert.bind(3, score);
    upsert.bind(4, ++scoreSeq_);
    upsert.exec();
}

// Adds to the row, or starts it at delta. A delta of 0 keeps the old seq but still creates a
// missing row, which is enough to have a place on the board.
void GameServiceImpl::AddScore(const std::string& board, const std::string& owner, std::int64_t delta) {
    auto& upsert = db_.Prepare(
        "INSERT INTO scores(board, owner, score, seq) VALUES(?1, ?2, ?3, ?4) ON CONFLICT(board, owner) DO UPDATE "
        "SET score = score + excluded.score, seq = CASE WHEN excluded.score = 0 THEN seq ELSE excluded.seq END");
    upsert.bind(1, board);
    upsert.bind(2, owner);
    upsert.bind(3, delta);
    upsert.bind(4, ++scoreSeq_);
    upsert.exec();
}

// Replaces the caller's own score, up or down. Group totals follow by themselves, as they are
// summed from this board on each read.
std::string GameServiceImpl::SetScore(Request& request, const Json& args) {
    const std::int64_t score = IntegerField(args, "score");
    WriteScore(kPlayerBoard, request.UserId(), score);
    return Json{{"score", score}}.dump();
}

}  // namespace tartlet::server
