/*
 * Runs the player's state on top of three stores: the integer store of PlayerData, the text store
 * mapDataStr_ and the local preferences. OnCreated publishes `inst` and loads, OnStarted applies
 * volume and language, and OnLateFrame first gives lives that are due and then saves if a setter
 * has called DirtSave. Life changes go through numLife(int), which clamps the count and starts or
 * stops the timer in timeNextLife, so that CalcLife, TryRefillLifes, RobLife and AddLife need no
 * checks of their own. SetResultLevel ties a won level to progress, stars and the server.
 */
#include "core/save/GameSave.h"

#include "core/save/Base64.h"
#include "core/save/GameDataValues.h"
#include "core/sound/SoundVolume.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/PlayerData.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/text/Terms.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"
#include "meta/lives/UnlimitedLifesController.h"
#include "online/Analitics.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "online/SocialManager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using tartlet::DateTime;
using tartlet::Engine;
namespace Log = tartlet::Log;
using Exp::PlayerData;

namespace {

constexpr std::string_view kLife = "life";
constexpr std::string_view kMoney = "money";
constexpr std::string_view kPrem = "prem";
constexpr std::string_view kStars = "numStars";
constexpr std::string_view kCurrentLevel = "currentLevel";
// The spelling is part of the stored preference's name; changing it would lose the language
// players have already chosen.
constexpr std::string_view kLanguage = "Languega";
constexpr std::string_view kRussian = "Russian";
// Premium currency spent; the first letter is the Cyrillic capital Es (U+0421).
constexpr std::string_view kCrystalId = "Сrystal";

tartlet::Preferences* Prefs() {
    // Null without an engine or without the service. The four helpers below then return the
    // fallback or drop the write, so callers need no test.
    return Engine::hasCurrent() ? Engine::current().Service<tartlet::Preferences>() : nullptr;
}

DateTime LocalNow() {
    // Needs a current engine; unlike Prefs, it does not test for one.
    return Engine::current().clock().Now();
}

/// The current language of the localization service.
std::string ServiceLanguage() {
    const tartlet::Terms* terms = Engine::hasCurrent() ? Engine::current().Service<tartlet::Terms>() : nullptr;
    return terms ? terms->language() : std::string(tartlet::Terms::kFallbackLanguage);
}

std::string PrefString(std::string_view key, const std::string& fallback) {
    tartlet::Preferences* prefs = Prefs();
    return prefs ? prefs->GetString(key, fallback) : fallback;
}
void SetPrefString(std::string_view key, std::string_view value) {
    if (tartlet::Preferences* prefs = Prefs()) prefs->SetString(key, value);
}
int PrefInt(std::string_view key, int fallback) {
    tartlet::Preferences* prefs = Prefs();
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}
void SetPrefInt(std::string_view key, int value) {
    if (tartlet::Preferences* prefs = Prefs()) prefs->SetInt(key, value);
}

/// Stores a value that marks the save dirty only when it changes.
void SetChanged(GameSave& save, std::string_view key, int value) {
    if (PlayerData::GetInt(key) == value) return;
    PlayerData::Set(key, value);
    save.DirtSave();
}

}  // namespace

void GameSave::Describe(tartlet::Schema<GameSave>& schema) {
    // Scene data can replace these defaults. timeGotLife must stay above zero, because CalcLife
    // divides by it, and `version` is the preference key the blob is loaded from, so another value
    // reads another save.
    schema.Field("timeGotLife", &GameSave::timeGotLife);
    schema.Field("maxNumLife", &GameSave::maxNumLife);
    schema.Field("version", &GameSave::version);
}
TARTLET_COMPONENT(GameSave)

// ---- lifecycle

void GameSave::OnCreated() {
    enabled(true);
    // A second component leaves the first one in place and loads nothing.
    if (inst) return;
    // Set before Load, so that code reached from there already finds this component through
    // `inst`.
    inst = this;
    tartlet::Preferences* prefs = Prefs();
    // Without a preferences service the text is empty, which Load takes as a new player.
    Load(prefs ? prefs->GetString(version) : std::string());
    if (!root_) root_ = std::make_unique<DataRoot>();
}

void GameSave::OnStarted() {
    // The pet's voice follows the effects volume, so a muted player does not hear it after a restart.
    SoundVolume::Restore();
    // Looks like a no-op but is not: the getter works out the language in force, and the setter
    // stores it and hands it to the text service. On a first run this fixes the service's own
    // language as the preference.
    language(language());
}

