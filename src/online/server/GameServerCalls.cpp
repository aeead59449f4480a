// Server functions by name, and the thin calls built on them: the player's score, the cloud-save
// upload, crowns and the daily reward.

#include "engine/Log.h"
#include "meta/crown/CrownController.h"
#include "meta/map/UIMap.h"
#include "online/GameServer.h"
#include "platform/realtime/RealtimeClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace tartlet {

namespace {

// Together with the bucket, collection and key name the one record that both the upload and the
// load address; changing either constant would point the game at a different record.
constexpr const char* kSaveCollection = "saves";
constexpr const char* kSaveKey = "savegame";

/// A cloud copy as the log may show it: its "uniqueID" is the device's login to this server.
std::string WithoutDeviceLogin(const std::string& value) {
    nlohmann::json record = nlohmann::json::parse(value, nullptr, false);
    // Text that cannot be parsed is replaced by a fixed note instead of being logged raw, since it
    // could still contain the id. Valid JSON that is no object has no members to remove and is
    // logged as it is.
    if (!record.is_object()) return record.is_discarded() ? std::string("(not JSON)") : record.dump();
    record.erase("uniqueID");
    return record.dump();
}
constexpr int kSaveIndent = 4;

}  // namespace

void GameServer::CallFunction(const std::string& name, const std::string& payload, TextCallback callback,
                              ErrorCallback errorCallback) {
    // Without a client neither callback runs, so callers must not count on getting an answer.
    if (!client) {
        Log::Warning("Server call '{0}' without a client", name);
        return;
    }
    client->Call(
        name, payload,
        [callback](std::string reply) {
            if (callback) callback(reply);
        },
        [errorCallback](const RealtimeError& error) {
            // An error without a callback of its own is logged here, so calls that pass none still
            // leave a trace.
            if (errorCallback) {
                errorCallback(error);
            } else {
                LogError(error);
            }
        });
}

void GameServer::SetScore(int score) {
    const std::string payload = nlohmann::json{{"score", score}}.dump();
    Log::Info("SetScore {}", payload);
    CallFunction("set_score", payload, [](const std::string& reply) { Log::Info("JSON response {0}", reply); });
}

void GameServer::SendToStorageDictionary(StorageDictionary dict, std::function<void()> callback,
                                         std::function<void()> errorCallback) {
    Log::Info("Version: {}", version);
    std::vector<protocol::StorageOp> ops;
    for (const auto& [name, value] : dict) {
        // ordered_json keeps the members in the order of the text, where plain json would sort
        // them by name. A member that does not parse is left out and the others are still
        // uploaded.
        const auto parsed = nlohmann::ordered_json::parse(value, nullptr, false);
        if (parsed.is_discarded()) {
            Log::Warning("Save member '{0}' is no JSON; not uploaded", name);
            continue;
        }
        const std::string text = parsed.dump(kSaveIndent);
        // Two operations per member, Init and then Replace, share one path and text: a member
        // "money" gives both on "/money".
        ops.push_back({protocol::StorageOpKind::Init, "/" + name, text});
        ops.push_back({protocol::StorageOpKind::Replace, "/" + name, text});
    }
    const std::uint64_t id = ++lastWriteId;
    // dict is moved only now, after the loop has read it. The write is listed before the request
    // leaves, so that the reply can find it by id.
    storageWrites.push_back({std::move(dict), std::move(callback), std::move(errorCallback), id});
    if (!client) return;  // waits, unanswered, so the caller keeps what it meant to upload
    client->WriteStorage(
        {bucket, kSaveCollection, kSaveKey}, std::move(ops),
        [this, id](const std::vector<protocol::StorageAck>& acks) {
            for (const auto& ack : acks) {
                // Remembered from the acknowledgement; if there are several, the last one counts.
                version = ack.version;
                Log::Info("Stored record has version '{0}'", version);
            }
            // The reply carries the id rather than a pointer or index, as the list may change
            // while it is under way. TakeWrite removes the entry before its callback runs, so that
            // callback may start another upload.
            if (auto write = TakeWrite(id); write && write->callback) write->callback();
        },
        [this, id](const RealtimeError& error) {
            // A failed write leaves the list as well; trying again is up to the caller's
            // errorCallback.
            if (auto write = TakeWrite(id); write && write->errorCallback) write->errorCallback();
            LogError(error);
        });
}

std::optional<GameServer::StorageWrite> GameServer::TakeWrite(std::uint64_t id) {
    auto found = std::find_if(storageWrites.begin(), storageWrites.end(),
                              [id](const StorageWrite& write) { return write.id == id; });
    if (found == storageWrites.end()) return std::nullopt;
    // Moved out before the erase, which would destroy the callbacks. A second lookup with the same
    // id finds nothing, so a write is answered once at most.
    StorageWrite write = std::move(*found);
    storageWrites.erase(found);
    return write;
}

