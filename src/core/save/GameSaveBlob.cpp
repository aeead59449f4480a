// The save blob: writing it, reading it back, the upload diff and the new-player state.
#include "core/save/Base64.h"
#include "core/save/GameDataValues.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/PlayerData.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/text/Terms.h"
#include "meta/tutorial/TutorialMan.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/SocialManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using tartlet::DateTime;
using tartlet::Engine;
namespace Log = tartlet::Log;
using Exp::PlayerData;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view kIntPrefix = "f_";
constexpr std::string_view kTextPrefix = "s_";
constexpr std::string_view kBackupSuffix = ".damaged";
constexpr std::string_view kRussianLanguage = "Russian";
/// Coins and premium currency of a new player when the game data is missing.
constexpr int kMissingGameDataCurrency = 2000;

tartlet::Preferences* BlobPrefs() {
    return Engine::hasCurrent() ? Engine::current().Service<tartlet::Preferences>() : nullptr;
}

std::string DeviceId() {
    const tartlet::Device* device = Engine::hasCurrent() ? Engine::current().Service<tartlet::Device>() : nullptr;
    return device ? device->deviceId() : std::string();
}

DateTime BlobLocalNow() {
    return Engine::current().clock().Now();
}

/// A text member of the blob; anything else reads as empty.
std::string TextMember(const Json& blob, const char* name) {
    auto found = blob.find(name);
    return found != blob.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// A number as a 32-bit integer, saturating; none for anything that is not a number.
std::optional<int> IntValue(const Json& value) {
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return static_cast<int>(
            std::clamp<std::int64_t>(value.get<std::int64_t>(), std::int64_t(kMin), std::int64_t(kMax)));
    }
    if (value.is_number_unsigned()) {
        return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), std::uint64_t(kMax)));
    }
    if (value.is_number_float()) return static_cast<int>(std::clamp(std::trunc(value.get<double>()), kMin, kMax));
    return std::nullopt;
}

/// A date text of the blob; empty or unreadable gives the minimum date (no timer).
DateTime ParseDate(const std::string& text) {
    if (text.empty()) return DateTime::MinValue();
    return DateTime::Parse(text, DateTime::Kind::Local).value_or(DateTime::MinValue());
}

std::string* FindValue(GameSave::KeyValues& values, std::string_view key) {
    auto found = std::ranges::find(values, key, &GameSave::KeyValues::value_type::first);
    return found == values.end() ? nullptr : &found->second;
}

void EraseKey(GameSave::KeyValues& values, std::string_view key) {
    std::erase_if(values, [&](const auto& entry) { return entry.first == key; });
}

void SetValue(GameSave::KeyValues& values, const std::string& key, const std::string& value) {
    if (std::string* old = FindValue(values, key)) {
        *old = value;
    } else {
        values.emplace_back(key, value);
    }
}

}  // namespace

void GameSave::Save(bool upload) {
    dirtSave_ = false;
    if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->Save();
    if (!root_) {
        Log::Warning("GameSave.Save - root == null");
        return;
    }
    root_->data.clear();
    for (const auto& [key, value] : PlayerData::GetAllData()) root_->data.push_back({key, static_cast<float>(value)});
    root_->dataStr.clear();
    for (const auto& [key, value] : mapDataStr_) root_->dataStr.push_back({key, value});
    root_->stimeNextLife = timeNextLife.ToText();
    root_->requestNextLife = requestNextLife.ToText();
    root_->saveDate = BlobLocalNow().ToText();
    root_->uniqueID = DeviceId();

    Json blob = Json::object();
    blob["uniqueID"] = root_->uniqueID;
    blob["playerName"] = root_->playerName;
    blob["lastStartTime"] = root_->lastStartTime;
    blob["saveDate"] = root_->saveDate;
    blob["stimeNextLife"] = root_->stimeNextLife;
    blob["requestNextLife"] = root_->requestNextLife;
    for (const auto& [key, value] : PlayerData::GetAllData()) blob[std::string(kIntPrefix) + key] = value;
    for (const auto& [key, value] : mapDataStr_) blob[std::string(kTextPrefix) + key] = value;
    jsonData = blob.dump();
    {
        // The device id is the device's login to the game server: it stays out of the log.
        Json logged = blob;
        logged.erase("uniqueID");
        Log::Warning("GameSave.Save {}", logged.dump());
    }

    for (const auto& [key, value] : blob.items()) CheckDictiondory(key, value.dump());
    if (upload) UploadPending();

    if (tartlet::Preferences* prefs = BlobPrefs()) {
        prefs->SetString(version, jsonData);
        prefs->Flush();
    }
    Log::Info("GameSave.Save()");
}

void GameSave::CheckDictiondory(const std::string& key, const std::string& value) {
    const std::string* old = FindValue(rootServerSaveData, key);
    if (old && *old == value) return;
    SetValue(rootServerSaveData, key, value);
    SetValue(newrootServerSaveData, key, value);
}

void GameSave::UploadPending() {
    const auto& server = tartlet::GameServer::inst;
    if (!server || !server->isConnected) return;
    // While the synchroniser reads the server copy or the player chooses between copies, an
    // upload would overwrite the copy being compared; the keys wait in the pending set.
    if (tartlet::ParseMenager::inst && tartlet::ParseMenager::inst->holdsUploads()) return;
    KeyValues sent = newrootServerSaveData;
    tartlet::Ref<GameSave> self(this);
    server->SendToStorageDictionary(sent, [self, sent] {
        if (!self) return;
        // Only what went up and has not changed since leaves the pending set; a key changed after
        // this request still has to go up with a later one.
        for (const auto& [key, value] : sent) {
            const std::string* pending = FindValue(self->newrootServerSaveData, key);
            if (pending && *pending == value) EraseKey(self->newrootServerSaveData, key);
        }
    });
}