void GameSave::OnLateFrame() {
    // The minimum date means no timer runs; it lies before any present moment, so without the
    // first test CalcLife would be called in every frame with full lives. Lives come before the
    // save, so one given now is written in the same frame.
    if (timeNextLife != DateTime::MinValue() && LocalNow() >= timeNextLife) {
        Log::Info("GameSave.OnLateFrame - a life is due");
        CalcLife();
    }
    if (dirtSave_) Save();
}

void GameSave::OnAppQuit() {
    // Changes that do not mark the save dirty (direct store writes, unlimited lives, play days)
    // would be lost otherwise; the cloud copy is only touched once the player's choice is applied.
    const bool merged = tartlet::ParseMenager::inst && tartlet::ParseMenager::inst->isMerged;
    // The local blob is written in any case; without a merge only the upload waits.
    if (!merged) Log::Info("!!!! No merge !!!");
    Save(merged);
}

void GameSave::OnDestroyed() {
    // A duplicate that gave way in OnCreated must not clear the instance still in use.
    if (inst == this) inst = nullptr;
}

// ---- stores

std::string GameSave::GetDataStr(std::string_view key, std::string_view def) {
    for (const auto& [name, value] : mapDataStr_) {
        if (name == key) return value;
    }
    // Reading a missing key adds it, so even a getter such as installDate() can grow the store.
    // The result is a copy, since a later addition may move the entries.
    mapDataStr_.emplace_back(std::string(key), std::string(def));
    return std::string(def);
}

void GameSave::SetDataStr(std::string_view key, std::string_view data) {
    for (auto& [name, value] : mapDataStr_) {
        if (name == key) {
            value = data;
            return;
        }
    }
    mapDataStr_.emplace_back(std::string(key), std::string(data));
}

float GameSave::GetSaveData(const std::vector<SaveData>& list, std::string_view key) {
    auto found = std::ranges::find(list, key, &SaveData::key);
    // A missing key reads as 0 and cannot be told apart from a stored 0.
    return found == list.end() ? 0.0f : found->data;
}

DateTime GameSave::TextDate(std::string_view key) {
    const std::string text = GetDataStr(key, DateTime::MinValue().ToText());
    // Text that does not parse counts as the minimum date, the same as a date never set.
    return DateTime::Parse(text, DateTime::Kind::Local).value_or(DateTime::MinValue());
}

DateTime GameSave::installDate() {
    return TextDate("installDate");
}
void GameSave::installDate(DateTime value) {
    SetDataStr("installDate", value.ToText());
}
DateTime GameSave::unlimEndTime() {
    return TextDate("unlimDate");
}
void GameSave::unlimEndTime(DateTime value) {
    SetDataStr("unlimDate", value.ToText());
}
std::string GameSave::serverVersion() {
    return GetDataStr("ver", "");
}
void GameSave::serverVersion(std::string_view value) {
    SetDataStr("ver", value);
    DirtSave();
}

// ---- wallet and progress

int GameSave::numMoney() const {
    return PlayerData::GetInt(kMoney);
}
void GameSave::numMoney(int value) {
    SetChanged(*this, kMoney, value);
}
int GameSave::numPrem() const {
    return PlayerData::GetInt(kPrem);
}
void GameSave::numPrem(int value) {
    SetChanged(*this, kPrem, value);
}
int GameSave::numStars() const {
    return PlayerData::GetInt(kStars);
}
void GameSave::numStars(int value) {
    SetChanged(*this, kStars, value);
}
int GameSave::currentLevel() const {
    return PlayerData::GetInt(kCurrentLevel);
}
void GameSave::currentLevel(int value) {
    PlayerData::Set(kCurrentLevel, value);
}

bool GameSave::TrySpendMoney(int n) {
    if (numMoney() < n) return false;
    // Counted for the running level only once the payment is certain; outside a level there is
    // nothing to count. A price equal to the balance is accepted and leaves 0.
    if (Level::current) Level::current->coins_spent += n;
    numMoney(numMoney() - n);
    return true;
}

bool GameSave::TrySpendPrem(int n) {
    // Sent before the check, also when the player cannot pay: the reports count attempts.
    tartlet::Analitics::SendEvent("UsePrem", {{"level", currentLevel() + 1}});
    if (numPrem() < n) return false;
    // Only a successful payment reaches the statistics. Use the constant: its Cyrillic first
    // letter makes a retyped Latin name a different key.
    if (Exp::Info::Statistic* stats = GameStatistic::inst()) stats->SendVar(kCrystalId, static_cast<float>(n));
    numPrem(numPrem() - n);
    return true;
}

