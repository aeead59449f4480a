/*
 * Runs ZipContentBundles from download to file read against a loopback HTTP server. Test archives
 * are zipped in a scratch folder, published in a map, fetched through CurlWebClient and then read
 * back by file name. The map is shared by the test body and the server's handler, so both take the
 * mutex. A fetch moves forward while the web client and the bundles are polled, which the
 * fixture's own Fetch does until the answer comes. The server's request count tells a download
 * from a cache hit.
 */
#include "LoopbackServer.h"
#include "PollUntil.h"
#include "TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/BundleArchive.h"
#include "platform/CurlWebClient.h"
#include "platform/Sha256.h"
#include "platform/ZipContentBundles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <map>
#include <mutex>

using namespace tartlet;
using namespace tartlet::testing;

namespace {

// One member of a test archive. With `symlink` set, `bytes` holds the link's target instead of
// file content.
struct ZipEntry {
    std::string name;
    std::string bytes;
    bool symlink = false;
};

// Builds a zip in memory through a scratch file.
std::string MakeZip(const TempFolder& folder, const std::vector<ZipEntry>& entries) {
    std::filesystem::path file = folder / "scratch.zip";
    int code = 0;
    // Every call reuses the same scratch file, so it is truncated first; otherwise entries of the
    // previous archive would still be in it.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    for (const ZipEntry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it when the archive
        // is closed, so `entries` must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (entry.symlink) {
            // For Unix entries the file mode sits in the upper 16 bits of the attributes, hence
            // the shift. The link type in that mode is what marks the entry as a symbolic link.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (S_IFLNK | 0777u) << 16);
        }
    }
    // Closing is what writes the archive to disk, so the file can be read back only after this.
    zip_close(archive);
    return AtomicFile::Read(file).contents;
}

// A bundle of `files` with its manifest.
std::string MakeBundle(const TempFolder& folder, const std::map<std::string, std::string>& files) {
    // The manifest goes in first, then the files in the map's sorted order: for kIcons that is
    // manifest.txt, data.bin, icons/heart.txt.
    std::vector<ZipEntry> entries{{"manifest.txt", BundleArchive::MakeManifest(files)}};
    for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
    return MakeZip(folder, entries);
}

// data.bin begins with a zero byte, so its length 3 is given explicitly; built from a plain C
// string it would come out empty. It shows that contents pass through as binary.
const std::map<std::string, std::string> kIcons{{"icons/heart.txt", "a heart"}, {"data.bin", std::string("\0\1\2", 3)}};

class ContentBundlesTest : public ::testing::Test {
protected:
    // Publishes bytes under the path that MakeBundles sets as base address. A second call with the
    // same name replaces the first, which is how a test puts out a new version.
    void Serve(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex);
        served["/tolv/abs1/Linux/" + name] = std::move(bytes);
    }

    // Answers from the map by exact request target. Whatever was not served, or has been cleared,
    // gets a 404.
    LoopbackServer::Reply Route(const LoopbackServer::Request& request) {
        std::lock_guard lock(mutex);
        auto found = served.find(request.target);
        if (found == served.end()) return {404, "none"};
        return {200, found->second, "application/zip"};
    }

    // Each call makes a new object over the same cache folder, so a second call in one test plays
    // the part of a restart.
    std::unique_ptr<ZipContentBundles> MakeBundles() {
        auto bundles = std::make_unique<ZipContentBundles>(web, cache.path() / "bundles");
        bundles->SetBaseAddress(server.Url("/tolv/abs1/Linux/"));
        return bundles;
    }

    // Fetches and polls for the one answer, which never comes inside Fetch.
    BundleResult Fetch(ZipContentBundles& bundles, const std::string& name, const BundleKey& key) {
        // Counted rather than flagged, so that an answer given too early and an answer given twice
        // both show up.
        int answers = 0;
        BundleResult result;
        bundles.Fetch(name, key, [&](const BundleResult& answer) {
            ++answers;
            result = answer;
        });
        EXPECT_EQ(answers, 0) << "answered inside Fetch";
        EXPECT_TRUE(PollUntil(
            [&] {
                web.Poll();
                bundles.Poll();
            },
            [&] { return answers > 0; }));
        // One more poll after the answer gives a repeated callback the chance to appear before the
        // count is checked.
        bundles.Poll();
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(result.name, name);
        return result;
    }

    // The key is the first 32 hex digits of the SHA-256, that is 128 of its 256 bits.
    static BundleKey HashKey(const std::string& bytes) { return BundleKey::ByHash(Sha256::Hex(bytes).substr(0, 32)); }

    TempFolder scratch, cache;
    std::mutex mutex;
    std::map<std::string, std::string> served;
    // Declared after the mutex and the map because its handler uses both: members are built in
    // this order and destroyed in reverse, so the two outlive the server.
    LoopbackServer server{[this](const LoopbackServer::Request& request) { return Route(request); }};
    CurlWebClient web{CurlWebClient::Config{}};
};

