// The board side of the game server's client: the player and group boards, sums, and the star
// tournament's status, clock, board, stars and reward claim. The tournament fields are written
// only here, on the main thread.

#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "match3/boosters/ItemManager.h"
#include "online/GameServer.h"
#include "platform/realtime/RealtimeClient.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace tartlet {

namespace {

constexpr int kBoardLimit = 50;
constexpr int kTournamentLimit = 100;
constexpr const char* kTournamentBoardPrefix = "star_l_";
constexpr const char* kNoTournament = "-1";

/// The first kBoardLimit records of a board, of one country when `country` is not empty.
void ListTop(RealtimeClient& client, const std::string& board, const std::string& country,
             GameServer::RecordsCallback callback, RealtimeClient::Failed failed) {
    protocol::BoardQuery query;
    query.board = board;
    query.limit = kBoardLimit;
    if (!country.empty()) query.language = country;
    client.ListBoard(
        std::move(query),
        [callback = std::move(callback)](const auto& records) {
            if (callback) callback(records);
        },
        std::move(failed));
}

// Just the empty text and the exact text "{}" count as no content; callers then leave their state
// untouched.
bool NoContent(const std::string& reply) {
    return reply.empty() || reply == "{}";
}

/// A whole number from a JSON number or numeric text; 0 otherwise.
int ReadInt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end()) return 0;
    if (found->is_number()) return static_cast<int>(found->get<double>());
    if (!found->is_string()) return 0;
    const auto& text = found->get_ref<const std::string&>();
    int value = 0;
    // On failure from_chars leaves value at 0, and it stops at the first character that is no
    // digit: "12s" reads as 12, "abc" as 0, and so does a number too large for int.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string ReadText(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    // Values that are no strings come back as their JSON text, so the number 1 and the string "1"
    // both read as "1", while true reads as "true".
    return found->is_string() ? found->get<std::string>() : found->dump();
}

const char* StatusName(TStatus status) {
    switch (status) {
    case TStatus::Event: return "Event";
    case TStatus::Reward: return "Reward";
    case TStatus::NoEvent: break;
    }
    return "NoEvent";
}

}  // namespace

void GameServer::PlayerListByScore(RecordsCallback callback, int filter) {
    // Filter 1 limits the board to the player's country; other values, or an empty countryCode,
    // list it whole. Without a client the callback does not run.
    if (client) ListTop(*client, leaderboardPlayerId, filter == 1 ? countryCode : "", std::move(callback), &LogError);
}

void GameServer::ListByScore(RecordsCallback callback, int filter) {
    if (client) ListTop(*client, leaderboardGroupId, filter == 1 ? countryCode : "", std::move(callback), &LogError);
}

void GameServer::LeaderboardSumm(const std::string& board, TextCallback callback) {
    if (!client) return;
    protocol::BoardQuery query;
    query.board = board;
    client->ListBoard(
        std::move(query),
        [callback](const std::vector<protocol::ScoreRecord>& records) {
            // The total is kept in 64 bits and handed over as text; a reply without records gives
            // "0".
            std::int64_t sum = 0;
            for (const auto& record : records) {
                Log::Info("Record handle '{0}' score '{1}'.", record.Handle, record.Score);
                sum += record.Score;
            }
            if (callback) callback(std::to_string(sum));
        },
        &GameServer::LogError);
}

void GameServer::CurretUserLeaderboard(const std::string& board, const std::string& ownerId, TextCallback callback) {
    if (!client) return;
    protocol::BoardQuery query;
    query.board = board;
    query.aroundOwner = ownerId;
    client->ListBoard(
        std::move(query),
        [callback, ownerId](const std::vector<protocol::ScoreRecord>& records) {
            for (const auto& record : records) {
                Log::Info("Record handle '{0}' score '{1}'.", record.Handle, record.Score);
                // A query around an owner can also return the neighbours, so the owner is picked
                // out by id. If the owner is not among the records, the callback is not called.
                if (record.OwnerId == ownerId && callback) callback(std::to_string(record.Score));
            }
        },
        &GameServer::LogError);
}

void GameServer::GetTournamentStatus(std::function<void()> callback) {
    CallFunction(
        "get_t_status", "{}",
        [this, callback](const std::string& reply) {
            // The callback runs only once a usable reply has been stored, so it can rely on fresh
            // tournament fields. An empty or malformed reply, or an error, ends here without it.
            if (!ApplyTournamentStatus(reply)) return;
            if (callback) callback();
            Log::Info("Status: {}", StatusName(tournamentStatus));
        },
        [](const protocol::Error& error) {
            Log::Warning("GetTournamentStatus error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code),
                         error.message);
        });
}