// The flag tells two empty results apart: "" with true means that the server holds no save, ""
// with false that it could not be asked or failed. Taking the second for the first would treat an
// unreachable save as a missing one.
void GameServer::LoadFronStorage(std::function<void(const std::string& value, bool read)> callback) {
    if (!client || !session) {
        Log::Warning("CLIENT IS NULL");
        if (callback) callback("", false);
        return;
    }
    Log::Info("LoadFromStorage");
    client->ReadStorage(
        {bucket, kSaveCollection, kSaveKey}, session->userId,
        [this, callback](const std::vector<protocol::StorageObject>& records) {
            Log::Info("LoadFromStorage COMPLITE ");
            if (records.empty()) {
                if (callback) callback("", true);
                return;
            }
            // One key was asked for, so the first record is the one wanted.
            const auto& record = records.front();
            // Only the log gets the shortened copy; the callback below receives the full value,
            // including "uniqueID".
            Log::Info("Record value '{0}'", WithoutDeviceLogin(record.value));
            Log::Info("Record permissions read '{0}' write '{1}'", record.readPermission, record.writePermission);
            // Set before the callback, so code running there already sees the version that belongs
            // to this value.
            version = record.version;
            if (callback) callback(record.value, true);
        },
        [callback](const RealtimeError& error) {
            LogError(error);
            if (callback) callback("", false);
        });
}

void GameServer::GetIdsWitchSocialIds(const std::vector<std::string>& socialIds, TextCallback callback) {
    // The ids travel as an array under "s", for example {"s":["a","b"]}.
    CallFunction("get_ids_witch_facebook_ids", nlohmann::json{{"s", socialIds}}.dump(), std::move(callback));
}

void GameServer::LederboartListByUsers(const std::vector<std::string>& ownerIds, const std::string& board,
                                       std::function<void(const std::vector<protocol::ScoreRecord>&)> callback) {
    if (!client) return;
    constexpr int kOwnersLimit = 50;
    Log::Info("LederboartListByUsers");
    protocol::BoardQuery query;
    query.board = board;
    query.limit = kOwnersLimit;
    query.filterOwners = true;
    query.owners = ownerIds;
    client->ListBoard(
        std::move(query),
        [callback](const std::vector<protocol::ScoreRecord>& records) {
            if (callback) callback(records);
        },
        [](const protocol::Error& error) {
            Log::Warning("LederboartListByUsers Error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code),
                         error.message);
        });
}

void GameServer::GetCorons() {
    CallFunction(
        "get_corons", "{}",
        [](const std::string& reply) {
            Log::Info("GetCorons {0}", reply);
            if (reply.empty() || reply == "{}" || reply == "0") return;
            int seconds = 0;
            const auto [end, error] = std::from_chars(reply.data(), reply.data() + reply.size(), seconds);
            // The whole reply must be a number: "3600" passes, while "3600s" stops parsing at the
            // s and is refused instead of being read as 3600.
            if (error != std::errc() || end != reply.data() + reply.size()) {
                Log::Warning("GetCorons: the reply is no whole number of seconds; ignored");
                return;
            }
            // A negative number parses without error, so it is stopped here.
            if (seconds <= 0 || !CrownController::inst) return;
            CrownController::inst->BeginIfNotRunning(seconds);
            // On the map the panel opens by itself once a run.
            if (UIMap::current && UIMap::current->crownPanel && !UICrownPanel::ShowedOnce) {
                // Set only when the panel really opens; a reply that arrives away from the map
                // leaves it false, and a later one on the map can still show the panel.
                UICrownPanel::ShowedOnce = true;
                UIMap::current->crownPanel->ShowQueue();
            }
        },
        [](const protocol::Error& error) {
            Log::Warning("GetCorons error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code), error.message);
        });
}

void GameServer::GetDaylyReward(TextCallback callback) {
    // The callback gets the reply text unchanged and is not run on an error, so OnSceneLoaded
    // opens the daily panel only on an actual "1".
    CallFunction("get_dayly_reward", "{}", std::move(callback), [](const protocol::Error& error) {
        Log::Warning("GetDaylyReward error: code '{0}' with '{1}'.", protocol::ErrorCodeName(error.code),
                     error.message);
    });
}

void GameServer::ApplyDaylyReward(int cell, TextCallback callback) {
    // A refused claim only logs: the caller pays on a reply, so a failure must not reach it.
    CallFunction("apply_dayly_reward", nlohmann::json{{"cell", cell}}.dump(), std::move(callback));
}

}  // namespace tartlet
