/*
 * Drives JsonLinesFile against a real temporary folder and reads the files back line by line. One
 * test fills it past its limits and checks the rotation, one gives it paths that cannot be
 * written, and one breaks and repairs the folder between appends. Failures are judged by what
 * Append returns and, in the first two tests, by failureCount.
 */
#include "TempFolder.h"
#include "platform/analytics/JsonLinesFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace tartlet;
using namespace tartlet::testing;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(JsonLinesFile, RotatesSoThatTheFilesStayBoundedAndInOrder) {
    TempFolder folder;
    const fs::path file = folder / "analytics" / "test.jsonl";  // the folder is made on the way
    // A two-digit line is 37 bytes and a newline, so five make 190 bytes and a sixth would pass
    // 200; 100 lines overflow the three files many times.
    JsonLinesFile lines(file, {.maxFileBytes = 200, .keptFiles = 2, .maxLineBytes = 100});
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(lines.Append("{\"n\":" + std::to_string(i) + ",\"pad\":\"xxxxxxxxxxxxxxxxxxxx\"}"));
    }
    EXPECT_FALSE(fs::exists(JsonLinesFile::Rotated(file, 3)));
    std::vector<std::string> all;
    for (const fs::path& part : {JsonLinesFile::Rotated(file, 2), JsonLinesFile::Rotated(file, 1), file}) {
        ASSERT_TRUE(fs::exists(part)) << part;
        EXPECT_LE(fs::file_size(part), 200u) << part;
        for (auto& line : Lines(part)) all.push_back(line);
    }
    // The newest lines are kept whole and in order, ending with the last one written.
    ASSERT_FALSE(all.empty());
    // The oldest lines are gone, so the count gives the first survivor: with 15 lines left it is
    // 100 - 15 = 85.
    const int first = 100 - static_cast<int>(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i],
                  "{\"n\":" + std::to_string(first + static_cast<int>(i)) + ",\"pad\":\"xxxxxxxxxxxxxxxxxxxx\"}");
    }
    EXPECT_EQ(lines.failureCount(), 0u);

    EXPECT_FALSE(lines.Append(std::string(100, 'x'))) << "a line over the limit is dropped";
    EXPECT_EQ(lines.failureCount(), 1u);
}

TEST(JsonLinesFile, AFailingDiskReturnsFalseAndNeverThrows) {
    TempFolder folder;
    std::ofstream(folder / "plain") << "a file where a folder should be";
    // The first path needs a folder below a plain file, which cannot be made; /dev/full opens but
    // fails every write for lack of space.
    const fs::path broken[] = {folder / "plain" / "analytics" / "x.jsonl", "/dev/full"};
    for (const fs::path& file : broken) {
        SCOPED_TRACE(file.string());
        JsonLinesFile lines(file, {.maxFileBytes = 64, .keptFiles = 1});
        bool written = true;
        EXPECT_NO_THROW(written = lines.Append("{}"));
        EXPECT_FALSE(written);
        EXPECT_NO_THROW(lines.Append("{}"));
        EXPECT_EQ(lines.failureCount(), 2u);
    }
}

TEST(JsonLinesFile, GoesOnAfterTheFolderComesBack) {
    TempFolder folder;
    const fs::path file = folder / "gone" / "x.jsonl";
    JsonLinesFile lines(file, {});
    ASSERT_TRUE(lines.Append("{\"n\":1}"));
    fs::remove_all(folder / "gone");
    // A plain file under the folder's name keeps Append from simply making the folder again.
    std::ofstream(folder / "gone") << "in the way";
    EXPECT_FALSE(lines.Append("{\"n\":2}"));
    fs::remove(folder / "gone");
    EXPECT_TRUE(lines.Append("{\"n\":3}"));
    EXPECT_EQ(Lines(file), std::vector<std::string>{"{\"n\":3}"});
}

}  // namespace