// ---- lives (all moments local time)

int GameSave::numLife() const {
    return PlayerData::GetInt(kLife);
}

void GameSave::numLife(int value) {
    // Compares the value before clamping, so an unchanged count leaves the timer alone and does
    // not mark the save dirty.
    if (value == numLife()) return;
    // Callers may overshoot: RobLife at 0 asks for -1 and stays at 0, and a refill at 2 asks for 7
    // and gets 5 with the default maximum.
    const int count = std::clamp(value, 0, maxNumLife);
    PlayerData::Set(kLife, count);
    if (count < maxNumLife) {
        // A timer already running keeps its moment.
        const DateTime now = LocalNow();
        // Also true when no timer runs, as the minimum date is in the past; losing a life from a
        // full set thus starts a fresh wait.
        if (now >= timeNextLife) timeNextLife = now.AddSeconds(timeGotLife / 1000.0);
    } else {
        timeNextLife = DateTime::MinValue();
    }
    DirtSave();
}

bool GameSave::canPlay() const {
    // Unlimited lives win over the count, so a player with 0 lives can still play while they last.
    return UnlimitedLifesController::IsUnlimited() || numLife() > 0;
}

bool GameSave::TryRefillLifes() {
    const GameDataValues* data = GameDataValues::Find();
    const int price = data ? data->priceLifeItem : GameDataValues::kPriceLifeItem;
    // Coins are taken first, and lives are added only if that succeeded. Adding a whole maximum
    // fills up from any count, because numLife clamps.
    if (!TrySpendMoney(price)) return false;
    tartlet::Analitics::CoinsSpent("lifes", "menu", "try_refill_lives", price);
    numLife(numLife() + maxNumLife);
    return true;
}

void GameSave::CalcLife() {
    if (numLife() >= maxNumLife) return;
    // Lives are missing but no timer runs: start one and give nothing yet. OnLateFrame never gets
    // here, since it skips the minimum date.
    if (timeNextLife == DateTime::MinValue()) {
        Log::Warning("GameSave.CalcLife - timeNextLife == MinValue");
        timeNextLife = LocalNow().AddSeconds(timeGotLife / 1000.0);
        return;
    }
    const DateTime now = LocalNow();
    if (now < timeNextLife) return;
    const double elapsedMs = now.SecondsSince(timeNextLife) * 1000.0;
    // Capped before the cast, so that a very long absence cannot overflow the int below. The cap
    // is about 24 days, far more than a full set needs at the default wait.
    const auto elapsed =
        static_cast<std::int64_t>(std::min(elapsedMs, double(std::numeric_limits<std::int32_t>::max())));
    // The 1 is the life due at timeNextLife itself; the division adds one for each full wait
    // since. Due at 10:00 and checked at 10:45 with a 20-minute wait: 45 / 20 = 2, plus 1 gives 3
    // lives, for 10:00, 10:20 and 10:40.
    const int n = static_cast<int>(elapsed / timeGotLife) + 1;
    Log::Info("GameSave.CalcLife - CalcLife Live add {}", n);
    // Kept aside because numLife sees an overdue timer and restarts it from now, or clears it when
    // lives are full. In the example that would be 11:05; the line below puts back 10:00 + 3 * 20
    // minutes = 11:00.
    const DateTime missed = timeNextLife;
    numLife(numLife() + n);
    if (numLife() < maxNumLife) {
        // The following lives stay on the 20-minute grid of the first missed moment.
        timeNextLife = missed.AddSeconds(double(n) * timeGotLife / 1000.0);
        DirtSave();
    }
}

long long GameSave::GetRealTime() {
    // Ticks divided by ticks per millisecond. It is based on local time, so a change of the
    // device's clock or time zone moves it.
    return static_cast<long long>(LocalNow().ticks() / (DateTime::kTicksPerSecond / 1000));
}

// ---- flags

