#pragma once
// The content-bundle manager: which bundles are loaded and how often, which are downloading,
// which failed, the dependencies the manifest names, and the requests in progress. Its state is
// static for the running app (a fresh app starts empty). Bundles come from the platform's
// ContentBundles: from the device's cache when a copy under the same key is there, else from the
// base address. A bundle is keyed by its content hash from the manifest (kept in the preferences
// under "BUNDLE_HASH" + name for offline starts), else by the content version number; the
// manifest bundle, named like the platform folder, is always keyed by the version.
//
// The component of the same name runs the per-frame step; it sits on the kept app-wide root.
// Loaders (LaadGameData, LoadAssets, LoadIconAsset) call Initialize, LoadAssetAsync and then
// UnloadBundle; the no-internet panel's retry calls Release.

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class ContentBundleLoadAssetOperation;

class ContentBundleManager : public Component {
public:
    static void Describe(Schema<ContentBundleManager>&) {}

    static constexpr std::string_view kHashKey = "BUNDLE_HASH";
    static constexpr std::string_view kManifestFile = "manifest.yaml";

    using Operation = std::shared_ptr<ContentBundleLoadAssetOperation>;

    /// Base address = `url` + the platform folder + "/".
    static void SetSourceBundleURL(const std::string& url);
    /// Starts loading the manifest bundle; finishes once the manifest is read or failed.
    static Operation Initialize();
    /// Loads the bundle and its dependencies, then the asset. Without a manifest it finishes at
    /// once with no asset (an error is logged), so that no waiting loader freezes.
    static Operation LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                    const std::string& type);
    /// One reference less on the bundle and each of its dependencies; at zero it is unloaded.
    static void UnloadBundle(const std::string& name);
    /// Forgets everything: errors, requests, downloads, dependencies, bundles and the manifest.
    static void Release();

    // For the requests and tests.
    static bool IsLoaded(const std::string& name);
    static int References(const std::string& name);
    static const std::string* DownloadError(const std::string& name);
    static bool HasManifest();
    static std::vector<std::string> Dependencies(const std::string& name);
    /// The platform folder ("Linux"), which also names the manifest bundle.
    static std::string PlatformFolder();
    /// Advances every request in progress; the component calls it once a frame.
    static void Step();

protected:
    void OnFrame() override { Step(); }

private:
    friend class ContentBundleLoadAssetOperation;
    static void LoadBundleInternal(const std::string& name);
    static bool ReadManifest();
};

}  // namespace tartlet
