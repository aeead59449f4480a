/*
 * Sends lines through Log while a LogSinks is alive, then checks what reached stderr and the log
 * files. The first test covers the level filters, the second the rotation by size. Both close the
 * sinks in an inner scope before reading the files, and set the shared log level to Info for the
 * tests that follow.
 */
#include "TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/LogSinks.h"

#include <gtest/gtest.h>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

TEST(LogSinks, TheTerminalIsQuietAndTheFileKeepsEverything) {
    TempFolder folder;
    ::testing::internal::CaptureStderr();
    {
        LogSinks sinks(folder.path(), {});
        Log::Debug("too fine for either");
        Log::Info("Preloader - flow line");
        Log::Warning("odd state");
        Log::Error("Error: code '500' with 'down'.");
    }
    std::string terminal = ::testing::internal::GetCapturedStderr();
    std::string file = AtomicFile::Read(LogSinks::FileIn(folder.path())).contents;
    // Info goes to the file alone, Warning and Error reach both, and Debug is missing even from
    // the file.
    EXPECT_EQ(terminal.find("flow line"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("odd state"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("code '500'"), std::string::npos) << terminal;
    for (const char* line : {"flow line", "odd state", "code '500'"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
    EXPECT_EQ(file.find("too fine"), std::string::npos);
    Log::SetLevel(LogLevel::Info);
}

TEST(LogSinks, TheFileRotatesAndKeepsAFewFiles) {
    TempFolder folder;
    {
        // At 32 bytes or more a line the run is at least 32,000 bytes, while three files of 4000
        // hold 12,000, so old lines must go. The 3 counts the live file too: .1 and .2 exist, .3
        // does not.
        LogSinks sinks(folder.path(), {LogLevel::Error, LogLevel::Info, 4000, 3});
        for (int i = 0; i < 1000; ++i) Log::Info("line {} of a long run of the game", i);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "tartlet.log"));
    EXPECT_TRUE(std::filesystem::exists(folder / "tartlet.1.log"));
    EXPECT_TRUE(std::filesystem::exists(folder / "tartlet.2.log"));
    EXPECT_FALSE(std::filesystem::exists(folder / "tartlet.3.log"));
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_LE(entry.file_size(), 4000u) << entry.path();
    }
    EXPECT_NE(AtomicFile::Read(folder / "tartlet.log").contents.find("line 999"), std::string::npos);
    Log::SetLevel(LogLevel::Info);
}

}  // namespace
