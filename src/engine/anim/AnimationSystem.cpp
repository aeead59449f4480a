#include "engine/anim/AnimationSystem.h"

#include "engine/anim/AnimationRefs.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Director.h"
#include "engine/anim/PoseBindings.h"
#include "engine/assets/Assets.h"
#include "engine/data/LoadContext.h"

#include <algorithm>

namespace tartlet {
namespace {

/// The live systems, so that a component finds the one of its engine. Each system adds itself
/// and takes itself out again, so nothing outlives an app.
std::vector<AnimationSystem*>& LiveSystems() {
    static std::vector<AnimationSystem*> systems;
    return systems;
}

/// Loads the animation files that an object's data and its children's name, as the Animator's and
/// the Director's fields would on instantiation. A name that does not load is left for the strict
/// loader to report at its line when an object is made.
void PreloadNamedIn(AnimationLibrary& library, const DataNode& object) {
    if (!object.IsMap()) return;
    auto load = [](auto&& read) {
        try {
            read();
        } catch (const DataError&) {
            // Reported later: the strict loader names the file and line when the object is made.
        }
    };
    if (const DataNode* animator = object.Get("Animator"); animator && animator->IsMap()) {
        if (const DataNode* use = animator->Get("use"); use && use->IsScalar())
            load([&] { library.Controller(use->scalar); });
        if (const DataNode* clips = animator->Get("clips"); clips && clips->IsSequence()) {
            for (const DataNode& clip : clips->items) {
                if (clip.IsScalar()) load([&] { library.Clip(clip.scalar); });
            }
        }
    }
    if (const DataNode* director = object.Get("Director"); director && director->IsMap()) {
        if (const DataNode* sequence = director->Get("sequence"); sequence && sequence->IsScalar())
            load([&] { library.Sequence(sequence->scalar); });
    }
    if (const DataNode* children = object.Get("children"); children && children->IsSequence()) {
        for (const DataNode& child : children->items) PreloadNamedIn(library, child);
    }
}

}  // namespace

template <typename T>
void AnimationSystem::StepAll(const std::vector<Ref<T>>& list, float deltaTime, float unscaledDeltaTime) {
    // From a copy: a step may enable or disable others.
    const std::vector<Ref<T>> snapshot = list;
    for (const Ref<T>& entry : snapshot) {
        T* target = entry.get();
        if (!target || !target->isActiveAndEnabled()) continue;
        const float delta = target->unscaled() ? unscaledDeltaTime : deltaTime;
        engine_.Guard("animation step", [&] { target->Step(delta); });
    }
}

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine), library_(engine.assets()) {
    LiveSystems().push_back(this);
    engine_.AddSystem(this);
    engine_.assets().clipExists = [this](std::string_view name) { return library_.Exists(name); };
    // A pool makes its first object of a template during play; its animations load with the template.
    engine_.assets().templateExpanded = [this](const DataNode& object) { PreloadNamedIn(library_, object); };
}

AnimationSystem::~AnimationSystem() {
    engine_.assets().clipExists = nullptr;
    engine_.assets().templateExpanded = nullptr;
    engine_.RemoveSystem(this);
    std::erase(LiveSystems(), this);
}

AnimationSystem* AnimationSystem::Find(const Engine& engine) {
    for (AnimationSystem* system : LiveSystems()) {
        if (&system->engine_ == &engine) return system;
    }
    return nullptr;
}

AnimationSystem& AnimationSystem::Of(const Engine& engine) {
    AnimationSystem* system = Find(engine);
    if (!system) throw EngineFault("no AnimationSystem runs for this engine");
    return *system;
}

void AnimationSystem::OnAnimate(float deltaTime, float unscaledDeltaTime) {
    StepAll(animators_, deltaTime, unscaledDeltaTime);
    StepAll(directors_, deltaTime, unscaledDeltaTime);
    std::erase_if(animators_, [](const Ref<Animator>& entry) { return !entry; });
    std::erase_if(directors_, [](const Ref<Director>& entry) { return !entry; });
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.emplace_back(&animator);
}
void AnimationSystem::Remove(Animator& animator) {
    std::erase(animators_, Ref<Animator>(&animator));
}
void AnimationSystem::Add(Director& director) {
    if (std::find(directors_.begin(), directors_.end(), &director) == directors_.end())
        directors_.emplace_back(&director);
}
void AnimationSystem::Remove(Director& director) {
    std::erase(directors_, Ref<Director>(&director));
}

// ---- the loader's side (AnimationRefs.h)

AnimationLibrary& LibraryFor(LoadContext& context, const DataNode& where) {
    AnimationSystem* system = AnimationSystem::Find(context.engine());
    if (!system) where.Fail("animation data needs an AnimationSystem, and none runs");
    return system->library();
}

void CheckTargetsLater(LoadContext& context, std::vector<std::shared_ptr<const AnimationClip>> clips) {
    Object* root = context.object();
    if (!root) return;
    context.Defer([root, clips = std::move(clips)] {
        for (const auto& clip : clips) PoseBindings::Check(*root, *clip);
    });
}

void CheckTargetsLater(LoadContext& context, std::shared_ptr<const SequenceAsset> sequence) {
    Object* root = context.object();
    if (!root) return;
    context.Defer([root, sequence = std::move(sequence)] {
        for (const SequenceTrack& track : sequence->tracks()) {
            Object* target = root->Find(track.target);
            if (!target)
                throw DataError(fmt::format("{}no object at '{}' below '{}'", track.where, track.target, root->Path()));
            for (const SequenceClip& clip : track.clips) {
                if (clip.clip) PoseBindings::Check(*target, *clip.clip);
            }
        }
    });
}

}  // namespace tartlet
