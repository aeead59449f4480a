// The player's save: the blob across restarts, damaged blobs, lives on the clock, the wallet, the
// upload of changed keys and the new-player state.
#include "CoreFixture.h"

#include "../platform/StandIns.h"

#include "core/save/GameSave.h"
#include "core/stats/PlayerData.h"
#include "online/GameServer.h"
#include "online/ParseMenager.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <map>
#include <variant>

namespace tartlet::testing {
namespace {

// All times fall on one fixed UTC day, so tests differ only in hour and minute and do not depend
// on the machine's clock or time zone.
DateTime At(int hour, int minute) {
    return DateTime::FromParts(2024, 5, 10, hour, minute, 0, DateTime::Kind::Utc);
}

class GameSaves : public CoreTest {
protected:
    // The engine holds pointers to prefs_ and device_, which are destroyed before the base class's
    // members. Dropping the engine here lets it shut down while both still exist.
    ~GameSaves() override { engine_.reset(); }

    /// A fresh app on the same preferences, its clock at `now`, running the start-up root.
    GameSave& Start(DateTime now, const std::string& extra = "") {
        // Ends the running app before the next one is built, so a GameSave reference from an
        // earlier Start must not be used afterwards. The preferences live in the fixture and carry
        // the blob over, which is what makes this a restart.
        engine_.reset();
        engine_ = std::make_unique<Engine>(*assets_);
        engine_->SetService<Preferences>(&prefs_);
        engine_->SetService<Device>(&device_);
        // Must come before the scene loads, because the save compares its stored life time with
        // this clock as it starts.
        engine_->clock() = Clock::Simulated(now);
        LoadScene("Preloader",
                  "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
                  "      - use: core/GameData\n      - use: core/GameSave\n" +
                      extra);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(GameSave::inst);
        return *GameSave::inst;
    }
    // The connection is switched on by hand once the scene is loaded, so the start itself runs
    // unconnected and storageWrites gathers what the test's own saves send.
    GameSave& StartOnline(DateTime now) {
        GameSave& save = Start(now, "  - {name: Server, GameServer: {}, ParseMenager: {}}\n");
        GameServer::inst->isConnected = true;
        return save;
    }

    std::string Blob() const { return prefs_.GetString(GameSave::kVersion, ""); }

    // Looks for the key alone and says nothing about the value sent with it.
    static bool Sends(const GameServer::StorageWrite& write, std::string_view key) {
        return std::ranges::any_of(write.dict, [&](const auto& entry) { return entry.first == key; });
    }