void GameSave::Load(const std::string& text) {
    mapDataStr_.clear();
    if (text.empty()) {
        SetDefault();
    } else {
        ParseBlob(text);
    }
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->Load();
    if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->Load();

    timeNextLife = ParseDate(root_->stimeNextLife);
    requestNextLife = ParseDate(root_->requestNextLife);
    CalcLife();
    CalcPlayDays(root_->lastStartTime);
    root_->lastStartTime = BlobLocalNow().ToText();
    Log::Info("GameSave.Load()");
}

void GameSave::ParseBlob(const std::string& text) {
    Json blob = Json::parse(text, nullptr, false);
    if (!blob.is_object()) {
        // Keep the damaged text aside for a look later, and start as a new player.
        Log::Error("GameSave.Load - the stored save is not a JSON object; kept as {}{}", version, kBackupSuffix);
        if (tartlet::Preferences* prefs = BlobPrefs()) prefs->SetString(version + std::string(kBackupSuffix), text);
        SetDefault();
        return;
    }
    root_ = std::make_unique<DataRoot>();
    root_->uniqueID = TextMember(blob, "uniqueID");
    root_->playerName = TextMember(blob, "playerName");
    root_->lastStartTime = TextMember(blob, "lastStartTime");
    root_->saveDate = TextMember(blob, "saveDate");
    root_->stimeNextLife = TextMember(blob, "stimeNextLife");
    root_->requestNextLife = TextMember(blob, "requestNextLife");
    if (!root_->playerName.empty() && !Base64::Decode(root_->playerName)) {
        Log::Warning("GameSave.Load - the player name is not Base64; read as empty");
        root_->playerName.clear();
    }
    if (!root_->lastStartTime.empty() && !DateTime::Parse(root_->lastStartTime)) root_->lastStartTime.clear();

    for (const auto& [name, value] : blob.items()) {
        std::string_view member(name);
        if (member.starts_with(kIntPrefix)) {
            const std::optional<int> number = IntValue(value);
            if (!number) {
                Log::Warning("GameSave.Load - skipped {}: not a number", name);
                continue;
            }
            const std::string key(member.substr(kIntPrefix.size()));
            root_->data.push_back({key, static_cast<float>(*number)});
            PlayerData::Set(key, *number);
        } else if (member.starts_with(kTextPrefix)) {
            if (!value.is_string()) {
                Log::Warning("GameSave.Load - skipped {}: not a text", name);
                continue;
            }
            const std::string key(member.substr(kTextPrefix.size()));
            Log::Info("node.Value {}", value.get<std::string>());
            root_->dataStr.push_back({key, value.get<std::string>()});
            SetDataStr(key, value.get<std::string>());
        }
    }

    // A damaged count outside 0..5 would read as full for ever, or as a debt of lives.
    const int lives = PlayerData::GetInt("life");
    if (lives < 0 || lives > maxNumLife) PlayerData::Set("life", std::clamp(lives, 0, maxNumLife));

    // A copy just loaded does not count as changed: known keys take its values in the baseline,
    // and none of its keys still waits to go up with a value it replaced (a rejected copy).
    for (const auto& [name, value] : blob.items()) {
        if (std::string* old = FindValue(rootServerSaveData, name)) *old = value.dump();
        EraseKey(newrootServerSaveData, name);
    }
}

void GameSave::CalcPlayDays(const std::string& lastStartText) {
    const DateTime today = BlobLocalNow();
    const DateTime last = lastStartText.empty() ? today : ParseDate(lastStartText);
    // By day of the year only: the first run after a new year changes nothing.
    const int gap = today.dayOfYear() - last.dayOfYear();
    if (gap == 1) {
        GameStatistic::SendVar(StatID::PlayDay, 1);
    } else if (gap > 1) {
        const Exp::Info::Stat* playDay = GameStatistic::GetStat("play_day");
        GameStatistic::SendVar(StatID::PlayDay, playDay ? -playDay->curVal() : 0.0f);
    }
}

void GameSave::SetDefault() {
    if (tartlet::Preferences* prefs = BlobPrefs()) prefs->Delete("counterLevel");
    timeNextLife = DateTime::MinValue();
    root_ = std::make_unique<DataRoot>();
    root_->uniqueID = DeviceId();
    PlayerData::Set("life", kMaxNumLife);
    if (const GameDataValues* data = GameDataValues::Find()) {
        PlayerData::Set("money", data->startMoney);
        PlayerData::Set("prem", data->startPrem);
    } else {
        Log::Warning("GameSave.SetDefault - GameData.inst == null");
        PlayerData::Set("money", kMissingGameDataCurrency);
        PlayerData::Set("prem", kMissingGameDataCurrency);
    }
    const auto& social = tartlet::SocialManager::inst;
    const tartlet::Device* device = Engine::current().Service<tartlet::Device>();
    const tartlet::Terms* terms = Engine::current().Service<tartlet::Terms>();
    const bool vk = social && social->social == tartlet::SocialManager::SocialType::vk;
    const bool russianSystem =
        device && device->systemLanguage() == kRussianLanguage && terms && terms->HasLanguage(kRussianLanguage);
    if (vk || russianSystem) language(kRussianLanguage);
    Log::Info("GameSave.SetDefault()");
}

void GameSave::Clear() {
    mapDataStr_.clear();
    PlayerData::Clear();
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) {
        stats->Reset();
        stats->Load();
    }
    if (tartlet::TutorialMan::inst) tartlet::TutorialMan::inst->Reset();
    SetDefault();
}
