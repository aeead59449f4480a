#pragma once
// Content bundles as zip files in a cache folder of the data folder, one subfolder a bundle name,
// one file a key: `<cache>/<name>/h-<hash>.zip` or `v-<version>.zip`. A fetch first tries the
// cached file of its key (checked against the hash and opened as a BundleArchive; a copy that fails
// is deleted and fetched again), else downloads `<base address><name>` through the WebClient,
// checks it the same way, stores it atomically and drops the other keys of that name. Bundle names
// are single plain file names, because they come from a downloaded manifest and become paths here.

#include "platform/ContentBundles.h"
#include "platform/WebClient.h"

#include <filesystem>
#include <map>
#include <memory>

namespace tartlet {

class BundleArchive;

class ZipContentBundles : public ContentBundles {
public:
    struct Config {
        std::size_t maxBundleBytes = 64 * 1024 * 1024;
        double timeoutSeconds = 60;
    };

    ZipContentBundles(WebClient& web, std::filesystem::path cacheFolder, Config config);
    ZipContentBundles(WebClient& web, std::filesystem::path cacheFolder);
    ~ZipContentBundles() override;

    void SetBaseAddress(std::string url) override;
    BundleRequestId Fetch(std::string_view name, const BundleKey& key, BundleCallback done) override;
    bool Cancel(BundleRequestId request) override;
    bool IsLoaded(std::string_view name) const override;
    std::vector<std::string> FileNames(std::string_view bundle) const override;
    std::optional<std::string> LoadFile(std::string_view bundle, std::string_view file) override;
    void Unload(std::string_view name) override;
    void Poll() override;

    /// Letters, digits, '-', '_' and '.', not starting with '.'.
    static bool IsBundleName(std::string_view name);
    std::filesystem::path CachedFile(std::string_view name, const BundleKey& key) const;

private:
    struct Request {
        std::string name;
        BundleKey key;
        BundleCallback done;
        WebRequestId download = 0;
        std::optional<BundleResult> result;  // set once it is ready to deliver
    };
    struct Loaded {
        BundleKey key;
        std::unique_ptr<BundleArchive> archive;
    };

    bool TryCache(Request& request);
    void OnDownloaded(BundleRequestId id, const WebResponse& response);
    bool Install(const std::string& name, const BundleKey& key, const std::filesystem::path& file, std::string& error);
    void ForgetOtherKeys(const std::string& name, const BundleKey& key);

    WebClient& web;
    std::filesystem::path cacheFolder;
    Config config;
    std::string baseAddress;
    BundleRequestId lastId = 0;
    std::map<BundleRequestId, Request> requests;
    std::map<std::string, Loaded, std::less<>> loaded;
};

}  // namespace tartlet
