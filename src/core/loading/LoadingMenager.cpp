#include "core/loading/LoadingMenager.h"

#include "core/loading/CloudsMenager.h"
#include "core/panels/UIBasePanel.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"

namespace tartlet {

/// One switch: its target, its background load, and whether its scene may activate yet.
struct LoadingMenager::Switch {
    std::string scene;
    std::shared_ptr<SceneLoad> load;
};

void LoadingMenager::Describe(Schema<LoadingMenager>& schema) {
    schema.Field("waitTime", &LoadingMenager::waitTime);
    schema.Field("keep", &LoadingMenager::keep);
    schema.Operation("Load", &LoadingMenager::Load);
}

void LoadingMenager::OnCreated() {
    if (!keep) return;
    Object* root = &object();
    while (root->parent()) root = root->parent();
    if (inst_ && inst_.get() != this) {
        engine().Destroy(root);
        return;
    }
    inst_ = this;
    engine().KeepAcrossLoads(*root);
}

void LoadingMenager::OnStarted() {
    if (!inst_) inst_ = this;
}

void LoadingMenager::OnDestroyed() {
    if (inst_.get() == this) inst_.reset();
}

void LoadingMenager::Load(const std::string& sceneName) {
    if (CloudsMenager* clouds = engine().FindObjectOfType<CloudsMenager>()) clouds->Close();
    UIBasePanel::ClearQueue();
    engine().time().timeScale = 1;
    loadSceneName = sceneName;
    loading_ = true;
    if (pending_) {
        // Not yet activated: aim the same switch elsewhere. A load already running is replaced,
        // since the engine activates only the latest background load.
        pending_->scene = sceneName;
        if (pending_->load) StartLoad(*pending_);
        return;
    }
    pending_ = std::make_shared<Switch>(Switch{sceneName, nullptr});
    StartRoutine(Run(pending_));
}

void LoadingMenager::StartLoad(Switch& run) {
    run.load = engine().LoadSceneAsync(run.scene);
    run.load->allowSceneActivation = false;
    asyncOperation = run.load;
}

Routine LoadingMenager::Run(std::shared_ptr<Switch> run) {
    co_await Seconds(kStartDelay);
    StartLoad(*run);
    const double started = engine().time().unscaledTime;
    co_await Seconds(waitTime);
    ActiveScene(run);
    std::shared_ptr<SceneLoad> load = run->load;
    co_await Until([load] { return load->isDone; });
    const double elapsedMs = (engine().time().unscaledTime - started) * 1000.0;
    Log::Info("code took {} milliseconds", static_cast<long long>(elapsedMs));
    co_await Seconds(kDoneDelay);
    DoneLoad(run);
}

void LoadingMenager::ActiveScene(const std::shared_ptr<Switch>& run) {
    // From here a new Load starts a switch of its own.
    if (pending_ == run) pending_.reset();
    if (run->load) run->load->allowSceneActivation = true;
}

void LoadingMenager::DoneLoad(const std::shared_ptr<Switch>& run) {
    if (asyncOperation == run->load) asyncOperation.reset();
    // A later switch keeps the flag up until it too is done.
    if (!pending_ && asyncOperation == nullptr) loading_ = false;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::LoadingMenager, "LoadingMenager")
