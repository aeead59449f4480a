// Scene loading: direct loads at the end of the frame, background loads with held activation,
// and the objects kept across loads.
#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/data/LoadContext.h"

#include <atomic>
#include <future>

namespace tartlet {
namespace {

struct ParseJob {
    std::future<DataNode> result;
    // A replaced load stops parsing ahead, so that dropping it does not wait for that.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);

    ~ParseJob() { *cancelled = true; }
};

}  // namespace

void Engine::LoadScene(std::string_view name) {
    pendingLoad_.reset();
    pendingParse_.reset();
    pendingScene_ = std::string(name);
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = std::string(name);
    std::string path = assets_.ScenePath(name);
    auto job = std::make_shared<ParseJob>();
    // The scene's templates and animations are parsed ahead too, while the clouds close.
    job->result = std::async(std::launch::async,
                             [path, sceneName = load->sceneName, &assets = assets_, cancelled = job->cancelled] {
                                 if (path.empty()) throw DataError("no scene '" + sceneName + "'");
                                 DataNode scene = Assets::ParseScene(path);
                                 assets.Prefetch(scene, cancelled.get());
                                 return scene;
                             });
    pendingScene_.clear();
    pendingLoad_ = load;
    pendingParse_ = job;
    return load;
}

bool Engine::isChangingScene() const {
    return !pendingScene_.empty() || pendingLoad_ != nullptr;
}

void Engine::KeepAcrossLoads(Object& root) {
    if (root.parent()) {
        Log::Warning("KeepAcrossLoads - '{}' is not a root object", root.Path());
        return;
    }
    if (&root.scene() == kept_.get()) return;
    std::unique_ptr<Object> moved = root.scene().Release(&root);
    kept_->Adopt(std::move(moved), nullptr);
}

void Engine::RunSceneChange() {
    if (pendingLoad_) {
        auto job = std::static_pointer_cast<ParseJob>(pendingParse_);
        const bool parsed = job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (parsed) pendingLoad_->progress = 0.9f;
        if (!pendingLoad_->allowSceneActivation) return;
        // Once allowed, the scene comes in this frame, waiting for the parse if need be: a fixed
        // step then sees it at the same frame on any machine, however fast its frames run.
        pendingLoad_->progress = 0.9f;
        std::shared_ptr<SceneLoad> load = std::move(pendingLoad_);
        pendingParse_.reset();
        DataNode data;
        try {
            data = job->result.get();
        } catch (const DataError& error) {
            Log::Fault(fmt::format("cannot load scene '{}': {}", load->sceneName, error.what()));
            load->isDone = true;
            return;
        }
        ActivateScene(load->sceneName, &data);
        load->progress = 1;
        load->isDone = true;
        return;
    }
    if (pendingScene_.empty()) return;
    std::string name = std::exchange(pendingScene_, {});
    ActivateScene(name, nullptr);
}

void Engine::ActivateScene(const std::string& name, const DataNode* parsed) {
    DataNode data;
    if (!parsed) {
        std::string path = assets_.ScenePath(name);
        try {
            if (path.empty()) throw DataError("no scene '" + name + "'");
            data = Assets::ParseScene(path);
        } catch (const DataError& error) {
            Log::Fault(fmt::format("cannot load scene '{}': {}", name, error.what()));
            return;
        }
        parsed = &data;
    }
    // The old scene is gone, every OnDisabled and OnDestroyed run, before the new one's first OnCreated.
    std::vector<Object*> old;
    for (const auto& root : scene_->roots()) old.push_back(root.get());
    DestroyNow(old, {});
    std::erase(live_, nullptr);
    pendingDestroy_.clear();
    scene_ = std::make_unique<Scene>(*this, name);
    for (EngineSystem* system : systems_) system->OnSceneChanged();

    const DataNode* objects = parsed->Get("objects");
    if (!parsed->IsMap() || !objects || !objects->IsSequence()) {
        Log::Fault(fmt::format("scene '{}': expected a map with a list 'objects'", name));
        return;
    }
    for (const auto& [key, value] : parsed->entries) {
        if (key != "objects") {
            Log::Fault(fmt::format("{}unknown scene key '{}'", value.Where(), key));
            return;
        }
    }
    // Every root is built and every reference resolved before anything is created, so that a
    // path may name another root; then all are created in data order, as one tree.
    LoadContext context(*this, *scene_);
    std::vector<Ref<Object>> roots;
    isLoading_ = true;
    try {
        for (const DataNode& object : objects->items) {
            roots.emplace_back(BuildTree(assets_.Expand(object), nullptr, *scene_, context));
        }
        context.RunDeferred();
    } catch (const DataError& error) {
        isLoading_ = false;
        Log::Fault(fmt::format("cannot load scene '{}': {}", name, error.what()));
        scene_ = std::make_unique<Scene>(*this, name);
        return;
    }
    isLoading_ = false;
    for (const Ref<Object>& root : roots) {
        if (root && root->activeInHierarchy()) CreateSubtree(*root);
    }
    for (const Ref<Object>& root : roots) {
        if (root && root->activeInHierarchy()) EnableSubtree(*root);
    }
    Scene& loaded = *scene_;
    Guard("sceneLoaded", [&] { sceneLoaded.Raise(loaded); });
}

}  // namespace tartlet
