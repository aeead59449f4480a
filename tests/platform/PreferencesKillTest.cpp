// Kills a process that keeps flushing preferences, at random moments, and checks that what is on
// disk is always one whole state, never older than what the previous round found.

#include "TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/FilePreferences.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

constexpr int kRounds = 40;
constexpr int kPaddingCycle = 3000;

[[noreturn]] void FlushForever(const std::filesystem::path& file) {
    FilePreferences preferences(file);
    int n = preferences.GetInt("n");
    for (;;) {
        ++n;
        // Three keys that must always agree, and a size that changes, so a torn write would show.
        preferences.SetInt("n", n);
        preferences.SetString("copy", std::to_string(n));
        preferences.SetString("padding", std::string(static_cast<std::size_t>(n % kPaddingCycle), 'p'));
        preferences.Flush();
        if (n % 4 == 0) preferences.WaitForWrites();
    }
}

// The state in `file`, checked whole; -1 when there is no file yet.
int CheckedState(const std::filesystem::path& file) {
    AtomicFile::ReadResult read = AtomicFile::Read(file);
    if (!read.exists) return -1;
    auto values = PreferencesFormat::Read(read.contents);
    EXPECT_TRUE(values) << "torn file: " << read.contents.size() << " bytes";
    if (!values) return -2;
    int n = std::get<int>(values->at("n"));
    EXPECT_EQ(std::get<std::string>(values->at("copy")), std::to_string(n));
    EXPECT_EQ(std::get<std::string>(values->at("padding")).size(), static_cast<std::size_t>(n % kPaddingCycle));
    return n;
}

TEST(PreferencesKill, AKilledWriterLeavesTheOldOrTheNewState) {
    TempFolder folder;
    std::filesystem::path file = folder / "preferences.txt";
    std::random_device seed;
    unsigned seedValue = seed();
    SCOPED_TRACE(::testing::Message() << "seed " << seedValue);
    std::mt19937 random(seedValue);
    std::uniform_int_distribution<int> killAfterUs(500, 25000);

    int lastSeen = -1;
    for (int round = 0; round < kRounds; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) FlushForever(file);
        ::usleep(static_cast<useconds_t>(killAfterUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        int n = CheckedState(file);
        ASSERT_NE(n, -2);
        EXPECT_GE(n, lastSeen) << "round " << round << " went back in time";
        lastSeen = std::max(lastSeen, n);
        if (std::filesystem::exists(folder / "preferences.txt.bak")) CheckedState(folder / "preferences.txt.bak");
    }
    EXPECT_GT(lastSeen, 0) << "the writer never got a state to disk";
    // Opening after all the kills finds nothing to set aside.
    FilePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("n"), lastSeen);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.txt.damaged-1"));
}

}  // namespace
