/*
 * Loads content bundles by reference count and reads object templates out of them. Initialize
 * fetches the manifest bundle; LoadAssetAsync then fetches a bundle with its listed dependencies
 * and queues a request. Fetch callbacks only record a reference count or an error in the shared
 * BundleState, and Step, run once a frame, lets each queued request look at those records and
 * finish. Callers wait on IsDone and later call UnloadBundle once per request. The manifest has to
 * be loaded before the first asset request.
 */
#include "core/bundles/ContentBundleManager.h"

#include "core/AppScoped.h"
#include "core/bundles/ConnectionManager.h"
#include "core/bundles/ContentBundleLoadAssetOperation.h"
#include "core/panels/UINoInternetPanel.h"
#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "platform/ContentBundles.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/ZipContentBundles.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace tartlet {
namespace {

constexpr std::string_view kDefaultPlatformFolder = "Linux";

struct ManifestEntry {
    std::string hash;
    std::vector<std::string> dependencies;
};

// A bundle name moves from downloading to either loaded or downloadErrors. The manifest and the
// dependencies recorded per bundle are kept apart, so an unload still knows what was loaded with
// the bundle if a newer manifest lists something else.
struct BundleState {
    std::string baseUrl;
    bool manifestLoaded = false;
    std::map<std::string, ManifestEntry> manifest;
    std::map<std::string, int> loaded;  // reference counts
    std::map<std::string, std::string> downloadErrors;
    // Downloads running, with the references owed to every requester beyond the first.
    std::map<std::string, int> downloading;
    std::vector<ContentBundleManager::Operation> inProgress;
    std::map<std::string, std::vector<std::string>> dependencies;
    std::uint64_t generation = 0;  // a Release makes earlier answers stale
    bool seeded = false;
};

// The state belongs to the running app: under a new engine the first call makes an empty one.
BundleState& State() {
    return AppScoped<BundleState>::Get();
}

ContentBundles* Platform() {
    return Engine::hasCurrent() ? Engine::current().Service<ContentBundles>() : nullptr;
}

Preferences* Prefs() {
    return Engine::hasCurrent() ? Engine::current().Service<Preferences>() : nullptr;
}

/// A name from the downloaded manifest becomes part of an address and of a cache path, so it must
/// be one plain file name.
bool SafeBundleName(std::string_view name) {
    return ZipContentBundles::IsBundleName(name);
}

// Picks the key a bundle is fetched by. With a manifest its hash is used and also stored in the
// preferences; before the manifest is loaded the stored hash stands in. If neither gives a valid
// key, the content version is the key, or 0 without a ConnectionManager.
BundleKey KeyFor(const std::string& name) {
    BundleState& state = State();
    Preferences* prefs = Prefs();
    const std::string prefKey = std::string(ContentBundleManager::kHashKey) + name;
    if (state.manifestLoaded) {
        if (auto entry = state.manifest.find(name); entry != state.manifest.end()) {
            if (prefs) prefs->SetString(prefKey, entry->second.hash);
            BundleKey key = BundleKey::ByHash(entry->second.hash);
            if (key.valid()) return key;
        }
    } else if (prefs) {
        BundleKey key = BundleKey::ByHash(prefs->GetString(prefKey));
        if (key.valid()) return key;
    }
    const ConnectionManager* connection = ConnectionManager::inst();
    return BundleKey::ByVersion(connection ? connection->manifestVersion : 0);
}

constexpr std::string_view kSeedFolder = "bundles";
constexpr std::string_view kCacheFolder = "bundles";

/// The game ships with a cache of the bundles it was built with; a player's cache gets the copies
/// it lacks, so that a first start without the network still has them. A copy is never replaced:
/// the platform checks each against its key when it opens it.
void SeedCache() {
    Engine& engine = Engine::current();
    const DataFolder* data = engine.Service<DataFolder>();
    const std::string shipped = engine.assets().Find(kSeedFolder);
    if (!data || shipped.empty()) return;
    const std::filesystem::path cache = data->File(kCacheFolder);
    std::error_code failure;
    for (const auto& bundle : std::filesystem::directory_iterator(shipped, failure)) {
        // The shipped folder has two levels, one folder per bundle with its copies inside, and the
        // cache repeats them. Loose files and folders whose name is not a plain bundle name are
        // passed over.
        if (!bundle.is_directory() || !SafeBundleName(bundle.path().filename().string())) continue;
        for (const auto& copy : std::filesystem::directory_iterator(bundle.path(), failure)) {
            const std::filesystem::path target = cache / bundle.path().filename() / copy.path().filename();
            // An existing copy is kept, which also makes later starts cheap: only missing files
            // are written.
            if (std::filesystem::exists(target, failure)) continue;
            std::filesystem::create_directories(target.parent_path(), failure);
            std::filesystem::copy_file(copy.path(), target, failure);
            if (failure)
                Log::Warning("ContentBundleManager - could not seed {}: {}", target.string(), failure.message());
        }
    }
}

}  // namespace

