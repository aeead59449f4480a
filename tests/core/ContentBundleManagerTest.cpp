// The bundle manager over a platform stand-in that answers fetches when the test says so: the
// manifest and its hashes, counted references, a retried download, refused names from the
// manifest, and a request without a manifest.
#include "CoreFixture.h"

#include "core/bundles/ContentBundleLoadAssetOperation.h"
#include "core/bundles/ContentBundleManager.h"
#include "platform/ContentBundles.h"
#include "platform/FilePreferences.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tartlet::testing {
namespace {

/// Bundles that load when the test answers their fetch; files come from `contents`.
class HeldBundles : public ContentBundles {
public:
    // One open fetch with the key it was asked under, which the tests inspect before answering.
    struct Asked {
        std::string name;
        BundleKey key;
        BundleCallback done;
    };

    void SetBaseAddress(std::string url) override { base = std::move(url); }
    // Repeated fetches of one name are all kept, so a download that the manager started twice
    // would show up in FetchesOf.
    BundleRequestId Fetch(std::string_view name, const BundleKey& key, BundleCallback done) override {
        asked.push_back({std::string(name), key, std::move(done)});
        return asked.size();
    }
    bool Cancel(BundleRequestId) override { return false; }
    bool IsLoaded(std::string_view name) const override { return loaded.contains(std::string(name)); }
    std::vector<std::string> FileNames(std::string_view) const override { return {}; }
    std::optional<std::string> LoadFile(std::string_view bundle, std::string_view file) override {
        auto found = contents.find(std::string(bundle) + "/" + std::string(file));
        if (found == contents.end()) return std::nullopt;
        return found->second;
    }
    void Unload(std::string_view name) override { loaded.erase(std::string(name)); }
    void Poll() override {}

    /// Answers the oldest open fetch of `name`: loaded, or failed with `error`.
    void Answer(const std::string& name, const std::string& error = {}) {
        for (auto it = asked.begin(); it != asked.end(); ++it) {
            if (it->name != name) continue;
            // The request is taken out of the list before its callback runs: the callback may
            // fetch again, and growing the vector would invalidate the iterator. One call answers
            // one fetch, so two open fetches of a name need two calls.
            Asked request = std::move(*it);
            asked.erase(it);
            if (error.empty()) loaded.insert(name);
            request.done(BundleResult{name, error, false});
            return;
        }
        // ADD_FAILURE marks the test as failed but lets it run on.
        ADD_FAILURE() << "no open fetch of " << name;
    }
    // Only open fetches count. Answer removes them, so 0 means either never asked for or already
    // answered.
    int FetchesOf(const std::string& name) const {
        int count = 0;
        for (const Asked& request : asked) count += request.name == name;
        return count;
    }

    std::string base;
    std::vector<Asked> asked;
    std::set<std::string> loaded;
    std::map<std::string, std::string> contents;
};

const std::string kHash(64, 'a');

class BundleManager : public CoreTest {
protected:
    // The preferences file lies in the test's own root_ folder, which the base class has set up by
    // now, so the stored hashes stay with the test.
    BundleManager() : prefs_(root_ / "prefs.txt") {
        engine_->SetService<ContentBundles>(&bundles_);
        engine_->SetService<Preferences>(&prefs_);
        LoadScene("Bundles", "objects:\n  - {name: Manager, ContentBundleManager: {}}\n");
        // icons needs shared, and sneaky names a dependency that climbs out of the bundle folder.
        // Only icons and shared carry a hash, the same one for both.
        bundles_.contents["Linux/manifest.yaml"] = "bundles:\n  - {name: icons, hash: " + kHash +
                                                   ", dependencies: [shared]}\n  - {name: shared, hash: " + kHash +
                                                   "}\n  - {name: sneaky, dependencies: [\"../../prefs\"]}\n";
        bundles_.contents["icons/Icon.yaml"] = "name: Icon\n";
    }

    // Tests call this themselves, because one of them needs the state before any manifest. The
    // ASSERT macros require a void function, and a failed one leaves only this helper: the calling
    // test continues, marked as failed.
    void LoadManifest() {
        ContentBundleManager::Operation manifest = ContentBundleManager::Initialize();
        bundles_.Answer("Linux");
        Frames(1);
        ASSERT_TRUE(manifest->IsDone());
        ASSERT_TRUE(ContentBundleManager::HasManifest());
    }

