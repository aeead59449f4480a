#pragma once
// The player's state across runs. GameSave owns the save blob, one JSON object kept in the local
// preferences under "GameSave.v6": a few named texts, every entry of the integer store
// (Exp::PlayerData) as "f_" + key and every entry of its own key-to-text store as "s_" + key.
// Setters mark the save dirty and the component writes once, late in the frame. After each write
// the keys whose values changed since they last went up wait in the pending set, and go to the
// game server's cloud record while it is connected and no synchronisation reads or asks.
//
// On top of the stores it offers the wallet (coins, premium currency, stars), lives that come back
// one every 20 minutes of local time up to 5, the level progress and results, volumes, the
// interface language, the player's name, the new-player defaults and the attempt record of the
// level being played with its analytics events. Every subsystem reaches it through `inst`; it
// lives on the app-wide root of the start-up scene, after GameStatistic and the game data.

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GameSave : public tartlet::Component {
public:
    static constexpr std::string_view kVersion = "GameSave.v6";
    static constexpr int kTimeGotLife = 1'200'000;  // ms per regenerated life
    static constexpr int kMaxNumLife = 5;

    /// One integer-store entry of the blob, for the synchroniser to compare copies.
    struct SaveData {
        std::string key;
        float data = 0;
    };
    /// One key-to-text entry of the blob.
    struct SaveDataStr {
        std::string key;
        std::string data;
    };
    /// The best score of one level (in memory only).
    struct LevelResultData {
        int score = 0;
    };
    /// The attempts at the level being played, and their analytics events.
    struct LevelStat {
        int index = -1;  // -1: none
        int tryCount = 0;
        int failCount = 0;
        int quitCount = 0;
        int nearWinCount = 0;
        bool replay = false;

        void Try(int level);
        void Win();
        void Lost();
        void Quit();
        void Reset() { *this = LevelStat{}; }
    };
    /// The named part of the save; only the six texts reach the blob.
    struct DataRoot {
        LevelStat levelStat;
        std::string uniqueID;
        std::string playerName;  // Base64 of UTF-8
        std::string lastStartTime;
        std::string saveDate;
        std::string stimeNextLife;
        std::string requestNextLife;
        std::vector<LevelResultData> result;
        std::vector<SaveData> data;
        std::vector<SaveDataStr> dataStr;
    };
    /// Blob keys with the JSON text of their values, in insertion order.
    using KeyValues = std::vector<std::pair<std::string, std::string>>;

    static void Describe(tartlet::Schema<GameSave>& schema);

    static inline tartlet::Ref<GameSave> inst;

    int timeGotLife = kTimeGotLife;
    int maxNumLife = kMaxNumLife;
    std::string version{kVersion};
    /// The moment the next life is due; the minimum date when no timer runs. Local time.
    tartlet::DateTime timeNextLife = tartlet::DateTime::MinValue();
    /// The player's last life-help request to the clan.
    tartlet::DateTime requestNextLife = tartlet::DateTime::MinValue();
    /// For each blob key, the value last recorded as uploaded.
    KeyValues rootServerSaveData;
    /// Keys changed since they last went up, with their new values.
    KeyValues newrootServerSaveData;
    /// The text of the last blob written.
    std::string jsonData = "{}";

    // ---- save and stores
    /// Writes the blob now, and uploads the pending set when the server is connected.
    void Save() { Save(true); }
    /// Replaces the state with a blob; an empty text gives the new-player state.
    void Load(const std::string& text);
    void DirtSave() { dirtSave_ = true; }
    bool dirtSave() const { return dirtSave_; }
    /// The text of a key; a missing key is added with `def`.
    std::string GetDataStr(std::string_view key, std::string_view def);
    /// Adds or replaces; does not mark dirty.
    void SetDataStr(std::string_view key, std::string_view data);
    static float GetSaveData(const std::vector<SaveData>& list, std::string_view key);
    void SetDefault();
    /// Empties both stores and the counters, then the new-player state.
    void Clear();
    DataRoot* root() { return root_.get(); }
    const KeyValues& mapDataStr() const { return mapDataStr_; }

    // ---- wallet and progress
    int numMoney() const;
    void numMoney(int value);
    int numPrem() const;
    void numPrem(int value);
    int numStars() const;
    void numStars(int value);
    int currentLevel() const;
    /// Does not mark dirty.
    void currentLevel(int value);
    bool TrySpendMoney(int n);
    /// Sends "UsePrem" whatever follows.
    bool TrySpendPrem(int n);

    // ---- lives
    int numLife() const;
    void numLife(int value);
    bool lifeIsFull() const { return numLife() >= maxNumLife; }
    bool isOneLife() const { return numLife() == 1; }
    /// Unlimited lives, or a life left.
    bool canPlay() const;
    void RobLife() { numLife(numLife() - 1); }
    void AddLife(int n) { numLife(numLife() + n); }
    /// Buys a full set of lives with coins.
    bool TryRefillLifes();
    /// Gives the lives that came due, keeping the timer on its 20-minute grid.
    void CalcLife();
    /// Minutes until full, ignoring the running timer.
    int CalcFullLifeTime() const { return (maxNumLife - numLife()) * kTimeGotLife / 60'000; }

    // ---- text-store dates (do not mark dirty)
    tartlet::DateTime installDate();
    void installDate(tartlet::DateTime value);
    tartlet::DateTime unlimEndTime();
    void unlimEndTime(tartlet::DateTime value);
    std::string serverVersion();
    /// Marks dirty.
    void serverVersion(std::string_view value);

    // ---- flags of other subsystems in the integer store
    bool isDepositor() const;
    void isDepositor(bool value);
    int countDepositor() const;
    void countDepositor(int value);
    int dayB() const;
    void dayB(int value);
    bool Switching30Star() const;
    void Switching30Star(bool value);
    int recievedStarChests() const;
    void recievedStarChests(int value);
    int recievedHappyChests() const;
    void recievedHappyChests(int value);
    bool isCrownActive() const;
    void isCrownActive(bool value);
    int crownCurrent() const;
    void crownCurrent(int value);
    bool isRated() const;
    void isRated(bool value);
    bool isGroupBounus() const;
    void isGroupBounus(bool value);
    // Retention milestones already reported: true only when their key holds exactly 1; the
    // setters mark the save dirty.
    bool retentionSentFirstDaySecondSession() const;
    void retentionSentFirstDaySecondSession(bool value);
    bool retentionSentDay1() const;
    void retentionSentDay1(bool value);
    bool retentionSentDay7() const;
    void retentionSentDay7(bool value);
    bool retentionSentDay14() const;
    void retentionSentDay14(bool value);
    bool retentionSentDay30() const;
    void retentionSentDay30(bool value);
    /// The device's own id, which on a phone is its secure setting "android_id"; here the
    /// platform's device id. Nothing in the game calls it.
    std::string GetAndroidID() const;

    // ---- local preferences of the daily and crown events
    std::string crownEndTime() const;
    void crownEndTime(std::string_view value);
    std::string lastBonus() const;
    void lastBonus(std::string_view value);
    std::string lastPlay() const;
    void lastPlay(std::string_view value);
    bool hasDailyBonus() const;
    void hasDailyBonus(bool value);
    int dailyBonus() const;
    void dailyBonus(int value);

    // ---- sound: the mute properties read "muted" and write "sound on" (the panels negate)
    static void SetMusic(float volume);
    static void SetSound(float volume);
    static void SetVoice(float volume);
    static void Depositor(float volume) { SetMusic(volume); }
    static bool musicMute();
    static void musicMute(bool soundOn);
    static bool soudMute();
    static void soudMute(bool soundOn);

    // ---- language and name
    std::string language() const;
    void language(std::string_view value);
    std::string playerName() const;
    void playerName(std::string_view name);

    // ---- level results
    LevelResultData& SafeGetResult(int index);
    /// A won level: best score, progress, stars (replays add them again), the server score.
    void SetResultLevel(int index, int score);

    /// Local now in milliseconds.
    static long long GetRealTime();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    void Save(bool upload);
    void ParseBlob(const std::string& text);
    void UploadPending();
    void CheckDictiondory(const std::string& key, const std::string& value);
    void CalcPlayDays(const std::string& lastStartText);
    tartlet::DateTime TextDate(std::string_view key);

    std::unique_ptr<DataRoot> root_;
    KeyValues mapDataStr_;
    bool dirtSave_ = false;
};
