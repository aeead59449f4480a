#pragma once
// Content bundles: zip files of art and data that are not shipped with the app but fetched from a
// folder on the web server (the base address) and kept in a cache in the data folder. A bundle is
// asked for by name and by key: its content hash (the SHA-256 of the zip file, 32 to 64 hex
// digits) or, when no hash is known, a version number. A cached copy under the same key is used
// without the network. Every bundle carries a manifest of its files and their hashes, and a file is
// checked against it before it is handed out. No name inside a bundle may leave its folder.
//
// The game's bundle manager keeps reference counts and dependencies; it calls `Fetch`, then
// `LoadFile` for the bytes of a template or a picture, then `Unload`. `Poll()` runs once a frame and
// delivers each fetch's one answer, never inside `Fetch` itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

struct BundleKey {
    bool hashed = false;
    std::string hash;  // lower-case hex, when hashed
    int version = 0;   // when not hashed

    static BundleKey ByHash(std::string_view hex);
    static BundleKey ByVersion(int number);
    bool byHash() const { return hashed; }
    /// 32 to 64 hex digits, or keyed by version.
    bool valid() const;
    /// The cache's file name for this key: "h-<hash>.zip" or "v-<number>.zip".
    std::string CacheFileName() const;
    bool operator==(const BundleKey&) const = default;
};

struct BundleResult {
    std::string name;
    std::string error;  // empty when the bundle is loaded
    bool fromCache = false;
    bool ok() const { return error.empty(); }
};

using BundleCallback = std::function<void(const BundleResult&)>;
using BundleRequestId = std::uint64_t;  // 0 is never a request

class ContentBundles {
public:
    virtual ~ContentBundles() = default;

    /// A bundle's address is the base address followed by its name.
    virtual void SetBaseAddress(std::string url) = 0;
    /// Loads the bundle from the cache or the network. A bundle already loaded under the same key
    /// answers at once (on the next Poll).
    virtual BundleRequestId Fetch(std::string_view name, const BundleKey& key, BundleCallback done) = 0;
    /// Drops a fetch; its callback never runs.
    virtual bool Cancel(BundleRequestId request) = 0;

    virtual bool IsLoaded(std::string_view name) const = 0;
    virtual std::vector<std::string> FileNames(std::string_view bundle) const = 0;
    /// The bytes of one file of a loaded bundle, checked against the manifest; nothing when the
    /// bundle is not loaded, has no such file, or the file does not match its hash.
    virtual std::optional<std::string> LoadFile(std::string_view bundle, std::string_view file) = 0;
    /// Closes a loaded bundle; bytes already taken from it stay valid.
    virtual void Unload(std::string_view name) = 0;

    virtual void Poll() = 0;
};

}  // namespace tartlet
