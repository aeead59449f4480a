#pragma once
// The engine: the active scene and the objects kept across loads, time, the frame loop, routines,
// delayed calls, creation and destruction. One Engine runs one app; tests make a fresh one each.
//
// A frame, in order: input, pending starts, fixed steps, due delayed calls in time order, OnFrame,
// routines, animators and tweens (systems), OnLateFrame, end-of-frame waits, destruction, scene
// change, then drawing. Frame time is capped at 0.1 s and is 0 at time scale 0. A time scale
// above 1 runs several ordinary steps for one drawn frame: input reaches only the first, real time
// advances once, fractions carry over, and a lowered scale or a scene change drops the rest.

#include "engine/Input.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace tartlet {

class Assets;
class Component;
class DrawList;
class LoadContext;
struct DataNode;
struct TypeInfo;

struct Time {
    float deltaTime = 0;          // scaled, seconds
    float unscaledDeltaTime = 0;  // real, capped at kMaxFrameTime
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    std::uint64_t frameCount = 0;
};

/// A part of the engine that acts in fixed places of the frame: UI, animation, physics, audio.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput(const InputFrame& input) {}
    virtual void OnFixedStep(float step) {}
    /// Animators and tweens: after the routines, before OnLateFrame.
    virtual void OnAnimate(float deltaTime, float unscaledDeltaTime) {}
    /// After OnLateFrame: layout and anything that must see the frame's final state.
    virtual void OnAfterLateFrame() {}
    virtual void OnDraw(DrawList& list) {}
    virtual void OnSceneChanged() {}
    /// A component was created (before its OnCreated), or is about to be freed: for systems that
    /// keep their own list of some kind of component rather than search the tree each frame.
    virtual void OnComponentCreated(Component& component) {}
    virtual void OnComponentGone(Component& component) {}
};

/// A background scene load. Activation waits until `allowSceneActivation` is set.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;  // 0.9 once loaded and held, 1 when active
    bool isDone = false;
    bool allowSceneActivation = true;
};

class Engine {
public:
    static constexpr float kMaxFrameTime = 0.1f;

    explicit Engine(Assets& assets);
    Engine(const Engine&) = delete;
    ~Engine();

    /// The engine of the running app, for code that has no object at hand (static instances).
    static Engine& current();
    static bool hasCurrent();

    Assets& assets() const { return assets_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    const InputFrame& input() const { return *input_; }
    RoutineScheduler& routines() { return routines_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }

    // ---- services: one object of a type that the app installs (sprites, fonts, audio ...)
    template <typename T>
    void SetService(T* service) {
        SetServicePointer(typeid(T), service);
    }
    template <typename T>
    T* Service() const {
        return static_cast<T*>(ServicePointer(typeid(T)));
    }

    // ---- scenes
    Scene& scene() { return *scene_; }
    Scene& keptScene() { return *kept_; }
    /// Loads a scene at the end of this frame, keeping the time scale.
    void LoadScene(std::string_view name);
    /// Loads a scene in the background; it becomes active once allowed.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    /// Moves a root object (and its subtree) into the scene of objects kept across loads.
    void KeepAcrossLoads(Object& root);
    /// Raised after a scene's objects are created, with the scene.
    Event<Scene&> sceneLoaded;
    bool isChangingScene() const;

    // ---- objects
    /// Instantiates a template (assets/templates/<name>.yaml) under `parent` (none: scene root).
    Object* Instantiate(std::string_view templateName, Object* parent = nullptr);
    /// Instantiates expanded object data, as the scene loader does.
    Object* Instantiate(const DataNode& objectData, Object* parent, Scene* scene = nullptr);
    /// A copy of a live object and its subtree, made from the data it was built from.
    Object* Clone(const Object& original, Object* parent);
    /// Destroys at the end of the frame (or after `delay` seconds of scaled time). Twice is harmless.
    void Destroy(Object* object, float delay = 0);
    void Destroy(Component* component);
    /// The first live component of type T in the active scene or the kept objects.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // ---- the frame
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    /// Runs one drawn frame worth of steps for `realSeconds` of real time.
    void Frame(float realSeconds, const InputFrame& input);
    /// Fills the draw list from every system, in order of addition.
    void Draw(DrawList& list);

    // ---- app events, passed to every live component
    void AppPause(bool paused);
    void AppFocus(bool focused);
    void AppQuit();

    /// Runs `callback` guarded: an engine fault or exception is logged with `where` and stops there.
    bool Guard(const char* where, const std::function<void()>& callback);

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    struct DelayedCall {
        std::uint64_t id;
        HandleId component;
        std::string operation;
        double due;
        float interval;  // < 0: once
    };
    struct PendingDestroy {
        HandleId target;
        bool isObject;
        double due;
    };

    void SetServicePointer(std::type_index type, void* service);
    void* ServicePointer(std::type_index type) const;
    void Step(const InputFrame& input, float scaledDelta, float unscaledDelta);
    void RunPendingStarts();
    void RunFixedSteps(float scaledDelta);
    void RunDelayedCalls();
    template <typename F>
    void ForEachLive(F&& call);
    void RunDestruction();
    void RunSceneChange();
    void ActivateScene(const std::string& name, const DataNode* parsed);
    Object* BuildTree(const DataNode& objectData, Object* parent, Scene& target, LoadContext& context);

    // Lifecycle plumbing used by Object and Component.
    void CreateSubtree(Object& root);
    void EnableSubtree(Object& root);
    void DisableSubtree(Object& root);
    void CreateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void ForgetComponent(Component& component);
    void DestroyNow(std::vector<Object*> objects, std::vector<Component*> components);

    std::uint64_t AddDelayedCall(Component& component, std::string_view operation, float delay, float interval);
    void CancelDelayedCalls(const Component& component, std::string_view operation, bool all);
    bool HasDelayedCall(const Component& component, std::string_view operation, bool any) const;

    Assets& assets_;
    bool isLoading_ = false;  // inside an instantiation: creation waits for the whole tree
    Time time_;
    const InputFrame* input_;
    InputFrame emptyInput_;
    RoutineScheduler routines_;
    Clock clock_;
    Random random_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> kept_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::pair<std::type_index, void*>> services_;
    std::vector<Component*> live_;  // created components in creation order; nullptr once gone
    std::vector<HandleId> pendingStart_;
    std::vector<DelayedCall> delayed_;
    std::uint64_t nextDelayedId_ = 1;
    std::vector<PendingDestroy> pendingDestroy_;
    float fixedAccumulator_ = 0;
    float stepCarry_ = 0;
    std::string pendingScene_;
    std::shared_ptr<SceneLoad> pendingLoad_;
    std::shared_ptr<void> pendingParse_;  // the background parse of pendingLoad_
    std::uint64_t transformEpoch_ = 1;    // counts transform changes; objects keep world matrices by it
};

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) {
    for (Scene* scene : {scene_.get(), kept_.get()}) {
        for (const auto& root : scene->roots()) {
            if (T* found = root->template GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Scene* scene : {scene_.get(), kept_.get()}) {
        for (const auto& root : scene->roots()) {
            auto more = root->template GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

}  // namespace tartlet