    HeldBundles bundles_;
    FilePreferences prefs_;
};

TEST_F(BundleManager, ARequestWithoutAManifestFinishesWithNoAsset) {
    ContentBundleManager::Operation request = ContentBundleManager::LoadAssetAsync("icons", "Icon", "template");
    // The operation is done at once, without a frame, so a caller that waits for IsDone does not
    // hang.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->asset(), nullptr);
    EXPECT_EQ(bundles_.FetchesOf("icons"), 0);
}

TEST_F(BundleManager, TheManifestKeysBundlesByHashAndLoadsDependenciesFirst) {
    LoadManifest();
    ContentBundleManager::Operation request = ContentBundleManager::LoadAssetAsync("icons", "Icon", "template");
    ASSERT_EQ(bundles_.FetchesOf("icons"), 1);
    // The manifest's fetch was erased when answered, so index 0 belongs to this request. Both
    // icons and shared have a hash, so the check holds whichever was asked for first.
    EXPECT_TRUE(bundles_.asked[0].key.byHash());
    EXPECT_EQ(prefs_.GetString("BUNDLE_HASHicons"), kHash);
    // The bundle that holds the asset arrives first on purpose: having it is not enough while
    // shared is still open.
    bundles_.Answer("icons");
    Frames(1);
    EXPECT_FALSE(request->IsDone()) << "waits for its dependency";
    bundles_.Answer("shared");
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    ASSERT_NE(request->asset(), nullptr);
}

TEST_F(BundleManager, ASecondRequesterOfARunningDownloadHoldsAReference) {
    LoadManifest();
    auto first = ContentBundleManager::LoadAssetAsync("icons", "Icon", "template");
    // Asked while the first download is still open. References are counted per request and not per
    // download, so one fetch ends with two references.
    auto second = ContentBundleManager::LoadAssetAsync("icons", "Icon", "template");
    EXPECT_EQ(bundles_.FetchesOf("icons"), 1);
    bundles_.Answer("icons");
    bundles_.Answer("shared");
    Frames(1);
    EXPECT_EQ(ContentBundleManager::References("icons"), 2);
    ContentBundleManager::UnloadBundle("icons");
    EXPECT_TRUE(ContentBundleManager::IsLoaded("icons")) << "the second requester still uses it";
    EXPECT_TRUE(bundles_.IsLoaded("icons"));
    // The first unload took the count from 2 to 1 and kept the bundle. This one reaches 0 and
    // drops icons together with shared, which nothing else was using.
    ContentBundleManager::UnloadBundle("icons");
    EXPECT_FALSE(ContentBundleManager::IsLoaded("icons"));
    EXPECT_FALSE(bundles_.IsLoaded("shared"));
}

TEST_F(BundleManager, AFailedDownloadDoesNotFailTheNextOne) {
    LoadManifest();
    auto failing = ContentBundleManager::LoadAssetAsync("icons", "Icon", "template");
    bundles_.Answer("icons", "offline");
    // Only icons fails. shared loads now, which is why the retry below can finish after icons
    // alone is answered.
    bundles_.Answer("shared");
    Frames(1);
    ASSERT_TRUE(failing->IsDone());
    EXPECT_EQ(failing->asset(), nullptr);
    EXPECT_NE(ContentBundleManager::DownloadError("icons"), nullptr);

    auto retry = ContentBundleManager::LoadAssetAsync("icons", "Icon", "template");
    // The old error is gone as soon as the new request is made, before any answer; otherwise a
    // waiting caller would take it for a failure of the retry.
    EXPECT_EQ(ContentBundleManager::DownloadError("icons"), nullptr);
    bundles_.Answer("icons");
    Frames(1);
    ASSERT_TRUE(retry->IsDone());
    EXPECT_NE(retry->asset(), nullptr);
}

TEST_F(BundleManager, ADependencyNameThatLeavesTheFolderIsRefused) {
    LoadManifest();
    // The asset's file does exist, so the null asset at the end comes from the refused dependency
    // and not from a missing file.
    bundles_.contents["sneaky/Icon.yaml"] = "name: Icon\n";
    auto request = ContentBundleManager::LoadAssetAsync("sneaky", "Icon", "template");
    for (const auto& asked : bundles_.asked) EXPECT_EQ(asked.name.find('/'), std::string::npos) << asked.name;
    bundles_.Answer("sneaky");
    Frames(1);
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->asset(), nullptr);
    // The refusal is recorded as a download error under the refused name. The request can
    // therefore finish without an asset instead of waiting for a fetch that was never made.
    EXPECT_NE(ContentBundleManager::DownloadError("../../prefs"), nullptr);
}

TEST_F(BundleManager, ReleaseForgetsEverythingAndTheManifestIsKeyedByVersion) {
    LoadManifest();
    ContentBundleManager::Release();
    EXPECT_FALSE(ContentBundleManager::HasManifest());
    EXPECT_FALSE(ContentBundleManager::IsLoaded("Linux"));
    // The manifest bundle itself is keyed by the content version, 0 without a connection manager.
    ContentBundleManager::Initialize();
    // LoadManifest's fetch was answered and removed, so the one counted here is new: after Release
    // the manifest is downloaded again.
    ASSERT_EQ(bundles_.FetchesOf("Linux"), 1);
    EXPECT_EQ(bundles_.asked.back().key, BundleKey::ByVersion(0));
}

}  // namespace
}  // namespace tartlet::testing
