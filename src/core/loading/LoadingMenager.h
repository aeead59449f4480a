#pragma once
// The one scene switcher of the player's flow. Load closes the clouds of the scene being left,
// empties the panel queue, restores normal time and, 0.5 s later, loads the next scene in the
// background with its activation held for `waitTime`, so the closing clouds are seen: the new
// scene replaces the old one no earlier than 2.5 s after Load. Loading stays true until 0.2 s
// after the load reports done. A Load made before the running switch activated its scene only
// changes that switch's target; one made after gets a switch of its own, with its own handle and
// timers, so no switch is ever left unactivated. Lives on an object kept across loads.

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace tartlet {

struct SceneLoad;

class LoadingMenager : public Component {
public:
    static void Describe(Schema<LoadingMenager>& schema);

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kDoneDelay = 0.2f;

    static LoadingMenager* inst() { return inst_.get(); }

    void Load(const std::string& sceneName);
    /// A switch is under way (the back key starts no second one while it is).
    bool Loading() const { return loading_; }

    float waitTime = 2;
    /// Keep this switcher's root across loads; a switcher of a later scene then removes itself.
    /// Scenes whose root is kept by other means leave it false.
    bool keep = false;
    std::shared_ptr<SceneLoad> asyncOperation;
    std::string loadSceneName;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct Switch;
    Routine Run(std::shared_ptr<Switch> run);
    void StartLoad(Switch& run);
    /// The held activation ends: the switch's scene may replace the current one.
    void ActiveScene(const std::shared_ptr<Switch>& run);
    /// The switch is over: its handle goes, and the flag falls once no later switch runs.
    void DoneLoad(const std::shared_ptr<Switch>& run);

    static inline Ref<LoadingMenager> inst_;
    std::shared_ptr<Switch> pending_;  // the switch whose scene is not yet activated
    bool loading_ = false;
};

}  // namespace tartlet
