/*
 * Tests FilePreferences on real files: round trips, recovery from damage, the order of background
 * writes and a full disk. The usual path is Set, Flush, then WaitForWrites before the file itself
 * is looked at, because writes land in their own time. Each test then opens the same file again
 * and checks the values that come from disk. The failed write is provoked with a process-wide file
 * size limit, and its message is caught through the shared Log sink.
 */
#include "TempFolder.h"
#include "engine/Log.h"
#include "platform/AtomicFile.h"
#include "platform/FilePreferences.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    return AtomicFile::Read(file).contents;
}

// The temporary stream closes at the end of the statement, so the new bytes are there for whoever
// opens the file next.
void Overwrite(const std::filesystem::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

// Tabs, line breaks, a backslash, quotes and non-ASCII letters must all come back unchanged.
const std::string kAwkwardText = "tab\there\nline two\\ and \"quotes\" Ёлка \r end";

TEST(Preferences, ValuesOfEveryKindSurviveAReopen) {
    TempFolder folder;
    std::filesystem::path file = folder / "preferences.txt";
    {
        FilePreferences preferences(file);
        preferences.SetInt("life", 5);
        // The magnitude of INT32_MIN does not fit an int, so reading the digits first and the sign
        // after would overflow.
        preferences.SetInt("min", INT32_MIN);
        // 0.1 is not exact in binary, and the check after reopening compares without tolerance, so
        // storing may not round it.
        preferences.SetFloat("volume", 0.1f);
        preferences.SetString("GameSave.v6", kAwkwardText);
        preferences.SetString("empty", "");
        preferences.SetString("key with\ttab", "x");
        preferences.SetInt("gone", 1);
        preferences.Delete("gone");
        // Reading a key as another type gives the default.
        EXPECT_EQ(preferences.GetInt("volume", -1), -1);
        EXPECT_EQ(preferences.GetString("life", "none"), "none");
        EXPECT_FALSE(preferences.Has("gone"));
    }  // no Flush: closing stores what is unsaved
    struct stat info{};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Only the owner may read and write; the mask drops the file type bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    FilePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("life"), 5);
    EXPECT_EQ(reopened.GetInt("min"), INT32_MIN);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reopened.GetString("GameSave.v6"), kAwkwardText);
    EXPECT_TRUE(reopened.Has("empty"));
    EXPECT_EQ(reopened.GetString("key with\ttab"), "x");
    EXPECT_FALSE(reopened.Has("gone"));
    EXPECT_EQ(reopened.GetInt("absent", 42), 42);
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheLastGoodCopyIsUsed) {
    struct Damage {
        const char* name;
        std::function<std::string(std::string)> apply;
    };
    // The first damage keeps the length, so it can be told only from the content; the last leaves
    // a file that exists but holds nothing.
    const Damage damages[] = {
        {"a changed value", [](std::string text) { return text.replace(text.find("new"), 3, "NEW"); }},
        {"cut short", [](std::string text) { return text.substr(0, text.size() / 2); }},
        {"garbage", [](std::string) { return std::string("\x01\x02 not preferences"); }},
        {"empty", [](std::string) { return std::string(); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        std::filesystem::path file = folder / "preferences.txt";
        {
            FilePreferences preferences(file);
            preferences.SetString("state", "old");
            preferences.Flush();
            // Each state must land by itself: if the two flushes merged into one write, `old`
            // would never be on disk to fall back on.
            ASSERT_TRUE(preferences.WaitForWrites());
            preferences.SetString("state", "new");
            preferences.Flush();
            ASSERT_TRUE(preferences.WaitForWrites());
        }
        std::string damaged = damage.apply(ReadAll(file));
        Overwrite(file, damaged);

        FilePreferences reopened(file);
        EXPECT_EQ(reopened.GetString("state"), "old");
        EXPECT_EQ(ReadAll(folder / "preferences.txt.damaged-1"), damaged);

        // Damaged again: the earlier damaged copy is never overwritten.
        reopened.SetString("state", "newer");
        reopened.Flush();
        ASSERT_TRUE(reopened.WaitForWrites());
        Overwrite(file, "broken again");
        FilePreferences third(file);
        EXPECT_EQ(third.GetString("state"), "old");  // the backup holds the last state before "newer"
        EXPECT_EQ(ReadAll(folder / "preferences.txt.damaged-1"), damaged);
        // The second damaged file takes the next number, so both stay available.
        EXPECT_EQ(ReadAll(folder / "preferences.txt.damaged-2"), "broken again");
    }
}

TEST(Preferences, WritesLandInTheOrderOfTheFlushes) {
    TempFolder folder;
    std::filesystem::path file = folder / "preferences.txt";
    constexpr int kFlushes = 400;
    std::atomic<bool> done{false};
    std::atomic<int> tornReads{0}, backwards{0}, reads{0}, statesSeen{0};
    // Borrows the locals, so it must be joined before they go. Until the join only EXPECT is used,
    // as a failed ASSERT would return with the thread still running.
    std::thread reader([&] {
        int lastSeen = -1;
        while (!done) {
            AtomicFile::ReadResult read = AtomicFile::Read(file);
            // The reader can be ahead of the first write.
            if (!read.exists) continue;
            ++reads;
            auto values = PreferencesFormat::Read(read.contents);
            if (!values) {
                ++tornReads;
                continue;
            }
            int n = std::get<int>(values->at("n"));
            // Seeing 8 and then 5 counts once as backwards and once as another state seen.
            if (n < lastSeen) ++backwards;
            if (n != lastSeen) ++statesSeen;
            lastSeen = n;
        }
    });
    {
        FilePreferences preferences(file);
        for (int n = 0; n < kFlushes; ++n) {
            preferences.SetInt("n", n);
            // The length grows with n, up to 3990 bytes, so the states differ in size as well as
            // in value.
            preferences.SetString("text", std::string(static_cast<std::size_t>(n) * 10, 'z'));
            preferences.Flush();
            if (n % 8 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));  // let some writes land
            // True for 0, 50 and so on to 350, so eight states are held for 3 ms, while the check
            // below needs more than 3 to be seen.
            if (n % 50 == 0) {
                // On a busy machine the writer may coalesce nearly everything; some states must land
                // and stay long enough for the reader to see them.
                preferences.WaitForWrites();
                std::this_thread::sleep_for(std::chrono::milliseconds(3));
            }
        }
        EXPECT_TRUE(preferences.WaitForWrites());
    }
    done = true;
    reader.join();
    EXPECT_GT(statesSeen, 3) << "the reader saw too few writes to judge their order";
    EXPECT_EQ(tornReads, 0);
    EXPECT_EQ(backwards, 0);
    FilePreferences reopened(file);
    EXPECT_EQ(reopened.GetInt("n"), kFlushes - 1);
}

// A file size limit makes every write past it fail as a full disk would.
class FileSizeLimit {
public:
    // Only the soft limit drops; the hard one stays, so the destructor may raise the soft one
    // again.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process; when it is ignored, the write returns an error
        // instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the old handler returns, so no write can hit the limit with that
    // handler back in place.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST(Preferences, AFailedWriteIsLoggedAndLosesNothingAlreadySaved) {
    TempFolder folder;
    std::filesystem::path file = folder / "preferences.txt";
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level >= LogLevel::Error) errors.emplace_back(text);
    });
    {
        FilePreferences preferences(file);
        preferences.SetString("saved", "yes");
        preferences.Flush();
        ASSERT_TRUE(preferences.WaitForWrites());
        std::string before = ReadAll(file);

        // 256 KiB against a limit of 64 KiB, so this write cannot fit.
        const std::string big(256 * 1024, 'b');
        {
            FileSizeLimit full(64 * 1024);
            preferences.SetString("big", big);
            preferences.Flush();
            EXPECT_FALSE(preferences.WaitForWrites());
        }
        EXPECT_EQ(ReadAll(file), before);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find("could not store"), std::string::npos) << errors.front();
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.txt.tmp"));

        // Closing tries the lost write again; with room on the disk it lands.
    }
    // The sink is taken away only after the preferences are closed, since the closing write may
    // still log, and before `errors`, which it refers to, is gone.
    Log::SetSink({});
    FilePreferences reopened(file);
    EXPECT_EQ(reopened.GetString("saved"), "yes");
    EXPECT_EQ(reopened.GetString("big").size(), 256u * 1024);
}

}  // namespace
