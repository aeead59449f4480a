/*
 * Checks which addresses XdgLinks accepts and what reaches the program it starts. MakeOpener
 * writes a shell script that records its arguments, and the test reads that record back from the
 * temporary folder. The opener runs on its own, so PollUntil waits for the record to appear.
 */
#include "PollUntil.h"
#include "TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/XdgLinks.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

// A stand-in browser that writes its arguments to a file, one a line.
std::string MakeOpener(const TempFolder& folder) {
    std::filesystem::path script = folder / "opener";
    // The count comes first, then each argument; the final mv renames a finished file, so whoever
    // sees `opened` finds it whole.
    std::ofstream(script) << "#!/bin/sh\ncd \"$(dirname \"$0\")\"\nprintf '%s\\n' \"$#\" \"$@\" > opened.tmp\n"
                          << "mv opened.tmp opened\n";
    ::chmod(script.c_str(), 0700);
    return script.string();
}

TEST(Links, OnlyWebAddressesAreOpenedAndTheyReachTheOpenerVerbatim) {
    TempFolder folder;
    XdgLinks links(MakeOpener(folder));
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "mailto:a@b.c", "", "http://",
          "https:///path", "https://exa mple.com", "https://a.com/\nb", "-https://example.com"}) {
        EXPECT_FALSE(links.Open(refused)) << refused;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "opened"));

    // The upper-case scheme must pass, and the other characters would be expanded or split if the
    // address went through a shell.
    const std::string tricky = "HTTPS://store.example.com/app?id=1&x=$(touch${IFS}pwned);touch`pwned`|'\"";
    auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(links.Open(tricky));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
    ASSERT_TRUE(PollUntil([] {}, [&] { return std::filesystem::exists(folder / "opened"); }));
    // The leading 1 shows that the address arrived as a single argument.
    EXPECT_EQ(AtomicFile::Read(folder / "opened").contents, "1\n" + tricky + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
}

TEST(Links, AMissingOpenerIsReportedNotFatal) {
    XdgLinks links("/nonexistent/tartlet-opener");
    EXPECT_FALSE(links.Open("https://example.com/"));
}

}  // namespace
