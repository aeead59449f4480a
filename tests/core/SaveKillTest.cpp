// Kills a game that keeps changing its player's state and saving it, at random moments while it
// writes, and checks after every kill that the save on disk is whole: one state whose parts agree,
// never older than what the kill before found. Each round's game starts on what the last one left,
// so a save that did not read back would show as a step back to the new-player coins.
#include "CoreFixture.h"

#include "../platform/StandIns.h"

#include "core/save/GameSave.h"
#include "platform/AtomicFile.h"
#include "platform/FilePreferences.h"

#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace tartlet::testing {
namespace {

constexpr int kRounds = 200;
constexpr int kPaddingCycle = 3000;  // the blob's size changes with every save, so a torn write shows
constexpr int kMaxKillDelayUs = 12000;
constexpr const char* kScene = "SaveKill";
constexpr auto kChildLifetime = std::chrono::seconds(60);  // a child the test forgot ends itself

class SaveKill : public CoreTest {
protected:
    std::filesystem::path File() const { return root_ / "data" / "preferences.txt"; }

    /// The game of one round: loads the save, signals on `ready` once its first write is on disk,
    /// then adds a coin and saves every frame until it is killed.
    [[noreturn]] void PlayAndSave(int ready) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const auto giveUp = std::chrono::steady_clock::now() + kChildLifetime;
        FilePreferences preferences(File());
        FixedDevice device;
        engine_ = std::make_unique<Engine>(*assets_);
        engine_->SetService<Preferences>(&preferences);
        engine_->SetService<Device>(&device);
        engine_->LoadScene(kScene);
        Frames(1);
        bool told = false;
        while (std::chrono::steady_clock::now() < giveUp) {
            GameSave& save = *GameSave::inst;
            const int money = save.numMoney() + 1;
            save.SetDataStr("copy", std::to_string(money));
            save.SetDataStr("padding", std::string(static_cast<std::size_t>(money % kPaddingCycle), 'p'));
            save.numMoney(money);  // marks the save dirty: it writes late in this frame
            Frames(1);
            if (!told) {
                preferences.WaitForWrites();
                told = ::write(ready, "!", 1) == 1;
            }
        }
        ::_exit(1);
    }

    /// The coins of the save on disk, after checking it whole; -1 when it is not.
    int CheckedCoins(const std::filesystem::path& file) {
        const AtomicFile::ReadResult read = AtomicFile::Read(file);
        EXPECT_TRUE(read.exists && read.error.empty()) << file << ": " << read.error;
        const auto values = PreferencesFormat::Read(read.contents);
        EXPECT_TRUE(values) << "torn preferences: " << read.contents.size() << " bytes";
        if (!values || !values->contains(std::string(GameSave::kVersion))) return -1;
        const auto* text = std::get_if<std::string>(&values->at(std::string(GameSave::kVersion)));
        if (!text) return -1;
        const nlohmann::json blob = nlohmann::json::parse(*text, nullptr, false);
        EXPECT_TRUE(blob.is_object()) << "the blob does not parse: " << text->size() << " bytes";
        if (!blob.is_object() || !blob.contains("f_money") || !blob.contains("s_copy")) return -1;
        const int money = blob["f_money"].get<int>();
        EXPECT_EQ(blob["s_copy"].get<std::string>(), std::to_string(money));
        EXPECT_EQ(blob.value("s_padding", std::string()).size(), static_cast<std::size_t>(money % kPaddingCycle));
        return money;
    }
};

TEST_F(SaveKill, AGameKilledWhileItSavesLeavesAWholeSaveThatTheNextStartReads) {
    std::filesystem::create_directories(File().parent_path());
    Write(std::string("scenes/") + kScene + ".yaml",
          "objects:\n  - name: App\n    children:\n      - use: core/GameStatistic\n"
          "      - use: core/GameData\n      - use: core/GameSave\n");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterUs(0, kMaxKillDelayUs);

    int lastSeen = -1;
    int midWrite = 0;  // kills that left a half-written temporary file: the moments that matter
    for (int round = 0; round < kRounds; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            PlayAndSave(pipe[1]);
        }
        ::close(pipe[1]);
        char signal = 0;
        const bool ready = ::read(pipe[0], &signal, 1) == 1;
        ::close(pipe[0]);
        ::usleep(static_cast<useconds_t>(killAfterUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(ready) << "round " << round << ": the game ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        midWrite += std::filesystem::exists(File().string() + ".tmp");
        const int money = CheckedCoins(File());
        ASSERT_GT(money, 0) << "round " << round << ": the save is damaged";
        ASSERT_GT(money, lastSeen) << "round " << round << " lost what the round before had saved";
        lastSeen = money;
        if (std::filesystem::exists(File().string() + ".bak")) CheckedCoins(File().string() + ".bak");
    }
    RecordProperty("kills_while_writing", midWrite);
    // Nothing was ever found damaged and set aside on opening.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".damaged-1"));
}

}  // namespace
}  // namespace tartlet::testing
