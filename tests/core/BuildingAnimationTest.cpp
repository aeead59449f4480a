// The map's building scheduler over bundled animations: one visible building at a time plays
// its animation twice over its own picture, which comes back afterwards; a building out of view
// never plays.
#include "CoreFixture.h"

#include "core/bundles/BundleLoaders.h"
#include "core/bundles/ContentBundleManager.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/ContentBundles.h"
#include "platform/Settings.h"
#include "platform/WebClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace tartlet::testing {
namespace {

/// Every bundle loads on the next Poll; the probe always answers.
class ReadyBundles : public ContentBundles, public WebClient {
public:
    void SetBaseAddress(std::string) override {}
    // A fetch is only queued here; its callback runs from the next Poll, so a caller never sees it
    // run before Fetch has returned. The id is the queue's length after the push: the first is 1,
    // and numbers repeat once Poll has emptied the queue. Cancel ignores ids.
    BundleRequestId Fetch(std::string_view name, const BundleKey&, BundleCallback done) override {
        pendingBundles.push_back({std::string(name), std::move(done)});
        return pendingBundles.size();
    }
    bool Cancel(BundleRequestId) override { return false; }
    bool IsLoaded(std::string_view name) const override { return loaded.contains(std::string(name)); }
    std::vector<std::string> FileNames(std::string_view) const override { return {}; }
    // Files are keyed by bundle and file joined with a slash, such as
    // "buildings/BakerySteam.yaml". The lookup does not ask whether the bundle is loaded; a
    // missing key gives nullopt.
    std::optional<std::string> LoadFile(std::string_view bundle, std::string_view file) override {
        auto found = files.find(std::string(bundle) + "/" + std::string(file));
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void Unload(std::string_view name) override { loaded.erase(std::string(name)); }

    // The address is ignored and nothing goes over the network: any probe is answered by the next
    // Poll.
    WebRequestId Get(const std::string&, WebCallback done, WebRequestOptions) override {
        pendingProbes.push_back(std::move(done));
        return pendingProbes.size();
    }
    WebRequestId PostForm(const std::string&, const FormFields&, WebCallback, WebRequestOptions) override { return 0; }
    WebRequestId GetImage(const std::string&, WebCallback, WebRequestOptions) override { return 0; }
    std::size_t pendingCount() const override { return pendingProbes.size(); }

    void Poll() override {
        // The queue is moved out before its callbacks run, because a callback may fetch again and
        // a push into the vector being walked would invalidate the loop. Such a new fetch waits
        // for the next Poll. A Get made by a bundle callback is still answered in this one, since
        // the probes are taken afterwards.
        auto bundles = std::move(pendingBundles);
        pendingBundles.clear();
        for (auto& [name, done] : bundles) {
            // The name counts as loaded before the callback runs, so a callback that asks IsLoaded
            // gets true.
            loaded.insert(name);
            done(BundleResult{name, "", true});
        }
        auto probes = std::move(pendingProbes);
        pendingProbes.clear();
        WebResponse online;
        online.status = 200;
        for (auto& done : probes) done(online);
    }

    std::vector<std::pair<std::string, BundleCallback>> pendingBundles;
    std::vector<WebCallback> pendingProbes;
    std::set<std::string> loaded;
    std::map<std::string, std::string> files;
};

class BuildingAnimations : public CoreTest {
protected:
    // Settings, bundles and web client are registered before LoadScene, so they are in place for
    // the managers that the scene creates.
    BuildingAnimations() {
        settings_.Set("web.secondHost", "https://probe.test/");
        engine_->SetService<Settings>(&settings_);
        engine_->SetService<ContentBundles>(&service_);
        engine_->SetService<WebClient>(&service_);
        // The manifest sits under the platform's name and lists the one bundle that both buildings
        // ask for.
        service_.files["Linux/manifest.yaml"] = "bundles:\n  - {name: buildings}\n";
        service_.files["buildings/BakerySteam.yaml"] =
            "name: BakerySteam\nSpriteRenderer: {sprite: fx/smoke_puff}\nAnimator: {use: core/BuildingSteam}\n";
        LoadScene("Map",
                  "objects:\n"
                  "  - {name: Camera, tag: MainCamera, Camera: {orthographicSize: 9.6}, CameraExtensions: {}}\n"
                  "  - {name: Kept, ContentBundleManager: {}, ConnectionManager: {}}\n"
                  "  - {name: Scheduler, BuidAnimationManager: {}}\n"
                  "  - name: Town\n    children:\n"
                  "      - {name: Bakery, at: [1, 2], SpriteRenderer: {sprite: fx/smoke_puff},"
                  " LoadAssets: {bundleName: buildings, assetName: BakerySteam}}\n"
                  "      - {name: FarAway, at: [400, 0], SpriteRenderer: {sprite: fx/smoke_puff},"
                  " LoadAssets: {bundleName: buildings, assetName: BakerySteam}}\n");
    }

    // Town starts with two children, Bakery and FarAway; whatever exceeds them is an animation
    // copy placed beside them. Three children mean one copy.
    int Copies() { return static_cast<int>(Find("Town")->children().size()) - 2; }

    // Members of this class are destroyed before the base's engine_, so the engine that the
    // animation system refers to still exists when the system goes.
    AnimationSystem animation_{*engine_};
    Settings settings_;
    ReadyBundles service_;
};

TEST_F(BuildingAnimations, OneVisibleBuildingPlaysTwiceOverItsOwnPicture) {
    SpriteRenderer& own = *Find("Town/Bakery")->GetComponent<SpriteRenderer>();
    SpriteRenderer& far = *Find("Town/FarAway")->GetComponent<SpriteRenderer>();
    int mostCopies = 0;
    double hidden = -1, shownAgain = -1;
    // Five simulated seconds leave room for loading, the wait for a turn and both passes.
    for (int frame = 0; frame < static_cast<int>(5.0f / kStep); ++frame) {
        // Polling before each frame means a fetch queued in one frame is answered just before the
        // next.
        service_.Poll();
        Frames(1);
        mostCopies = std::max(mostCopies, Copies());
        const double now = engine_->time().time;
        // Both times keep the first switch only: -1 means not seen yet, and later passes of the
        // scheduler do not overwrite them.
        if (!own.enabled() && hidden < 0) hidden = now;
        if (own.enabled() && hidden >= 0 && shownAgain < 0) shownAgain = now;
        EXPECT_TRUE(far.enabled()) << "out of view, it never plays";
    }
    // Equality also proves that a copy appeared at all; a run in which nothing played would give
    // 0.
    EXPECT_EQ(mostCopies, 1) << "one animation at a time";
    ASSERT_GE(hidden, 0) << "the bakery played";
    ASSERT_GE(shownAgain, 0) << "and its own picture came back";
    // The switches are noticed only once a frame, so the measured span can differ slightly from
    // 2.4 s.
    EXPECT_NEAR(shownAgain - hidden, 2.4, 0.1) << "two passes of 1.2 s";
}

}  // namespace
}  // namespace tartlet::testing
