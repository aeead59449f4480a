#pragma once
// One request for one asset of one content bundle, or (with an empty asset name) for the bundle
// manifest itself. The bundle manager's per-frame step advances it: once the bundle and every
// dependency the manifest names are loaded, the asset is read from the bundle; a download error
// of any of them becomes the request's error. A routine waits for it with
// `co_await Until([op] { return op->IsDone(); })`. An asset is an object template, kept as its
// expanded data, ready for Engine::Instantiate.

#include <memory>
#include <optional>
#include <string>

namespace tartlet {

struct DataNode;

class ContentBundleLoadAssetOperation {
public:
    ContentBundleLoadAssetOperation(std::string bundle, std::string asset, std::string type);

    /// Finished: the asset was asked of the bundle, or a download failed (the no-internet panel is
    /// then asked to show itself, in the start-up scene only, and the error is logged once).
    bool IsDone();
    /// The loaded template, or none.
    const DataNode* asset() const { return asset_.get(); }

    std::string bundleName;
    std::string assetName;
    std::string assetType;
    std::optional<std::string> downloadError;

private:
    friend class ContentBundleManager;
    /// The manager's per-frame step; true once nothing more will change.
    bool Update();
    void Finish(std::shared_ptr<const DataNode> loaded);

    bool requested_ = false;
    bool reported_ = false;
    std::shared_ptr<const DataNode> asset_;
};

}  // namespace tartlet