std::string ContentBundleManager::PlatformFolder() {
    const Device* device = Engine::hasCurrent() ? Engine::current().Service<Device>() : nullptr;
    return device ? device->platformName() : std::string(kDefaultPlatformFolder);
}

// Nothing is put between the two parts, so the url must end with its own slash: "content/" with
// platform "Linux" gives "content/Linux/".
void ContentBundleManager::SetSourceBundleURL(const std::string& url) {
    State().baseUrl = url + PlatformFolder() + "/";
}

// Takes one reference on a bundle, fetching it if needed. A loaded bundle is just counted, a
// running download notes one more owed reference, and only otherwise does a fetch start. Failures
// land in downloadErrors, where the waiting request finds them.
void ContentBundleManager::LoadBundleInternal(const std::string& name) {
    BundleState& state = State();
    if (auto found = state.loaded.find(name); found != state.loaded.end()) {
        ++found->second;
        return;
    }
    if (auto running = state.downloading.find(name); running != state.downloading.end()) {
        // This requester unloads it later too, so it holds a reference of its own.
        ++running->second;
        return;
    }
    if (!SafeBundleName(name)) {
        state.downloadErrors[name] = "refused the bundle name '" + name + "': it would leave the bundle folder";
        Log::Error("ContentBundleManager - {}", state.downloadErrors[name]);
        return;
    }
    ContentBundles* bundles = Platform();
    if (!bundles) {
        state.downloadErrors[name] = "no content bundles on this platform";
        return;
    }
    // A new download starts clean: an earlier failure must not fail it.
    state.downloadErrors.erase(name);
    const BundleKey key = KeyFor(name);
    bundles->SetBaseAddress(state.baseUrl);
    // Entered before Fetch is called, so the callback finds the entry even if the answer comes at
    // once.
    state.downloading[name] = 0;
    const std::uint64_t generation = state.generation;
    bundles->Fetch(name, key, [name, generation](const BundleResult& result) {
        BundleState& now = State();
        // After a Release the counts this answer belonged to are gone, so it must not add a bundle
        // to the fresh state.
        if (now.generation != generation) return;
        auto running = now.downloading.find(name);
        const int extra = running == now.downloading.end() ? 0 : running->second;
        if (running != now.downloading.end()) now.downloading.erase(running);
        if (result.ok()) {
            // One reference for the request that began the download plus those that joined it:
            // with two more callers while it ran, extra is 2 and the count becomes 3.
            now.loaded[name] += 1 + extra;
        } else {
            now.downloadErrors[name] = fmt::format("Failed downloading bundle {0}: {1}", name, result.error);
        }
    });
}

bool ContentBundleManager::ReadManifest() {
    BundleState& state = State();
    ContentBundles* bundles = Platform();
    const std::string name = PlatformFolder();
    std::optional<std::string> text = bundles ? bundles->LoadFile(name, kManifestFile) : std::nullopt;
    if (!text) {
        state.downloadErrors[name] = fmt::format("{0} is not valid asset bundle.", name);
        return false;
    }
    // Entries are gathered in a local map and moved into the state only after the whole text has
    // parsed, so a broken manifest leaves the earlier one in place.
    std::map<std::string, ManifestEntry> entries;
    try {
        const DataNode root = ParseYamlText(*text, name + "/" + std::string(kManifestFile));
        if (const DataNode* list = root.Get("bundles"); list && list->IsSequence()) {
            for (const DataNode& item : list->items) {
                ManifestEntry entry;
                const DataNode* bundleName = item.Get("name");
                // An entry without a name cannot be looked up and is dropped. When a name appears
                // twice, the later entry wins.
                if (!bundleName) continue;
                if (const DataNode* hash = item.Get("hash")) entry.hash = hash->AsText();
                if (const DataNode* deps = item.Get("dependencies"); deps && deps->IsSequence()) {
                    for (const DataNode& dep : deps->items) entry.dependencies.push_back(dep.AsText());
                }
                entries[bundleName->AsText()] = std::move(entry);
            }
        }
    } catch (const DataError& bad) {
        state.downloadErrors[name] = fmt::format("{0} is not valid asset bundle.", name);
        Log::Error("ContentBundleManager - {}", bad.what());
        return false;
    }
    state.manifest = std::move(entries);
    state.manifestLoaded = true;
    return true;
}