bool GameSave::isDepositor() const {
    return PlayerData::GetBool("isDepositor");
}
void GameSave::isDepositor(bool value) {
    // Unlike the wallet setters, this and the flag setters below mark the save dirty on every
    // call, even when the value stays the same.
    PlayerData::SetBool("isDepositor", value);
    DirtSave();
}
int GameSave::countDepositor() const {
    return PlayerData::GetInt("countDepositor");
}
void GameSave::countDepositor(int value) {
    PlayerData::Set("countDepositor", value);
    DirtSave();
}
int GameSave::dayB() const {
    return PlayerData::GetInt("dayB");
}
void GameSave::dayB(int value) {
    PlayerData::Set("dayB", value);
    DirtSave();
}
bool GameSave::Switching30Star() const {
    return PlayerData::GetBool("30Star");
}
void GameSave::Switching30Star(bool value) {
    PlayerData::SetBool("30Star", value);
    DirtSave();
}
int GameSave::recievedStarChests() const {
    // The short keys here and below end up in the saved blob, so renaming one would cut existing
    // players off from their value.
    return PlayerData::GetInt("rSC");
}
void GameSave::recievedStarChests(int value) {
    PlayerData::Set("rSC", value);
    DirtSave();
}
int GameSave::recievedHappyChests() const {
    return PlayerData::GetInt("rHC");
}
void GameSave::recievedHappyChests(int value) {
    PlayerData::Set("rHC", value);
    DirtSave();
}
bool GameSave::isCrownActive() const {
    return PlayerData::GetBool("ac");
}
void GameSave::isCrownActive(bool value) {
    PlayerData::SetBool("ac", value);
    DirtSave();
}
int GameSave::crownCurrent() const {
    return PlayerData::GetInt("cc");
}
void GameSave::crownCurrent(int value) {
    PlayerData::Set("cc", value);
    DirtSave();
}
bool GameSave::isRated() const {
    return PlayerData::GetBool("rd");
}
void GameSave::isRated(bool value) {
    PlayerData::SetBool("rd", value);
    DirtSave();
}
bool GameSave::isGroupBounus() const {
    return PlayerData::GetBool("isGroupBounus");
}
void GameSave::isGroupBounus(bool value) {
    PlayerData::SetBool("isGroupBounus", value);
    DirtSave();
}

namespace {
// Unlike the other flags, a milestone counts as sent only at exactly 1.
bool SentFlag(std::string_view key) {
    return PlayerData::GetInt(key) == 1;
}
}  // namespace

bool GameSave::retentionSentFirstDaySecondSession() const {
    return SentFlag("rsfdss");
}
void GameSave::retentionSentFirstDaySecondSession(bool value) {
    PlayerData::SetBool("rsfdss", value);
    DirtSave();
}
bool GameSave::retentionSentDay1() const {
    return SentFlag("rsd1");
}
void GameSave::retentionSentDay1(bool value) {
    PlayerData::SetBool("rsd1", value);
    DirtSave();
}
bool GameSave::retentionSentDay7() const {
    return SentFlag("rsd7");
}
void GameSave::retentionSentDay7(bool value) {
    PlayerData::SetBool("rsd7", value);
    DirtSave();
}
bool GameSave::retentionSentDay14() const {
    return SentFlag("rsd14");
}
void GameSave::retentionSentDay14(bool value) {
    PlayerData::SetBool("rsd14", value);
    DirtSave();
}
bool GameSave::retentionSentDay30() const {
    return SentFlag("rsd30");
}
void GameSave::retentionSentDay30(bool value) {
    PlayerData::SetBool("rsd30", value);
    DirtSave();
}

std::string GameSave::GetAndroidID() const {
    // The phone's secure setting of that name; a desktop has none, so a setting of the same name
    // may pin one, and otherwise the platform's device id stands in.
    constexpr std::string_view kAndroidId = "android_id";
    if (const auto* settings = engine().Service<tartlet::Settings>()) {
        if (std::string pinned = settings->GetString(kAndroidId); !pinned.empty()) return pinned;
    }
    // Empty when there is neither a pinned setting nor a device service.
    const tartlet::Device* device = engine().Service<tartlet::Device>();
    return device ? device->deviceId() : std::string();
}

// ---- preferences of the daily and crown events

std::string GameSave::crownEndTime() const {
    // The fallback is not stored: until a value is written, each call gives the present moment
    // anew. This one is UTC, while the two dates below are local.
    return PrefString("ce", Engine::current().clock().UtcNow().ToText());
}
void GameSave::crownEndTime(std::string_view value) {
    SetPrefString("ce", value);
}
std::string GameSave::lastBonus() const {
    return PrefString("lastBonus", LocalNow().ToShortDate());
}
void GameSave::lastBonus(std::string_view value) {
    SetPrefString("lastBonus", value);
}
std::string GameSave::lastPlay() const {
    return PrefString("lastPlay", LocalNow().ToShortDate());
}
void GameSave::lastPlay(std::string_view value) {
    SetPrefString("lastPlay", value);
}
bool GameSave::hasDailyBonus() const {
    // Kept in the preferences, not in the integer store, so the setter does not mark the save
    // dirty. Any number but 1 reads as false.
    return PrefInt("hasDailyBonus", 0) == 1;
}
void GameSave::hasDailyBonus(bool value) {
    SetPrefInt("hasDailyBonus", value ? 1 : 0);
}
int GameSave::dailyBonus() const {
    return PrefInt("dailyBonus", 0);
}
void GameSave::dailyBonus(int value) {
    SetPrefInt("dailyBonus", value);
}

