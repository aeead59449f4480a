/*
 * Fetches zip bundles by name and key, from open archives, the disk cache or the web, and serves
 * files out of them. A fetch records a request whose result is filled in at once or when its
 * download ends; callbacks run only from Poll, which then removes the request. Open archives are
 * kept apart from requests, one a name, until they are replaced or unloaded. Poll here does not
 * advance the WebClient, which needs its own Poll for downloads to finish.
 */
#include "platform/ZipContentBundles.h"

#include "engine/Log.h"
#include "platform/AtomicFile.h"
#include "platform/BundleArchive.h"
#include "platform/Sha256.h"

#include <sys/stat.h>

#include <fstream>

namespace tartlet {
namespace {

constexpr mode_t kOwnerOnlyFolder = 0700;
constexpr std::size_t kHashChunk = 64 * 1024;

std::string HashOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    Sha256 hasher;
    std::string chunk(kHashChunk, '\0');
    // The last read usually comes up short and fails, but gcount still holds its bytes: a 100 KiB
    // file gives 64 KiB, then 36 KiB. Without the gcount test that tail would be left out of the
    // hash.
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
        hasher.Update(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
    }
    return hasher.FinishHex();
}

// The key's hash may be just the beginning of the full digest. A key that is not by hash has
// nothing to compare and passes.
bool MatchesHash(std::string_view sha256, const BundleKey& key) {
    return !key.byHash() || sha256.starts_with(key.hash);
}

// Parents get the default mode; only the last folder is made with owner-only rights, from the
// moment it exists. A folder already there keeps its mode. Errors are not reported here; the
// caller checks the write that follows.
void MakeOwnerOnlyFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    ::mkdir(folder.c_str(), kOwnerOnlyFolder);
}

}  // namespace

ZipContentBundles::ZipContentBundles(WebClient& web, std::filesystem::path cacheFolder, Config config)
    : web(web), cacheFolder(std::move(cacheFolder)), config(config) {}

ZipContentBundles::ZipContentBundles(WebClient& web, std::filesystem::path cacheFolder)
    : ZipContentBundles(web, std::move(cacheFolder), Config{}) {}

// Open requests end without their callbacks being run. The WebClient is held by reference and used
// here, so it must outlive this object.
ZipContentBundles::~ZipContentBundles() {
    for (auto& [id, request] : requests) {
        if (request.download) web.Cancel(request.download);  // its callback holds `this`
    }
}

void ZipContentBundles::SetBaseAddress(std::string url) {
    baseAddress = std::move(url);
}

// Without a slash a name stays one path part, and the rule on the leading dot shuts out "." and
// "..". Dots further in are fine, as in "a.b".
bool ZipContentBundles::IsBundleName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

// Only builds the path; it neither checks the name nor looks for the file. Fetch tests name and
// key before it gets this far.
std::filesystem::path ZipContentBundles::CachedFile(std::string_view name, const BundleKey& key) const {
    return cacheFolder / name / key.CacheFileName();
}

// Returns an id in every case, counting from 1; failures too are stored as results and reach the
// callback through Poll. Sources are tried from cheapest to dearest: the open archive, the cached
// file, then the web. The last field of the result is true when no download was needed.
BundleRequestId ZipContentBundles::Fetch(std::string_view name, const BundleKey& key, BundleCallback done) {
    BundleRequestId id = ++lastId;
    Request& request = requests[id];
    request.name = std::string(name);
    request.key = key;
    request.done = std::move(done);
    auto fail = [&](std::string error) {
        request.result = BundleResult{request.name, std::move(error), false};
        return id;
    };
    if (!IsBundleName(name)) return fail(fmt::format("'{}' is not a bundle name", name));
    if (!key.valid()) return fail(fmt::format("the hash of bundle {} is not valid", name));
    // The same name under another key goes on to the cache or the web; the archive open now stays
    // usable until Install replaces it.
    auto already = loaded.find(name);
    if (already != loaded.end() && already->second.key == key) {
        request.result = BundleResult{request.name, {}, true};
        return id;
    }
    if (TryCache(request)) return id;
    // Checked this late so that loaded and cached bundles work with no address set.
    if (baseAddress.empty()) return fail("no address to download bundles from");
    // The callback captures the id and not the request, which Cancel may erase meanwhile. It
    // relies on Get never answering inside the call: otherwise this assignment would put an ended
    // download's id over the 0 set in OnDownloaded.
    request.download = web.Get(
        baseAddress + request.name, [this, id](const WebResponse& response) { OnDownloaded(id, response); },
        WebRequestOptions{config.timeoutSeconds, config.maxBundleBytes});
    return id;
}