    MemoryPreferences prefs_;
    FixedDevice device_{"device-secret-42"};
};

TEST_F(GameSaves, ANewPlayerStartsWithTheDefaultsAndNothingIsWrittenUntilAChange) {
    GameSave& save = Start(At(12, 0));
    EXPECT_EQ(save.numLife(), 5);
    EXPECT_EQ(save.numMoney(), 800);
    EXPECT_EQ(save.numPrem(), 40);
    EXPECT_EQ(save.currentLevel(), 0);
    EXPECT_EQ(save.playerName(), "You");
    Frames(3);
    // Filling in the defaults must not count as a change, or every first start would write a blob.
    EXPECT_EQ(prefs_.Writes(GameSave::kVersion), 0);

    save.numMoney(10);
    save.numPrem(1);
    save.SetDataStr("ver", "2");
    // Clear goes back to the new-player amounts and not to zero, and drops the free-form strings
    // as well.
    save.Clear();
    EXPECT_EQ(save.numMoney(), 800);
    EXPECT_EQ(save.numPrem(), 40);
    EXPECT_EQ(save.numLife(), 5);
    EXPECT_EQ(save.GetDataStr("ver", "none"), "none");
}

TEST_F(GameSaves, TheBlobBringsEverythingBackAfterARestartAndItsLogHidesTheDeviceId) {
    GameSave& save = Start(At(12, 0));
    save.numMoney(650);
    save.playerName("Zo\xC3\xAB \xD1\x91\xD0\xB6");
    save.SetDataStr("Lifes", R"({"a":1})");
    Exp::PlayerData::Set("item_Broom", 3);
    save.RobLife();
    // All the changes above are gathered into the one write made during this frame.
    Frames(1);
    ASSERT_EQ(prefs_.Writes(GameSave::kVersion), 1);
    const std::string blob = Blob();
    // rfind with position 0 can match only at the very beginning, so this checks that the blob
    // starts with the device id followed by the name.
    EXPECT_EQ(blob.rfind(R"({"uniqueID":"device-secret-42","playerName":")", 0), 0u) << blob;
    EXPECT_NE(blob.find(R"("f_money":650)"), std::string::npos);
    // Free-form strings are stored under an "s_" prefix, with their inner quotes escaped, so JSON
    // kept inside JSON comes back unchanged.
    EXPECT_NE(blob.find(R"("s_Lifes":"{\"a\":1}")"), std::string::npos);
    for (const std::string& line : logged_) EXPECT_EQ(line.find("device-secret-42"), std::string::npos) << line;

    GameSave& again = Start(At(12, 5));
    EXPECT_EQ(again.numMoney(), 650);
    EXPECT_EQ(again.numLife(), 4);
    // The life lost at 12:00 is due at 12:20. Restarting at 12:05 keeps that moment and does not
    // begin a new wait that would end at 12:25.
    EXPECT_EQ(again.timeNextLife.ToText(), At(12, 20).ToText());
    EXPECT_EQ(again.playerName(), "Zo\xC3\xAB \xD1\x91\xD0\xB6");
    EXPECT_EQ(again.GetDataStr("Lifes", "{}"), R"({"a":1})");
    EXPECT_EQ(Exp::PlayerData::GetInt("item_Broom"), 3);
}

TEST_F(GameSaves, ADamagedBlobNeverCrashesTheStart) {
    struct Case {
        const char* blob;
        int money, prem;
        bool backup;
    };
    // Text that is not JSON, or JSON that is not an object, counts as damaged: the defaults apply
    // and the raw text is kept under a second key. An object is read field by field instead. There
    // "many" gives 0 money and not the default 800, f_prem gives its 12, the number under s_ver is
    // ignored because a string is expected, and no backup is made.
    for (const Case& c : {Case{"not json {", 800, 40, true}, Case{"[1,2,3]", 800, 40, true},
                          Case{R"({"playerName":"@@@","stimeNextLife":"soon","lastStartTime":7,)"
                               R"("f_money":"many","f_prem":12,"f_life":2.5e12,"s_ver":5,"s_ok":"x"})",
                               0, 12, false}}) {
        // Empties the store in place, so a backup from the previous case cannot satisfy this one
        // and the address given to the engine stays valid.
        prefs_ = MemoryPreferences();
        prefs_.SetString(GameSave::kVersion, c.blob);
        GameSave& save = Start(At(12, 0));
        EXPECT_EQ(save.numMoney(), c.money) << c.blob;
        EXPECT_EQ(save.numPrem(), c.prem) << c.blob;
        EXPECT_EQ(prefs_.GetString("GameSave.v6.damaged", ""), c.backup ? c.blob : "") << c.blob;
        EXPECT_EQ(save.playerName(), "You") << c.blob;
        if (!c.backup) {
            EXPECT_EQ(save.numLife(), 5) << "a huge count saturates, then keeps to the most lives";
            EXPECT_EQ(save.GetDataStr("ok", ""), "x");
            EXPECT_EQ(save.GetDataStr("ver", "none"), "none");
        }
    }
}

TEST_F(GameSaves, LivesComeBackOnTheTwentyMinuteGridOfTheFirstMissedMoment) {
    GameSave& save = Start(At(12, 0));
    save.RobLife();
    EXPECT_EQ(save.numLife(), 4);
    EXPECT_EQ(save.timeNextLife.ToText(), At(12, 20).ToText());

    struct Case {
        int lives, expected;
        DateTime next;
    };
    // With the first life due at 12:20 and the app opened at 13:05, the moments 12:20, 12:40 and
    // 13:00 have passed. One life becomes 1 + 3 = 4 and the next is due at 13:20. Three lives
    // reach the limit of 5 after two of them, and the timer is cleared to MinValue.
    for (const Case& c : {Case{1, 4, At(13, 20)}, Case{3, 5, DateTime::MinValue()}}) {
        GameSave& before = Start(At(12, 0));
        // Sets the count directly in the store, then the due time by hand, so that the saved pair
        // is exactly the one in the case. Save is called because a direct store write does not
        // mark the save as changed.
        Exp::PlayerData::Set("life", c.lives);
        before.timeNextLife = At(12, 20);
        before.Save();
        GameSave& after = Start(At(13, 5));
        EXPECT_EQ(after.numLife(), c.expected) << c.lives;
        EXPECT_EQ(after.timeNextLife.ToText(), c.next.ToText()) << c.lives;
    }

    // While running, a due life arrives in the late frame.
    GameSave& running = Start(At(12, 0));
    // Going from 5 to 4 starts the twenty-minute wait. The jump is given in seconds and lands
    // exactly on the due moment, which already counts as reached.
    running.numLife(4);
    engine_->clock().Jump(20 * 60);
    Frames(1);
    EXPECT_EQ(running.numLife(), 5);
    EXPECT_EQ(running.timeNextLife, DateTime::MinValue());
}

TEST_F(GameSaves, SpendingNeedsTheWholePrice) {
    GameSave& save = Start(At(12, 0));
    // One coin short is refused and takes nothing, as the next line can still spend the exact 800.
    EXPECT_FALSE(save.TrySpendMoney(801));
    EXPECT_TRUE(save.TrySpendMoney(800));
    EXPECT_EQ(save.numMoney(), 0);
    EXPECT_FALSE(save.TrySpendPrem(41));
    EXPECT_EQ(save.numPrem(), 40);
    EXPECT_TRUE(save.TrySpendPrem(15));
    EXPECT_EQ(save.numPrem(), 25);
    // Exactly the price of a refill, which brings back all four missing lives at once. The second
    // attempt fails with no money left and lives already full.
    save.numMoney(9);
    save.numLife(1);
    EXPECT_TRUE(save.TryRefillLifes());
    EXPECT_EQ(save.numLife(), 5);
    EXPECT_EQ(save.numMoney(), 0);
    EXPECT_FALSE(save.TryRefillLifes());
}

TEST_F(GameSaves, SettersInOneFrameSaveOnce) {
    GameSave& save = Start(At(12, 0));
    save.numMoney(1);
    save.numPrem(2);
    save.AddLife(1);  // at 5 lives: stays 5, yet marks dirty
    save.numLife(5);  // the count it has: nothing
    Frames(1);
    EXPECT_EQ(prefs_.Writes(GameSave::kVersion), 1);
    // Two more frames without a change add no write, so the first one cleared the mark.
    Frames(2);
    EXPECT_EQ(prefs_.Writes(GameSave::kVersion), 1);
}

TEST_F(GameSaves, OnlyKeysThatChangedAndWereNotConfirmedGoUp) {
    GameSave& save = StartOnline(At(12, 0));
    auto& writes = GameServer::inst->storageWrites;
    save.Save();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(Sends(writes[0], "f_money") && Sends(writes[0], "uniqueID")) << "the first save sends every key";
    // Runs the success callback by hand, as the server would on confirming the upload. Until then
    // the sent keys stay in newrootServerSaveData.
    writes[0].callback();
    EXPECT_TRUE(save.newrootServerSaveData.empty());

    // A key changed while its first upload is under way stays pending after that one succeeds.
    save.numMoney(700);
    // This upload carries 700, and the next save replaces the pending value with 600 before the
    // first is confirmed. Confirming 700 must therefore compare values and not just keys, or the
    // 600 would be lost to the server.
    save.Save();
    save.numMoney(600);
    save.Save();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_TRUE(Sends(writes[1], "f_money"));
    EXPECT_FALSE(Sends(writes[1], "f_prem"));
    writes[1].callback();
    ASSERT_TRUE(std::ranges::any_of(save.newrootServerSaveData, [](const auto& entry) {
        return entry == std::pair<std::string, std::string>{"f_money", "600"};
    }));

    // While the synchroniser asks, the blob is written but nothing goes up.
    ParseMenager::inst->isSyncing = true;
    const int localWrites = prefs_.Writes(GameSave::kVersion);
    save.numMoney(500);
    save.Save();
    EXPECT_EQ(writes.size(), 3u);
    EXPECT_EQ(prefs_.Writes(GameSave::kVersion), localWrites + 1);

    // The player picks the server copy: its keys no longer wait with the rejected local values.
    ParseMenager::inst->isSyncing = false;
    const std::string server = R"({"uniqueID":"device-secret-42","f_money":900,"f_prem":40})";
    // Clear and then Load is the order for taking over a server copy. The 900 replaces the local
    // 500 that was held back during the sync, and since the server already has it, f_money is not
    // sent again.
    save.Clear();
    save.Load(server);
    EXPECT_FALSE(std::ranges::any_of(save.newrootServerSaveData, [](const auto& e) { return e.first == "f_money"; }));
    save.Save();
    EXPECT_FALSE(Sends(writes.back(), "f_money"));
    EXPECT_EQ(save.numMoney(), 900);
}

TEST_F(GameSaves, QuitAlwaysWritesLocallyAndUploadsOnlyAfterTheMerge) {
    GameSave& save = StartOnline(At(12, 0));
    Exp::PlayerData::Set("money", 123);  // a direct store write marks nothing dirty
    // The blob is written although nothing is marked as changed. The server is connected, yet
    // nothing goes up while isMerged is false, which keeps an unmerged local state from replacing
    // the server's copy.
    engine_->AppQuit();
    EXPECT_NE(Blob().find(R"("f_money":123)"), std::string::npos);
    EXPECT_TRUE(GameServer::inst->storageWrites.empty());

    ParseMenager::inst->isMerged = true;
    engine_->AppQuit();
    EXPECT_EQ(GameServer::inst->storageWrites.size(), 1u);
    EXPECT_EQ(save.numMoney(), 123);
}

}  // namespace
}  // namespace tartlet::testing
