// Named server calls with a text payload: dispatch, the star tournament, crowns, the daily reward,
// social-id look-ups and the analytics log.
#include "protocol/Limits.h"
#include "server/GameServiceImpl.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"

#include <filesystem>
#include <fstream>

namespace tartlet::server {
namespace {

// Runs the server calls that clients reach by name: Rpc finds the method in calls_, hands it the
// parsed arguments and wraps the text it returns. The tournament calls all take their phase from
// PhaseAt, which derives it from the clock and settings alone, so no timer or stored state has to
// be kept. One-time rewards rest on rows in claims: Claimed looks, Claim takes. Stars and places
// go through the score boards.
constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerDay = 24LL * 3600 * 1000;
constexpr std::int64_t kMaxStarsPerLevel = 3;
constexpr std::size_t kMaxRpcNameBytes = 64;
constexpr std::size_t kMaxAnalyticsBytes = 8 * 1024;
constexpr const char* kTournamentPrefix = "star_l_";

// Rounds towards minus infinity where C++ rounds towards zero: -1 by 10 gives -1 instead of 0, and
// -20 by 10 stays -2. Times before an origin thus fall in the right cycle. The divisor must not be
// 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

// An unknown name is refused before the arguments are parsed.
Json GameServiceImpl::Rpc(Request& request) {
    const std::string name = TextField(request.payload, "name", kMaxRpcNameBytes);
    const std::string text = OptionalText(request.payload, "payload", protocol::kMaxRpcPayloadBytes);
    auto call = calls_.find(name);
    if (call == calls_.end()) throw ServiceError{ErrorCode::UnknownType, "unknown server call"};
    return Json{{"payload", (this->*call->second)(request, ParseArgs(text))}};
}

// The client's clock is deltatime - reward_time, the seconds to the end of the event, and it
// reads Event while 0 <= clock < event_time and Reward below 0; the phases here follow the same
// numbers so that server and client never disagree.
TournamentPhase GameServiceImpl::PhaseAt(std::int64_t nowMs) const {
    const std::int64_t pause = settings_.Integer("t_pause_s");
    const std::int64_t event = settings_.Integer("t_event_s");
    const std::int64_t reward = settings_.Integer("t_reward_s");
    const std::int64_t period = pause + event + reward;
    // Has to come before the divisions: a positive event with no negative part guarantees that
    // period is above 0.
    if (event <= 0 || pause < 0 || reward < 0) return {};
    const std::int64_t since = FloorDiv(nowMs, kMsPerSecond) - settings_.Integer("t_origin_s");
    TournamentPhase phase;
    phase.cycle = FloorDiv(since, period);
    // Lies between 0 and period - 1, also before the origin, because the cycle was rounded down.
    const std::int64_t offset = since - phase.cycle * period;
    // With pause 60, event 300 and reward 40 the period is 400. Offset 60 leaves 340 and a clock
    // of 300, still Pause; 61 gives 299, Event; 360 gives 0, still Event; 361 gives -1, Reward.
    phase.deltaSeconds = period - offset;
    const std::int64_t clock = phase.deltaSeconds - reward;
    phase.kind = clock < 0       ? TournamentPhase::Kind::Reward
                 : clock < event ? TournamentPhase::Kind::Event
                                 : TournamentPhase::Kind::Pause;
    return phase;
}

// Only reads, so the status calls can ask as often as they like without using up a reward.
bool GameServiceImpl::Claimed(const std::string& kind, const std::string& userId, const std::string& period) {
    auto& query = db_.Prepare("SELECT 1 FROM claims WHERE kind = ? AND user_id = ? AND period = ?");
    query.bind(1, kind);
    query.bind(2, userId);
    query.bind(3, period);
    return query.executeStep();
}

bool GameServiceImpl::Claim(const std::string& kind, const std::string& userId, const std::string& period) {
    auto& insert = db_.Prepare("INSERT OR IGNORE INTO claims(kind, user_id, period) VALUES(?, ?, ?)");
    insert.bind(1, kind);
    insert.bind(2, userId);
    insert.bind(3, period);
    // An ignored insert changes no row, so 1 means this call made the claim and 0 that it was
    // there before.
    return insert.exec() == 1;
}

std::string GameServiceImpl::TournamentStatus(Request& request, const Json&) {
    const TournamentPhase phase = PhaseAt(NowMs());
    // Without a valid schedule the client gets zeros and the id "-1" rather than an error.
    if (phase.kind == TournamentPhase::Kind::None) {
        return Json{{"deltatime", 0}, {"reward_time", 0}, {"event_time", 0}, {"t_id", "-1"}, {"can_get_reward", "0"}}
            .dump();
    }
    const std::string id = phase.Id();
    // The phase is tested first, so the two queries run only while rewards can be claimed.
    const bool canClaim = phase.kind == TournamentPhase::Kind::Reward &&
                          PlaceOf(kTournamentPrefix + id, request.UserId()).has_value() &&
                          !Claimed("tournament", request.UserId(), id);
    return Json{{"deltatime", phase.deltaSeconds},
                {"reward_time", settings_.Integer("t_reward_s")},
                {"event_time", settings_.Integer("t_event_s")},
                {"t_id", id},
                {"can_get_reward", canClaim ? "1" : "0"}}
        .dump();
}

std::string GameServiceImpl::TournamentStars(Request& request, const Json& args) {
    const std::int64_t stars = IntegerField(args, "score");
    if (stars < 0 || stars > kMaxStarsPerLevel) throw ServiceError{ErrorCode::BadRequest, "stars are 0 to 3"};
    const TournamentPhase phase = PhaseAt(NowMs());
    // Stars count only during the event. The phase is read once, so the check, the board and the
    // id in the answer all belong to the same cycle.
    if (phase.kind != TournamentPhase::Kind::Event) throw ServiceError{ErrorCode::NotAllowedNow, "no tournament runs"};
    AddScore(kTournamentPrefix + phase.Id(), request.UserId(), stars);
    return Json{{"t_id", phase.Id()}}.dump();
}

// Answers "0" instead of an error when it isn't the reward phase, the user has no place, or the
// reward was already taken.
std::string GameServiceImpl::TournamentReward(Request& request, const Json&) {
    const TournamentPhase phase = PhaseAt(NowMs());
    if (phase.kind != TournamentPhase::Kind::Reward) return "0";
    const std::string id = phase.Id();
    // Must come before Claim, which writes a row: a user without a place leaves no claim behind.
    if (!PlaceOf(kTournamentPrefix + id, request.UserId())) return "0";
    // The claim row is the guard: a second claim, even one arriving together, finds it.
    return Claim("tournament", request.UserId(), id) ? "1" : "0";
}

// Answers the seconds left in the running event, or "0" during the pause. Each cycle starts with
// the event: with event 100, pause 50 and 220 seconds since the origin, the offset is 70 and the
// answer "30".
std::string GameServiceImpl::Crowns(Request&, const Json&) {
    const std::int64_t event = settings_.Integer("crown_event_s");
    // A negative pause counts as none; together with the check on event this keeps the divisor
    // above 0.
    const std::int64_t pause = std::max<std::int64_t>(0, settings_.Integer("crown_pause_s"));
    if (event <= 0) return "0";
    const std::int64_t since = FloorDiv(NowMs(), kMsPerSecond) - settings_.Integer("crown_origin_s");
    const std::int64_t offset = since - FloorDiv(since, event + pause) * (event + pause);
    return offset < event ? std::to_string(event - offset) : "0";
}

// Says whether today's reward is still open and claims nothing; ApplyDailyReward does that, and
// both must build the same day string to meet on one row.
std::string GameServiceImpl::DailyReward(Request& request, const Json&) {
    const std::string day = std::to_string(FloorDiv(NowMs(), kMsPerDay));
    return Claimed("daily", request.UserId(), day) ? "0" : "1";
}

std::string GameServiceImpl::ApplyDailyReward(Request& request, const Json&) {
    // The client pays on any reply, so a second claim on the same UTC day must be an error.
    const std::string day = std::to_string(FloorDiv(NowMs(), kMsPerDay));
    if (!Claim("daily", request.UserId(), day)) throw ServiceError{ErrorCode::AlreadyDone, "claimed today"};
    return Json{{"day", day}}.dump();
}

// Ids without an account are left out, so each answer carries its social id for the caller to
// match by, not by position.
std::string GameServiceImpl::IdsOfSocialIds(Request&, const Json& args) {
    Json answer = Json::array();
    for (const auto& socialId : TextList(args, "s")) {
        auto& query = db_.Prepare("SELECT id FROM users WHERE social_id = ?");
        query.bind(1, socialId);
        if (query.executeStep())
            answer.push_back(Json{{"id", query.getColumn(0).getString()}, {"facebook_id", socialId}});
    }
    return answer.dump();
}

// Invalid UTF-8 in the event is replaced, as dump would otherwise throw. The dump has no line
// breaks of its own and escapes those in strings, so one event stays on one line.
std::string GameServiceImpl::Analytics(Request& request, const Json& args) {
    std::string line = Json{{"ms", NowMs()}, {"user", request.UserId()}, {"event", args}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
    if (line.size() > kMaxAnalyticsBytes) throw ServiceError{ErrorCode::TooLarge, "event too large"};
    const auto file = settings_.dataDir / "analytics.log";
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The error must be tested first: for a missing file, as on the first event, file_size returns
    // the largest value, not a size.
    if (!error && size + line.size() > static_cast<std::uintmax_t>(settings_.Integer("analytics_max_bytes"))) {
        std::filesystem::rename(file, settings_.dataDir / "analytics.log.1", error);  // one old file is kept
    }
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    // The log is best effort: a failure is noted on the server and the client still gets its
    // normal answer.
    if (!out) log::Warning("analytics: cannot append to {}", file.string());
    return "{}";
}

}  // namespace tartlet::server