// May be called again by each loader: a manifest bundle already loaded only gains a reference, and
// the new request reads the manifest from it once more.
ContentBundleManager::Operation ContentBundleManager::Initialize() {
    // The exchange lets the seeding run once per app state. It comes before the first fetch, so
    // that the fetch can already find the shipped copies.
    if (!std::exchange(State().seeded, true)) SeedCache();
    const std::string name = PlatformFolder();
    LoadBundleInternal(name);
    auto operation = std::make_shared<ContentBundleLoadAssetOperation>(name, std::string(), "manifest");
    State().inProgress.push_back(operation);
    return operation;
}

// Starts the bundle and its dependencies, then queues the request. A request made without a
// manifest comes back already finished with no asset, so a waiter is released instead of hanging.
ContentBundleManager::Operation ContentBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                                     const std::string& assetName,
                                                                     const std::string& type) {
    Log::Info("ContentBundleManager - loading {} of {}", assetName, bundleName);
    auto operation = std::make_shared<ContentBundleLoadAssetOperation>(bundleName, assetName, type);
    BundleState& state = State();
    if (!state.manifestLoaded) {
        Log::Error("ContentBundleManager - no manifest: call Initialize before loading {}", assetName);
        operation->Finish(nullptr);
        return operation;
    }
    LoadBundleInternal(bundleName);
    std::vector<std::string> deps;
    if (auto entry = state.manifest.find(bundleName); entry != state.manifest.end()) deps = entry->second.dependencies;
    // Recorded before the request is queued, because Update and UnloadBundle both read the
    // dependencies from here rather than from the manifest.
    state.dependencies[bundleName] = deps;
    for (const std::string& dep : deps) LoadBundleInternal(dep);
    state.inProgress.push_back(operation);
    return operation;
}

// Gives back one reference on the bundle and one on each recorded dependency. The platform unloads
// a bundle only when its count reaches zero: after two loads, the first call leaves a count of 1
// and the second removes it.
void ContentBundleManager::UnloadBundle(const std::string& name) {
    BundleState& state = State();
    // The names are copied first, since the loop erases entries of the dependencies map they come
    // from.
    std::vector<std::string> names{name};
    if (auto deps = state.dependencies.find(name); deps != state.dependencies.end()) {
        names.insert(names.end(), deps->second.begin(), deps->second.end());
    }
    for (const std::string& each : names) {
        auto found = state.loaded.find(each);
        // A bundle that is not loaded, for instance because its download failed, holds no count to
        // lower.
        if (found == state.loaded.end()) continue;
        if (--found->second > 0) continue;
        if (ContentBundles* bundles = Platform()) bundles->Unload(each);
        state.loaded.erase(found);
        state.dependencies.erase(each);
        Log::Info("{} has been unloaded successfully", each);
    }
}

// Forgets the counts, requests and manifest, but keeps the base address and the seeded flag. It
// does not call the platform's Unload.
void ContentBundleManager::Release() {
    BundleState& state = State();
    state.downloadErrors.clear();
    state.inProgress.clear();
    state.downloading.clear();
    state.dependencies.clear();
    state.loaded.clear();
    state.manifest.clear();
    state.manifestLoaded = false;
    // Callbacks of fetches still running carry the old number and are ignored when they arrive.
    ++state.generation;
}

