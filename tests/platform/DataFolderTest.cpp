/*
 * Checks that a data folder is held by one DataFolder object at a time, that its device id
 * persists in a file, and that the default path follows the environment. Ownership lasts as long
 * as the object that Open returns, so the tests drop one object before they open the same folder
 * again.
 */
#include "TempFolder.h"
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

TEST(DataFolder, ASecondGameOnTheSameFolderIsRefused) {
    TempFolder temp;
    // Neither players nor ann exists yet; Open has to create both, and the folder must be open to
    // its owner alone.
    std::filesystem::path folder = temp / "players/ann";
    std::string error;
    auto first = DataFolder::Open(folder, error);
    ASSERT_TRUE(first) << error;
    struct stat info{};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    EXPECT_FALSE(DataFolder::Open(folder, error));
    EXPECT_EQ(error, "Another Tartlet is already running with data folder " + folder.string());

    std::string otherError;
    EXPECT_TRUE(DataFolder::Open(temp / "players/bob", otherError)) << otherError;
    // Destroying the holder frees the folder, so the same path opens again.
    first.reset();
    EXPECT_TRUE(DataFolder::Open(folder, error)) << error;
}

TEST(DataFolder, TheDeviceIdIsMadeOnceAndKept) {
    TempFolder temp;
    std::string error;
    std::string id;
    {
        auto folder = DataFolder::Open(temp.path(), error);
        ASSERT_TRUE(folder) << error;
        id = folder->deviceId();
    }
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    // The temporary DataFolder dies at the end of the statement, which frees the folder for the
    // next Open.
    EXPECT_EQ(DataFolder::Open(temp.path(), error)->deviceId(), id);

    TempFolder other;
    EXPECT_NE(DataFolder::Open(other.path(), error)->deviceId(), id);

    // A malformed id is not reused: the file is moved aside under a numbered name and a fresh id
    // is made.
    std::ofstream(temp / "device-id") << "not an id";
    auto repaired = DataFolder::Open(temp.path(), error);
    ASSERT_TRUE(repaired) << error;
    EXPECT_EQ(repaired->deviceId().size(), 32u);
    EXPECT_NE(repaired->deviceId(), id);
    EXPECT_TRUE(std::filesystem::exists(temp / "device-id.damaged-1"));
}

TEST(DataFolder, TheDefaultFollowsXdgDataHome) {
    // The variables belong to the whole process, so they are saved here and put back at the end
    // for later tests.
    std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_DATA_HOME", "/data/ann", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/ann/tartlet");
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    // The XDG rules demand an absolute path; a relative one counts as unset and the path under
    // HOME is used.
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/ann/.local/share/tartlet");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/ann/.local/share/tartlet");
    if (!savedData.empty()) ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
