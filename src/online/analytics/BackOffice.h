#pragma once
// The game's side of the back-office analytics bridge: BackOffice opens the bridge (AppOpen) and
// forwards user ids and events as static calls by method name; CustomParams is the typed
// parameter set of one event, which travels as three texts of "key=value" lines (doubles,
// integers, texts); LevelAttemptInfo is the record of one level attempt, sent as the event
// "EventsLevelAttempts". The analytics fan-out (Analitics) is the only caller. A call before
// AppOpen logs its error line and is dropped. The bridge is the platform's BackOfficeBridge,
// found on the running Analitics; the "opened" state lives there too, so a fresh app starts closed.

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tartlet::BackOfficeSDK {

class CustomParams {
public:
    template <typename T>
    using Map = std::vector<std::pair<std::string, T>>;  // insertion order; a repeated key keeps its place

    void PutInt(const std::string& key, std::int32_t value) { Put(mapLong, key, static_cast<std::int64_t>(value)); }
    void PutLong(const std::string& key, std::int64_t value) { Put(mapLong, key, value); }
    void PutBool(const std::string& key, bool value) { Put(mapLong, key, std::int64_t{value ? 1 : 0}); }
    void PutDouble(const std::string& key, double value) { Put(mapDouble, key, value); }
    void PutString(const std::string& key, std::optional<std::string> value) { Put(mapString, key, std::move(value)); }

    std::int32_t GetInt(const std::string& key) const { return static_cast<std::int32_t>(GetLong(key)); }
    std::int64_t GetLong(const std::string& key) const;
    bool GetBool(const std::string& key) const { return ContainsLong(key) && GetLong(key) == 1; }
    double GetDouble(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    bool ContainsLong(const std::string& key) const { return Find(mapLong, key) != nullptr; }
    bool ContainsInt(const std::string& key) const { return ContainsLong(key); }
    bool ContainsBool(const std::string& key) const { return ContainsLong(key); }
    bool ContainsDouble(const std::string& key) const { return Find(mapDouble, key) != nullptr; }
    bool ContainsString(const std::string& key) const { return Find(mapString, key) != nullptr; }
    std::size_t Size() const { return mapDouble.size() + mapLong.size() + mapString.size(); }

    const Map<double>& MapDouble() const { return mapDouble; }
    const Map<std::int64_t>& MapLong() const { return mapLong; }
    const Map<std::optional<std::string>>& MapString() const { return mapString; }
    /// The text forms the bridge receives: one "key=value\n" a entry; empty for an empty map.
    std::string DoubleMap() const;
    std::string LongMap() const;
    std::string StringMap() const;

private:
    template <typename T>
    static void Put(Map<T>& map, const std::string& key, T value) {
        for (auto& entry : map) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        map.emplace_back(key, std::move(value));
    }
    template <typename T>
    static const T* Find(const Map<T>& map, const std::string& key) {
        for (const auto& entry : map) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    Map<double> mapDouble;
    Map<std::int64_t> mapLong;
    Map<std::optional<std::string>> mapString;
};

struct LevelAttemptInfo {
    static constexpr std::int32_t kUnsetVersion = INT32_MIN;

    std::int32_t BundleVersion = 0;
    std::string ABGroup;
    bool IsTutorial = false;
    std::int32_t TypeId = 0;
    std::int32_t LevelId = 0;
    std::int32_t Goal1 = 0, Goal2 = 0, Goal3 = 0, Goal4 = 0;
    std::int32_t TilesRec1 = 0, TilesRec2 = 0, TilesRec3 = 0, TilesRec4 = 0;
    std::int32_t StepsLim = 0;
    bool Completed = false;
    std::int32_t AddSteps = 0;
    std::int32_t BoostsOnLvl = 0;
    std::int32_t BoostsBeforeLvl = 0;
    std::int32_t UnusedSteps = 0;
    std::int32_t GoldValue = 0;
    std::int32_t CoinsSpent = 0;
    bool NewDepositor = false;
    double Gross = 0;
    std::int32_t LevelVer = kUnsetVersion;
    DateTime LevelVerDate = DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc);

    /// Whole seconds from the start of 1970 (in the date's own kind) to LevelVerDate.
    std::int32_t LevelVerDateInUnixTime() const;
    CustomParams toCustomParams() const;
};

class BackOffice {
public:
    static void AppOpen(const std::string& appId, std::optional<std::string> gameUserId = std::nullopt);
    static void GameUserId(const std::string& userId);
    static void TrackerId(const std::string& trackerId);
    static void PushToken(const std::string& token);
    static void Referrer(const std::string& referrer);
    static void ClientVersion(const std::string&) {}  // no call at all
    static void LogEnable(bool on);
    static void SendEvent(const std::string& eventName, const CustomParams* params);
    static void LevelAttempt(const LevelAttemptInfo& info);
};

}  // namespace tartlet::BackOfficeSDK