void ContentBundleManager::Step() {
    BundleState& state = State();
    // Copy: a finished request's waiter may start new ones next frame, never inside this loop,
    // but the list may still grow while it is walked.
    std::vector<Operation> running = state.inProgress;
    for (const Operation& operation : running) {
        if (operation->Update()) {
            // Erases from the live list, not from the copy being walked, so the loop's iterators
            // stay valid.
            std::erase(State().inProgress, operation);
        }
    }
}

bool ContentBundleManager::IsLoaded(const std::string& name) {
    return State().loaded.contains(name);
}

int ContentBundleManager::References(const std::string& name) {
    auto found = State().loaded.find(name);
    return found == State().loaded.end() ? 0 : found->second;
}

const std::string* ContentBundleManager::DownloadError(const std::string& name) {
    auto found = State().downloadErrors.find(name);
    return found == State().downloadErrors.end() ? nullptr : &found->second;
}

bool ContentBundleManager::HasManifest() {
    return State().manifestLoaded;
}

std::vector<std::string> ContentBundleManager::Dependencies(const std::string& name) {
    auto found = State().dependencies.find(name);
    return found == State().dependencies.end() ? std::vector<std::string>{} : found->second;
}

// ---- one request

ContentBundleLoadAssetOperation::ContentBundleLoadAssetOperation(std::string bundle, std::string asset,
                                                                 std::string type)
    : bundleName(std::move(bundle)), assetName(std::move(asset)), assetType(std::move(type)) {}

// Ends the request with a template or with null. Setting requested_ makes IsDone true, so null
// here means finished without an asset, not still loading.
void ContentBundleLoadAssetOperation::Finish(std::shared_ptr<const DataNode> loaded) {
    asset_ = std::move(loaded);
    requested_ = true;
}

// One step of the request: fail if any needed bundle failed, wait while any is missing, else read
// the asset. It returns true when the manager can drop the request.
bool ContentBundleLoadAssetOperation::Update() {
    if (requested_) return true;
    if (downloadError) return IsDone();
    std::vector<std::string> names{bundleName};
    // The manifest request has an empty asset name and needs its own bundle alone.
    if (!assetName.empty()) {
        std::vector<std::string> deps = ContentBundleManager::Dependencies(bundleName);
        names.insert(names.end(), deps.begin(), deps.end());
    }
    // Errors are looked for in all names before the loaded test; a failed dependency never becomes
    // loaded, and the request would otherwise wait for it without end.
    for (const std::string& name : names) {
        if (const std::string* error = ContentBundleManager::DownloadError(name)) {
            downloadError = *error;
            return IsDone();
        }
    }
    for (const std::string& name : names) {
        if (!ContentBundleManager::IsLoaded(name)) return false;
    }
    if (assetName.empty()) {
        // The manifest request: read it (again) from the loaded manifest bundle.
        if (!ContentBundleManager::ReadManifest()) return false;  // the error shows next frame
        Finish(nullptr);
        return true;
    }
    ContentBundles* bundles = Platform();
    std::optional<std::string> text = bundles ? bundles->LoadFile(bundleName, assetName + ".yaml") : std::nullopt;
    // A missing or unreadable asset ends the request with no template but sets no downloadError,
    // so the no-internet panel is not asked to show for it.
    if (!text) {
        Log::Warning("ContentBundleManager - {} has no asset {}", bundleName, assetName);
        Finish(nullptr);
        return true;
    }
    try {
        const DataNode parsed = ParseYamlText(*text, bundleName + "/" + assetName);
        // Expanding happens once here, so the stored template is ready for Instantiate.
        Finish(std::make_shared<const DataNode>(Engine::current().assets().Expand(parsed)));
    } catch (const DataError& bad) {
        Log::Error("ContentBundleManager - {} of {} is unusable: {}", assetName, bundleName, bad.what());
        Finish(nullptr);
    }
    return true;
}

// Not a plain query: the first call after a download error asks the panel to show and logs the
// error. Update calls it too, so the report comes even when nobody waits on the request.
bool ContentBundleLoadAssetOperation::IsDone() {
    if (requested_) return true;
    if (!downloadError) return false;
    if (!reported_) {
        // Set before the panel is called, so that further polls of the same request do not report
        // again.
        reported_ = true;
        if (UINoInternetPanel* panel = UINoInternetPanel::inst()) panel->CheckAndShow();
        Log::Error("{}", *downloadError);
    }
    return true;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ContentBundleManager, "ContentBundleManager")