bool GameServer::ApplyTournamentStatus(const std::string& reply) {
    Log::Info("GetTournamentStatus {0}", reply);
    // Both early exits come before the first assignment, so a bad reply leaves the last good
    // status in place.
    if (NoContent(reply)) return false;
    const auto parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_object()) {
        Log::Warning("GetTournamentStatus: the reply is no object; ignored");
        return false;
    }
    jsonTournamentStatusResult = reply;
    // The clock counts down to the end of the event and goes on below zero through the reward
    // time. With deltatime 500 and reward_time 300 it starts at 200; with deltatime 100 it starts
    // at -200, already past the event.
    tournemrnt_server_time = ReadInt(parsed, "deltatime") - ReadInt(parsed, "reward_time");
    currentStarsTournamentId = ReadText(parsed, "t_id");
    canGetReward = ReadText(parsed, "can_get_reward") == "1";
    // Comes last because it reads the stored reply and the clock set above.
    CheckStatus();
    return true;
}

// Derives the status afresh from the stored reply, the clock and the player's place. With
// event_time 600, a clock of 599 down to 0 is Event, 600 or more is NoEvent, and below zero it is
// Reward for a player with a place and NoEvent for others.
void GameServer::CheckStatus() {
    tournamentStatus = TStatus::NoEvent;
    if (jsonTournamentStatusResult.empty()) return;
    const auto parsed = nlohmann::json::parse(jsonTournamentStatusResult, nullptr, false);
    if (!parsed.is_object()) return;
    const int clock = tournemrnt_server_time;
    if (clock >= 0) {
        if (clock < ReadInt(parsed, "event_time")) tournamentStatus = TStatus::Event;
    } else if (starTournamentPosition >= 0) {
        tournamentStatus = TStatus::Reward;
    }
}

void GameServer::AddTournamentTimestamp() {
    // The status is taken before the step, so a clock that drops from 0 to -1 here still counts as
    // Event until the next tick.
    CheckStatus();
    --tournemrnt_server_time;
}

void GameServer::StarTournamentListByScore(RecordsCallback callback) {
    // With the id "-1" there is no board to ask for. The callback is not called then, so
    // FindOwnPlace does not start the clock either.
    if (!client || currentStarsTournamentId == kNoTournament) return;
    protocol::BoardQuery query;
    // Tournament "7" is read from the board "star_l_7".
    query.board = kTournamentBoardPrefix + currentStarsTournamentId;
    query.limit = kTournamentLimit;
    client->ListBoard(
        std::move(query),
        [callback](const std::vector<protocol::ScoreRecord>& records) {
            for (const auto& record : records)
                Log::Info("StarTournamentListByScore owner '{0}' score '{1}'.", record.OwnerId, record.Score);
            if (callback) callback(records);
        },
        [](const protocol::Error& error) {
            Log::Warning("StarTournamentListByScore Error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code),
                         error.message);
        });
}

void GameServer::SetTournamentStars(int stars) {
    // No error callback is given, so a failure goes to LogError inside CallFunction.
    CallFunction("set_t_stars", nlohmann::json{{"score", stars}}.dump(),
                 [](const std::string& reply) { Log::Info("SetTournamentStars {0}", reply); });
}

void GameServer::RewardTournamentStars(int place, const TournamentRewards& rewards, std::function<void()> action) {
    CallFunction(
        "reward_t_stars", "{}",
        [this, place, rewards, action](const std::string& reply) {
            // rewards is captured by value: the reply comes after this method has returned, when
            // the caller's reference may be gone.
            ApplyTournamentReward(reply, place, rewards, action);
        },
        [](const protocol::Error& error) {
            Log::Warning("SetTournamentStarsReward error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code),
                         error.message);
        });
}

void GameServer::ApplyTournamentReward(const std::string& reply, int place, const TournamentRewards& rewards,
                                       const std::function<void()>& action) {
    Log::Info("SetTournamentStarsReward {0}", reply);
    if (NoContent(reply)) return;  // no answer: the claim can be made again
    if (reply == "1") {
        // A place at or past kPaidPlaces has no entry, so nothing is paid, yet action still runs
        // on a "1".
        const TournamentReward* entry = place < TournamentRewards::kPaidPlaces ? rewards.Item(place) : nullptr;
        if (entry && entry->IsMoney && GameSave::inst) {
            GameSave::inst->numMoney(GameSave::inst->numMoney() + entry->Amount);
        } else if (entry && !entry->IsMoney) {
            ::ItemManager::AddItem(entry->Item, entry->Amount);
        }
        if (action) action();
    }
    // Reached for any reply with content, so an answer other than "1" also closes the claim and
    // the map stops offering it on that ground.
    canGetReward = false;
}

}  // namespace tartlet