// ---- sound

void GameSave::SetMusic(float volume) {
    // The sound calls only forward to SoundVolume and mark nothing dirty here.
    SoundVolume::SetMusic(volume);
}
void GameSave::SetSound(float volume) {
    SoundVolume::SetSound(volume);
}
void GameSave::SetVoice(float volume) {
    SoundVolume::SetVoice(volume);
}
bool GameSave::musicMute() {
    return SoundVolume::musicMute();
}
void GameSave::musicMute(bool soundOn) {
    SoundVolume::musicMute(soundOn);
}
bool GameSave::soudMute() {
    return SoundVolume::soudMute();
}
void GameSave::soudMute(bool soundOn) {
    SoundVolume::soudMute(soundOn);
}

// ---- language and name

std::string GameSave::language() const {
    const auto& social = tartlet::SocialManager::inst;
    // On the `vk` network the stored preference is ignored, so setting another language there does
    // not change what this returns.
    if (social && social->social == tartlet::SocialManager::SocialType::vk) return std::string(kRussian);
    return PrefString(kLanguage, ServiceLanguage());
}

void GameSave::language(std::string_view value) {
    SetPrefString(kLanguage, value);
    tartlet::Terms* terms = Engine::hasCurrent() ? Engine::current().Service<tartlet::Terms>() : nullptr;
    // The choice is stored above even if the text service lacks that language; the service then
    // keeps its current one.
    if (terms && terms->HasLanguage(value)) terms->SetLanguage(value);
}

std::string GameSave::playerName() const {
    const std::string stored = root_ ? root_->playerName : std::string();
    std::optional<std::string> name = stored.empty() ? std::nullopt : Base64::Decode(stored);
    if (!name || name->empty()) return Localization::GetText("YouName", "You");
    return *name;
}

void GameSave::playerName(std::string_view name) {
    if (!root_) root_ = std::make_unique<DataRoot>();
    root_->playerName = Base64::Encode(name);
    DirtSave();
}

// ---- level results

GameSave::LevelResultData& GameSave::SafeGetResult(int index) {
    if (!root_) root_ = std::make_unique<DataRoot>();
    const auto needed = static_cast<std::size_t>(std::max(index, 0)) + 1;
    // Grows to reach the index and never shrinks: index 7 with 3 entries resizes to 8, the new
    // ones at score 0. Negative indices share entry 0. Growing can move the entries, so do not
    // hold the returned reference across another call.
    if (root_->result.size() < needed) root_->result.resize(needed);
    return root_->result[static_cast<std::size_t>(std::max(index, 0))];
}

void GameSave::SetResultLevel(int index, int score) {
    LevelResultData& best = SafeGetResult(index);
    best.score = std::max(best.score, score);
    LevelManager* levels = LevelManager::inst.get();
    // Replaying an earlier level leaves progress as it is.
    if (index >= currentLevel()) {
        int next = index + 1;
        if (levels && !levels->data.chapters.empty()) {
            // Capped at the level count of the first chapter: with 50 levels, winning index 49
            // gives 50, one past the last index, and progress stops there.
            next = std::min(next, static_cast<int>(levels->data.chapters.front().levels.size()));
        }
        currentLevel(next);
    }
    // Stars are added on every win, replays included.
    if (levels) {
        if (const LevelManager::LevelData* level = levels->selectLevelData()) {
            // Judged by this attempt's score, not by the best one kept above.
            numStars(numStars() + level->GetStarsByScore(score));
        }
    }
    // Needed here because currentLevel(int) does not mark the save dirty, and numStars does so
    // only when the sum changes.
    DirtSave();
    const auto& server = tartlet::GameServer::inst;
    // Sends the level reached, already updated above, rather than `score`. Without a connection or
    // a user name nothing is sent or queued here.
    if (server && server->isConnected && !server->userName.empty()) server->SetScore(currentLevel());
}
