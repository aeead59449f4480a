#pragma once
// One opened bundle file: a zip with "manifest.txt" at its root that lists every other file,
//
//     tartlet-bundle 1
//     <sha256 hex> <size in bytes> <name>
//
// one line a file, names relative to the bundle's root with "/" between folders. Opening refuses
// the whole bundle when any entry could leave its folder (an absolute name, a "..", a backslash, a
// symbolic link), when a file is missing from the manifest or the manifest lists a missing file.
// Reading a file checks its size and hash. ZipContentBundles keeps one of these a loaded bundle.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class BundleArchive {
public:
    static constexpr std::string_view kManifestName = "manifest.txt";

    static std::unique_ptr<BundleArchive> Open(const std::filesystem::path& file, std::string& error);
    /// A name that stays inside its folder: relative, no empty, "." or ".." part, no backslash,
    /// colon or control character.
    static bool IsSafeName(std::string_view name);
    /// The manifest text for files given by name and bytes (for tools that make bundles).
    static std::string MakeManifest(const std::map<std::string, std::string>& files);

    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    std::vector<std::string> FileNames() const;
    std::optional<std::string> Read(std::string_view name, std::string& error) const;

private:
    struct Entry {
        std::string sha256;
        std::uint64_t size = 0;
        std::uint64_t index = 0;  // in the zip
    };
    struct Zip;

    BundleArchive() = default;
    bool Check(std::string& error);

    std::unique_ptr<Zip> zip;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace tartlet