TEST_F(ContentBundlesTest, ABundleIsDownloadedOnceAndThenServedFromTheCache) {
    std::string bundle = MakeBundle(scratch, kIcons);
    Serve("sprite_collection", bundle);
    BundleKey key = HashKey(bundle);
    {
        auto bundles = MakeBundles();
        BundleResult result = Fetch(*bundles, "sprite_collection", key);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_FALSE(result.fromCache);
        // Names come back sorted and without the manifest, which LoadFile does not hand out
        // either.
        EXPECT_EQ(bundles->FileNames("sprite_collection"), (std::vector<std::string>{"data.bin", "icons/heart.txt"}));
        EXPECT_EQ(bundles->LoadFile("sprite_collection", "icons/heart.txt"), "a heart");
        EXPECT_EQ(bundles->LoadFile("sprite_collection", "data.bin"), kIcons.at("data.bin"));
        EXPECT_EQ(bundles->LoadFile("sprite_collection", "manifest.txt"), std::nullopt);
        EXPECT_EQ(bundles->LoadFile("sprite_collection", "nothing"), std::nullopt);
        // Unloading ends access to the files but leaves the cached copy, which the second half of
        // the test relies on.
        bundles->Unload("sprite_collection");
        EXPECT_FALSE(bundles->IsLoaded("sprite_collection"));
        EXPECT_EQ(bundles->LoadFile("sprite_collection", "icons/heart.txt"), std::nullopt);
    }
    // The next start, offline: the cache serves the same hash.
    {
        std::lock_guard lock(mutex);
        // With nothing served, a download could only end in a 404, so a successful fetch below
        // must come from the cache.
        served.clear();
    }
    auto restarted = MakeBundles();
    BundleResult cached = Fetch(*restarted, "sprite_collection", key);
    ASSERT_TRUE(cached.ok()) << cached.error;
    EXPECT_TRUE(cached.fromCache);
    EXPECT_EQ(restarted->LoadFile("sprite_collection", "icons/heart.txt"), "a heart");
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(ContentBundlesTest, ANewVersionNumberDownloadsAgainAndReplacesTheOldCopy) {
    auto bundles = MakeBundles();
    Serve("Linux", MakeBundle(scratch, {{"manifest.json", "version one"}}));
    ASSERT_TRUE(Fetch(*bundles, "Linux", BundleKey::ByVersion(1)).ok());
    bundles->Unload("Linux");

    // The server now has new bytes, but the key still says version 1, so the cached copy answers
    // and the new content is not noticed.
    Serve("Linux", MakeBundle(scratch, {{"manifest.json", "version two"}}));
    BundleResult same = Fetch(*bundles, "Linux", BundleKey::ByVersion(1));
    EXPECT_TRUE(same.fromCache);
    EXPECT_EQ(bundles->LoadFile("Linux", "manifest.json"), "version one");

    // Version one is still loaded here. The newer key downloads, replaces the loaded content and
    // removes the cached file of version 1, for two requests in total.
    BundleResult newer = Fetch(*bundles, "Linux", BundleKey::ByVersion(2));
    ASSERT_TRUE(newer.ok()) << newer.error;
    EXPECT_FALSE(newer.fromCache);
    EXPECT_EQ(bundles->LoadFile("Linux", "manifest.json"), "version two");
    EXPECT_FALSE(std::filesystem::exists(bundles->CachedFile("Linux", BundleKey::ByVersion(1))));
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(ContentBundlesTest, ADownloadThatDoesNotMatchItsHashIsRefused) {
    auto bundles = MakeBundles();
    Serve("items", MakeBundle(scratch, kIcons));
    // The bundle itself is intact; just the key is taken from different bytes, so the hash check
    // alone can refuse it. The refused download must not stay in the cache.
    BundleKey otherKey = HashKey("other bytes");
    BundleResult result = Fetch(*bundles, "items", otherKey);
    EXPECT_NE(result.error.find("does not match its hash"), std::string::npos) << result.error;
    EXPECT_FALSE(bundles->IsLoaded("items"));
    EXPECT_FALSE(std::filesystem::exists(bundles->CachedFile("items", otherKey)));
}

TEST_F(ContentBundlesTest, ADamagedCachedCopyIsFetchedAgain) {
    std::string bundle = MakeBundle(scratch, kIcons);
    Serve("items", bundle);
    BundleKey key = HashKey(bundle);
    auto bundles = MakeBundles();
    ASSERT_TRUE(Fetch(*bundles, "items", key).ok());
    bundles->Unload("items");
    // Overwrites the cached file in place. Its bytes no longer match the key's hash, so the next
    // fetch goes to the server for a second request.
    std::ofstream(bundles->CachedFile("items", key), std::ios::binary | std::ios::trunc) << "rotten";

    BundleResult again = Fetch(*bundles, "items", key);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_FALSE(again.fromCache);
    EXPECT_EQ(bundles->LoadFile("items", "icons/heart.txt"), "a heart");
    EXPECT_EQ(server.requestCount(), 2);
}

TEST_F(ContentBundlesTest, UnsafeOrInconsistentBundlesAreRefusedWhole) {
    // Lists a.txt alone, with the five bytes of "hello". The cases reuse this manifest, and each
    // one breaks a single rule around it; the last leaves it out.
    std::string manifestForHello = BundleArchive::MakeManifest({{"a.txt", "hello"}});
    struct Case {
        const char* what;
        std::vector<ZipEntry> entries;
        const char* errorPart;
    };
    const std::vector<Case> cases = {
        {"parent folder", {{"manifest.txt", manifestForHello}, {"a.txt", "hello"}, {"../evil", "x"}}, "leave"},
        {"absolute", {{"manifest.txt", manifestForHello}, {"a.txt", "hello"}, {"/etc/evil", "x"}}, "leave"},
        {"inner parent", {{"manifest.txt", manifestForHello}, {"a.txt", "hello"}, {"a/../../evil", "x"}}, "leave"},
        {"backslash", {{"manifest.txt", manifestForHello}, {"a.txt", "hello"}, {"..\\evil", "x"}}, "leave"},
        {"symbolic link", {{"manifest.txt", manifestForHello}, {"a.txt", "/etc/passwd", true}}, "symbolic link"},
        {"unlisted file",
         {{"manifest.txt", manifestForHello}, {"a.txt", "hello"}, {"b.txt", "x"}},
         "not in the manifest"},
        {"listed but missing", {{"manifest.txt", manifestForHello}}, "does not match"},
        {"size differs", {{"manifest.txt", manifestForHello}, {"a.txt", "hello!"}}, "does not match"},
        {"no manifest", {{"a.txt", "hello"}}, "no manifest"},
    };
    auto bundles = MakeBundles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one name and one version. This works because a refused bundle is neither
        // loaded nor cached, so every case has to download its own archive.
        Serve("bad", MakeZip(scratch, c.entries));
        BundleResult result = Fetch(*bundles, "bad", BundleKey::ByVersion(1));
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
        EXPECT_FALSE(bundles->IsLoaded("bad"));
        EXPECT_FALSE(std::filesystem::exists(bundles->CachedFile("bad", BundleKey::ByVersion(1))));
    }
    Serve("bad", "not a zip at all");
    EXPECT_NE(Fetch(*bundles, "bad", BundleKey::ByVersion(1)).error.find("not a valid bundle"), std::string::npos);
}

TEST_F(ContentBundlesTest, AFileThatDiffersFromItsManifestIsNotHandedOut) {
    auto bundles = MakeBundles();
    Serve("items",
          MakeZip(scratch, {{"manifest.txt", BundleArchive::MakeManifest({{"a.txt", "hello"}})}, {"a.txt", "jello"}}));
    // "jello" has the same length as the listed "hello", so the fetch accepts the bundle, while
    // "hello!" with six bytes was refused at once. The changed content is found when the file is
    // loaded.
    ASSERT_TRUE(Fetch(*bundles, "items", BundleKey::ByVersion(3)).ok());
    EXPECT_EQ(bundles->LoadFile("items", "a.txt"), std::nullopt);
}

TEST_F(ContentBundlesTest, BadNamesAndKeysAnswerWithAnErrorWithoutTheNetwork) {
    auto bundles = MakeBundles();
    for (const char* name : {"../escape", "a/b", ".hidden", "", "with space"}) {
        SCOPED_TRACE(name);
        // The fixture's Fetch also checks here that an error found before any request still
        // arrives through Poll and not inside the call.
        EXPECT_FALSE(Fetch(*bundles, name, BundleKey::ByVersion(1)).ok());
    }
    // An empty hash, one that is too short, and one of 34 characters with letters outside the hex
    // digits.
    for (const char* hash : {"", "abc", "zz0123456789abcdef0123456789abcdef"}) {
        SCOPED_TRACE(hash);
        EXPECT_FALSE(Fetch(*bundles, "items", BundleKey::ByHash(hash)).ok());
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST(BundleArchive, SafeNames) {
    // A trailing slash, as folder entries have, is accepted, and so are dots inside a longer part
    // such as "c..d".
    for (const char* name : {"a.txt", "icons/heart.png", "icons/", "a.b/c..d"})
        EXPECT_TRUE(BundleArchive::IsSafeName(name)) << name;
    // Refused are empty, "." and ".." parts, a leading slash, backslashes, a drive prefix and
    // control characters, wherever in the name they stand.
    for (const char* name : {"", "/a", "..", "../a", "a/..", "a//b", "./a", "a\\b", "C:a", "a\nb", "a/./b"}) {
        EXPECT_FALSE(BundleArchive::IsSafeName(name)) << name;
    }
}

}  // namespace
