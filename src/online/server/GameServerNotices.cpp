// Server notices and what they carry (a clan mate's life), the cache of other players' accounts,
// the own display name and the analytics relay.

#include "core/save/GameSave.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/ui/UIGroupsPanel.h"
#include "platform/Device.h"
#include "platform/realtime/RealtimeClient.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <optional>

namespace tartlet {

namespace {

constexpr std::int64_t kNoticeHelp = CodeOf(NotificationCode::HelpProgress);
constexpr std::int64_t kNoticeLife = CodeOf(NotificationCode::Life);
constexpr std::int64_t kNoticeReward = CodeOf(NotificationCode::Reward);
constexpr int kNoticeLimit = 100;
/// How long a gift waits for its sender's name before it is recorded without one.
constexpr float kSenderWaitSeconds = 5;
constexpr float kSenderPollSeconds = 0.1f;
constexpr const char* kGiftsKey = "Lifes";

using Json = nlohmann::ordered_json;

/// The "lifes" array of the gift text; a damaged text counts as no gifts.
Json GiftList(const std::string& text) {
    Json gifts = Json::parse(text, nullptr, false);
    if (!gifts.is_object() || !gifts.contains("lifes") || !gifts["lifes"].is_array()) return Json::array();
    return gifts["lifes"];
}

}  // namespace

void GameServer::ServerNotification(const ServerNotice& notice) {
    Log::Info("Notification {} {}", notice.Subject, notice.Content);
    if (notice.Code == kNoticeLife) {
        AcceptLife(notice);
    } else if (notice.Code == kNoticeReward) {
        Log::Warning("New reward!");
    } else if (notice.Code != kNoticeHelp) {
        Log::Info("Notice code {} is not handled here", notice.Code);
    }
}

void GameServer::ListNotification() {
    if (!client) return;
    client->ListNotices(
        kNoticeLimit,
        [this](const std::vector<protocol::Notice>& notices) {
            for (const auto& notice : notices) {
                OnNotification.Raise(notice);
                Log::Info("Notice code '{0}' and subject '{1}'.", notice.Code, notice.Subject);
            }
        },
        &GameServer::LogError);
}

void GameServer::AcceptLife(const ServerNotice& notice) {
    Log::Info("AcceptLife");
    // A notice comes both pushed and listed after a reconnect; either way it pays once.
    if (!takenGifts.insert(notice.Id).second) return;
    StartRoutine(RecordLife(notice));
}

Routine GameServer::RecordLife(ServerNotice notice) {
    // The save may still be replaced by the cloud copy; a gift written before that would be lost.
    co_await Until([] { return !ParseMenager::inst || !ParseMenager::inst->holdsUploads(); });
    // Shared: the cache routine may answer after this one has given up waiting.
    auto sender = std::make_shared<std::optional<std::string>>();
    StartRoutine(GetUserFromCache(notice.SenderId, [sender](const ServerUser& user) { *sender = user.Fullname; }));
    for (float waited = 0; !sender->has_value() && waited < kSenderWaitSeconds; waited += kSenderPollSeconds)
        co_await Seconds(kSenderPollSeconds);
    const std::string senderName = sender->value_or(std::string());
    if (!sender->has_value()) Log::Info("Gift of {} recorded without a name", notice.SenderId);
    if (!GameSave::inst) co_return;
    if (!GiftRecorded(notice.Id)) {
        Json gifts = GiftList(GameSave::inst->GetDataStr(kGiftsKey, "{}"));
        gifts.push_back({{"player", notice.SenderId}, {"playerName", senderName}, {"notice", notice.Id}});
        const std::string text = Json{{"lifes", gifts}}.dump();
        GameSave::inst->SetDataStr(kGiftsKey, text);
        Log::Info("Set SetDataStr {}", text);
        GameSave::inst->DirtSave();
    }
    // Removed only once it is in the save: a failed removal lists it again, and the notice id
    // in the entry keeps that from paying twice.
    if (!client) co_return;
    client->RemoveNotices({notice.Id}, [] { Log::Info("Notifications were removed."); }, &GameServer::LogError);
}

bool GameServer::GiftRecorded(const std::string& noticeId) {
    if (!GameSave::inst) return false;
    for (const auto& gift : GiftList(GameSave::inst->GetDataStr(kGiftsKey, "{}"))) {
        if (gift.is_object() && gift.value("notice", std::string()) == noticeId) return true;
    }
    return false;
}

Routine GameServer::GetUserFromCache(std::string id, std::function<void(const ServerUser&)> callback) {
    if (!cacheUsers.contains(id)) {
        getCacheUserIds.push_back(id);
        co_await Until([this, id] { return cacheUsers.contains(id); });
    }
    if (callback) callback(cacheUsers.at(id));
}

void GameServer::GetPlayersInfo(const std::vector<std::string>& ids) {
    if (!client) return;
    client->FetchUsers(
        ids,
        [this](const std::vector<protocol::User>& users) {
            Log::Info("Fetched '{0}' users.", users.size());
            for (const auto& user : users) cacheUsers[user.Id] = user;
        },
        &GameServer::LogError);
}

void GameServer::RemoveFromCache(const std::string& id) {
    cacheUsers.erase(id);
}

void GameServer::SetPlayerName(const std::string& name) {
    if (!client) return;
    client->UpdateSelf(
        name, countryCode,
        [this] {
            Log::Info("Successfully updated your name.");
            RemoveFromCache(userId);
            UIGroupsPanel::Refresh();
            SelfFetch([] {});
        },
        &GameServer::LogError);
}

std::string GameServer::AnalyticsPayload(const std::string& eventName, const AnaliticsData& data) const {
    Json payload = Json::object();
    for (const auto& [key, value] : data) {
        // The relay keeps 32-bit integers, rounded single floats (half to even) and texts only.
        if (const int* number = std::get_if<int>(&value)) {
            payload[key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            payload[key] = static_cast<long long>(std::nearbyint(*real));
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            payload[key] = *text;
        }
    }
    const Device* device = engine().Service<Device>();
    payload["eventName"] = eventName;
    payload["userId"] = userId;
    payload["v"] = "3";
    payload["country"] = countryCode;
    payload["t"] = "store";
    payload["platform"] = device ? device->platformName() : std::string();
    return payload.dump();
}

void GameServer::SendAnalyticsEvent(const std::string& eventName, const AnaliticsData& data) {
    if (!client) return;
    // The reply and any refusal are of no use to the game.
    client->Call(
        "analytics", AnalyticsPayload(eventName, data), [](const std::string&) {}, [](const RealtimeError&) {});
}

}  // namespace tartlet