// The cache is read in the calling frame: hashing a bundle of a few megabytes takes milliseconds.
bool ZipContentBundles::TryCache(Request& request) {
    std::filesystem::path file = CachedFile(request.name, request.key);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return false;
    std::string error;
    // Without a hash in the key the file is not read for hashing, and opening it as an archive is
    // the only check. A file whose hash differs is not opened at all.
    bool hashOk = !request.key.byHash() || MatchesHash(HashOfFile(file), request.key);
    if (hashOk && Install(request.name, request.key, file, error)) {
        request.result = BundleResult{request.name, {}, true};
        return true;
    }
    Log::Warning("ContentBundles - the cached {} is damaged ({}); fetching it again", file.string(),
                 error.empty() ? "hash differs" : error);
    std::filesystem::remove(file, missing);
    return false;
}

void ZipContentBundles::OnDownloaded(BundleRequestId id, const WebResponse& response) {
    auto found = requests.find(id);
    if (found == requests.end()) return;
    Request& request = found->second;
    // The transfer has ended, so a later Cancel or the destructor must not cancel it in the
    // WebClient.
    request.download = 0;
    BundleResult result{request.name, {}, false};
    std::filesystem::path file = CachedFile(request.name, request.key);
    std::string error;
    if (!response.ok()) {
        result.error = response.error;
    } else if (!MatchesHash(Sha256::Hex(response.body), request.key)) {
        result.error = fmt::format("{} does not match its hash", request.name);
    } else {
        MakeOwnerOnlyFolder(file.parent_path());
        if (!AtomicFile::Write(file, response.body, error)) {
            result.error = error;
        } else if (!Install(request.name, request.key, file, error)) {
            result.error = fmt::format("{} is not a valid bundle: {}", request.name, error);
            std::filesystem::remove(file);
        } else {
            // Comes last, so a failed download, write or install leaves the cached files of other
            // keys in place.
            ForgetOtherKeys(request.name, request.key);
        }
    }
    request.result = std::move(result);
}

// Opens the new archive before touching `loaded`: on failure the earlier archive of that name
// stays. On success it is replaced and destroyed.
bool ZipContentBundles::Install(const std::string& name, const BundleKey& key, const std::filesystem::path& file,
                                std::string& error) {
    std::unique_ptr<BundleArchive> archive = BundleArchive::Open(file, error);
    if (!archive) return false;
    loaded[name] = Loaded{key, std::move(archive)};
    return true;
}

// Expects the file of `key` to be installed already, as everything else in the folder goes. A
// folder that cannot be listed gives an empty loop.
void ZipContentBundles::ForgetOtherKeys(const std::string& name, const BundleKey& key) {
    std::error_code failure;
    std::string keep = key.CacheFileName();
    for (const auto& entry : std::filesystem::directory_iterator(cacheFolder / name, failure)) {
        if (entry.path().filename() != keep) std::filesystem::remove(entry.path(), failure);
    }
}

// True also for a request whose result is ready but not delivered: its callback will not run, yet
// the bundle stays loaded. False once the answer was delivered or the request already cancelled.
bool ZipContentBundles::Cancel(BundleRequestId request) {
    auto found = requests.find(request);
    if (found == requests.end()) return false;
    if (found->second.download) web.Cancel(found->second.download);
    requests.erase(found);
    return true;
}

bool ZipContentBundles::IsLoaded(std::string_view name) const {
    return loaded.find(name) != loaded.end();
}

std::vector<std::string> ZipContentBundles::FileNames(std::string_view bundle) const {
    auto found = loaded.find(bundle);
    return found == loaded.end() ? std::vector<std::string>{} : found->second.archive->FileNames();
}

// Both failures, a bundle not loaded and a file that cannot be read, are logged here, so the
// caller need only test the result.
std::optional<std::string> ZipContentBundles::LoadFile(std::string_view bundle, std::string_view file) {
    auto found = loaded.find(bundle);
    if (found == loaded.end()) {
        Log::Error("ContentBundles - {} is not loaded", bundle);
        return std::nullopt;
    }
    std::string error;
    std::optional<std::string> bytes = found->second.archive->Read(file, error);
    if (!bytes) Log::Error("ContentBundles - {}: {}", bundle, error);
    return bytes;
}

// Closes the archive only; the cached file stays, so a later Fetch of the same key can do without
// a download.
void ZipContentBundles::Unload(std::string_view name) {
    auto found = loaded.find(name);
    if (found != loaded.end()) loaded.erase(found);
}

void ZipContentBundles::Poll() {
    std::vector<BundleRequestId> ready;
    for (const auto& [id, request] : requests) {
        if (request.result) ready.push_back(id);
    }
    // Callbacks may fetch or cancel: each answer is looked up again, and a fetch made here answers
    // no earlier than the next Poll.
    for (BundleRequestId id : ready) {
        auto found = requests.find(id);
        if (found == requests.end()) continue;
        auto& answer = found->second.result;
        if (!answer) continue;
        // Callback and result are moved out and the request erased before the call, so a callback
        // that cancels its own id just gets false.
        BundleCallback done = std::move(found->second.done);
        BundleResult result = std::move(*answer);
        requests.erase(found);
        if (!result.ok()) Log::Warning("ContentBundles - {}: {}", result.name, result.error);
        if (done) done(result);
    }
}

}  // namespace tartlet
