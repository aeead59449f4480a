/*
 * Fetches templates from content bundles and places copies of them in the scene. Each loading
 * routine takes the same path: set the source address, wait for the manifest, request the asset,
 * instantiate it, then give the bundle back. The order is binding, because the manager refuses an
 * asset request while no manifest is loaded. Since the routines span many frames, objects they
 * hold across a wait are kept in Ref fields and tested again before use.
 */
#include "core/bundles/BundleLoaders.h"

#include "core/bundles/ConnectionManager.h"
#include "core/bundles/ContentBundleLoadAssetOperation.h"
#include "core/bundles/ContentBundleManager.h"
#include "core/bundles/SpriteCollection.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "meta/map/BuidAnimationManager.h"

namespace tartlet {
namespace {

constexpr const char* kTemplateType = "template";

// The lambda copies the shared pointer, so the request lives as long as the wait does, even after
// the manager has dropped it from its list.
Until Finished(const ContentBundleManager::Operation& operation) {
    return Until([operation] { return operation->IsDone(); });
}

}  // namespace

// ---- the game data from a bundle

void LaadGameData::Describe(Schema<LaadGameData>& schema) {
    schema.Field("bundleName", &LaadGameData::bundleName);
    schema.Field("assetName", &LaadGameData::assetName);
}

void LaadGameData::SetSourceBundleURL() {
    ContentBundleManager::SetSourceBundleURL(ConnectionManager::ContentFolder());
}

// The version has to be read before Initialize, because the manifest bundle's key can be built
// from it. Without a ConnectionManager both checks are skipped and the load goes on.
Routine LaadGameData::Load() {
    co_await Seconds(kStartDelay);
    ConnectionManager* connection = ConnectionManager::inst();
    if (connection) {
        co_await connection->CheckInternetConnection();
        co_await connection->CheckMnifestVersion();
    }
    Log::Info("Manifest version {}", connection ? connection->manifestVersion : 0);
    co_await Seconds(0.1f);
    SetSourceBundleURL();
    co_await Finished(ContentBundleManager::Initialize());
    const double asked = engine().time().time;
    ContentBundleManager::Operation request =
        ContentBundleManager::LoadAssetAsync(bundleName, assetName, kTemplateType);
    co_await Finished(request);
    Log::Info("{}{} loaded successfully in {} seconds", assetName, request->asset() ? " is" : " isn't",
              engine().time().time - asked);
    if (const DataNode* data = request->asset()) {
        const glm::vec3 where = object().position();
        if (Object* copy = engine().Instantiate(*data, object().parent())) {
            copy->position(where);
            engine().Destroy(&object());
        }
    }
    // Runs with or without a template, since the request took its reference on the bundle before
    // the outcome was known.
    ContentBundleManager::UnloadBundle(bundleName);
}

// ---- one map building

void LoadAssets::Describe(Schema<LoadAssets>& schema) {
    schema.Field("bundleName", &LoadAssets::bundleName);
    schema.Field("assetName", &LoadAssets::assetName);
}

// Being in buildList is what offers this building to the scheduler, so the entry has to follow the
// enabled state exactly: added here, erased in OnDisabled.
void LoadAssets::OnEnabled() {
    BuidAnimationManager::buildList().push_back(this);
}

void LoadAssets::OnDisabled() {
    std::erase(BuidAnimationManager::buildList(), Ref<LoadAssets>(this));
}

Routine LoadAssets::StartAnimation() {
    ConnectionManager* connection = ConnectionManager::inst();
    if (!connection) co_return;
    co_await connection->CheckInternetConnection();
    // Leaves before any bundle is requested, so there is no reference to give back on this path.
    if (!connection->isOnline) co_return;
    LaadGameData::SetSourceBundleURL();
    co_await Finished(ContentBundleManager::Initialize());
    ContentBundleManager::Operation request =
        ContentBundleManager::LoadAssetAsync(bundleName, assetName, kTemplateType);
    co_await Finished(request);
    if (const DataNode* data = request->asset()) {
        const glm::vec3 where = object().position();
        go = engine().Instantiate(*data, object().parent());
        if (go) {
            go->position(where);
            spriteRenderer = object().GetComponent<SpriteRenderer>();
            SpriteRenderer* copyPicture = go->GetComponentInChildren<SpriteRenderer>();
            // The copy takes over the placeholder's tint, so that the swap does not change the
            // building's colour.
            if (spriteRenderer && copyPicture) copyPicture->colour(spriteRenderer->colour());
            animator = go->GetComponentInChildren<Animator>();
            // The copy gets one frame in the scene before the placeholder's picture is hidden.
            co_await NextFrame();
            if (spriteRenderer) spriteRenderer->enabled(false);
            // The animation plays twice, unless the placeholder is switched off meanwhile.
            while (animator && animator->currentState().normalizedTime < kPlays && enabled()) co_await NextFrame();
            // The swap back runs in the opposite order: the placeholder shows again one frame
            // before the copy is destroyed, so the building is not missing for a frame.
            if (spriteRenderer) spriteRenderer->enabled(true);
            co_await NextFrame();
            if (go) engine().Destroy(go.get());
            go.reset();
            animator.reset();
            spriteRenderer.reset();
        }
    }
    ContentBundleManager::UnloadBundle(bundleName);
}

// ---- the sprite collection

void LoadIconAsset::Describe(Schema<LoadIconAsset>& schema) {
    schema.Field("bundleName", &LoadIconAsset::bundleName);
    schema.Field("assetName", &LoadIconAsset::assetName);
}

LoadIconAsset* LoadIconAsset::inst() {
    // A stored loader that still exists is returned without a search. Without an engine there is
    // nothing to search, so the result may be null.
    if (inst_ || !Engine::hasCurrent()) return inst_.get();
    Engine& engine = Engine::current();
    inst_ = engine.FindObjectOfType<LoadIconAsset>(true);
    if (!inst_) {
        inst_ = engine.scene().CreateObject("LoadIconAsset")->AddComponent<LoadIconAsset>();
    }
    return inst_.get();
}

Routine LoadIconAsset::Load() {
    co_await Seconds(kStartDelay);
    // No reachability test: a cached collection loads offline.
    LaadGameData::SetSourceBundleURL();
    co_await Finished(ContentBundleManager::Initialize());
    ContentBundleManager::Operation request =
        ContentBundleManager::LoadAssetAsync(bundleName, assetName, kTemplateType);
    co_await Finished(request);
    // Setting go is the signal that SetIcon polls for; requests made earlier go on from here at
    // their next poll.
    if (const DataNode* data = request->asset()) go = engine().Instantiate(*data, object().parent());
    ContentBundleManager::UnloadBundle(bundleName);
}

// Target and name are taken by value because the routine outlives the call that started it: the
// caller's string may be gone by the time the collection arrives, and the Ref shows whether the
// target still exists.
template <typename T>
Routine LoadIconAsset::SetIcon(Ref<T> target, std::string name) {
    while (!go) co_await Seconds(kPollStep);
    SpriteCollection* collection = go->GetComponentInChildren<SpriteCollection>(true);
    if (target) target->sprite(collection ? collection->GetSprite(name) : SpriteRef{});
}

void LoadIconAsset::SetIconStarter(SpriteRenderer* target, const std::string& name) {
    StartRoutine(SetIcon(Ref<SpriteRenderer>(target), name));
}

void LoadIconAsset::SetIconStarter(Image* target, const std::string& name) {
    StartRoutine(SetIcon(Ref<Image>(target), name));
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::LaadGameData, "LaadGameData")
TARTLET_COMPONENT_NAMED(tartlet::LoadAssets, "LoadAssets")
TARTLET_COMPONENT_NAMED(tartlet::LoadIconAsset, "LoadIconAsset")
