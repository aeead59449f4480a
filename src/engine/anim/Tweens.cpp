/*
 * Each maker method builds a TweenCore whose closures read and write one target, and returns a
 * handle made of this service and the core's id. OnAnimate moves the listed cores on, in order of
 * making, and fires their callbacks. An ended core is only marked dead; Sweep frees it at the end
 * of the pass, so pointers to cores stay good while callbacks run. Place moves a core out of the
 * list into a sequence, which owns it from then on and leaves a null slot behind.
 */
#include "engine/anim/Tweens.h"

#include "engine/Log.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/TweenCore.h"
#include "engine/core/Component.h"

#include <algorithm>

namespace tartlet {
namespace {

/// The live services, so that code finds the one of its engine; each takes itself out again.
std::vector<Tweens*>& LiveServices() {
    // Built on the first call, so it does not depend on the order in which other statics are set
    // up.
    static std::vector<Tweens*> services;
    return services;
}

// The transform tweens use three of the four channels; w stays 0 and their write closures drop it.
glm::vec4 Widen(const glm::vec3& value) {
    return {value, 0};
}

// Callers run this before Make, so a fault leaves no half-made tween in the list.
Animatable& AnimatableOf(Component& component, const char* call) {
    auto* animatable = dynamic_cast<Animatable*>(&component);
    if (!animatable) throw EngineFault(fmt::format("{}: {} cannot be animated", call, component.type().name));
    return *animatable;
}

}  // namespace

Tweens::Tweens(Engine& engine) : engine_(engine) {
    LiveServices().push_back(this);
    engine_.AddSystem(this);
}

Tweens::~Tweens() {
    engine_.RemoveSystem(this);
    std::erase(LiveServices(), this);
}

Tweens* Tweens::Find(const Engine& engine) {
    for (Tweens* service : LiveServices()) {
        if (&service->engine_ == &engine) return service;
    }
    return nullptr;
}

Tweens& Tweens::Of(const Engine& engine) {
    Tweens* service = Find(engine);
    if (!service) throw EngineFault("no Tweens service runs for this engine");
    return *service;
}

// ---- making tweens

TweenCore& Tweens::Make(bool isSequence) {
    auto core = std::make_unique<TweenCore>();
    core->id = nextId_++;
    core->isSequence = isSequence;
    if (isSequence) core->ease = Ease::Linear;
    TweenCore& made = *core;
    // The map holds a plain pointer. It stays valid when the vector grows or the core moves into a
    // sequence, because only the unique_ptr moves, never the core itself.
    byId_.emplace(made.id, &made);
    tweens_.push_back(std::move(core));
    return made;
}

// The handle gets the id and no pointer, so one kept after the tween has ended finds nothing
// through Get instead of a freed core.
Tween Tweens::Handle(TweenCore& core) {
    return Tween(this, core.id);
}

Tween Tweens::Move(Object& target, const glm::vec3& to, float seconds, Space space) {
    TweenCore& core = Make(false);
    // The closures outlive this call, so they hold a Ref and test it each time they run; the
    // reference `target` could dangle by then.
    Ref<Object> ref(&target);
    core.target = core.written = target.handle();
    core.duration = seconds;
    core.to = Widen(to);
    if (space == Space::World) {
        core.read = [ref] { return Widen(ref ? ref->position() : glm::vec3(0)); };
        core.write = [ref](const glm::vec4& value) {
            if (Object* object = ref.get()) object->position(glm::vec3(value));
        };
    } else {
        core.read = [ref] { return Widen(ref ? ref->localPosition() : glm::vec3(0)); };
        core.write = [ref](const glm::vec4& value) {
            if (Object* object = ref.get()) object->localPosition(glm::vec3(value));
        };
    }
    return Handle(core);
}

Tween Tweens::Scale(Object& target, const glm::vec3& to, float seconds) {
    TweenCore& core = Make(false);
    Ref<Object> ref(&target);
    core.target = core.written = target.handle();
    core.duration = seconds;
    core.to = Widen(to);
    // The fallback is 1, not 0 as for positions, because 1 is the neutral scale.
    core.read = [ref] { return Widen(ref ? ref->localScale() : glm::vec3(1)); };
    core.write = [ref](const glm::vec4& value) {
        if (Object* object = ref.get()) object->localScale(glm::vec3(value));
    };
    return Handle(core);
}

Tween Tweens::Rotate(Object& target, const glm::vec3& eulerTo, float seconds) {
    TweenCore& core = Make(false);
    Ref<Object> ref(&target);
    core.target = core.written = target.handle();
    core.duration = seconds;
    // The angles go in as given, with no wrapping here: 370 stays 370 and is not turned into 10.
    core.to = Widen(eulerTo);
    core.read = [ref] { return Widen(ref ? ref->localEuler() : glm::vec3(0)); };
    core.write = [ref](const glm::vec4& value) {
        if (Object* object = ref.get()) object->localEuler(glm::vec3(value));
    };
    return Handle(core);
}

Tween Tweens::Rotate(Object& target, float degreesZ, float seconds) {
    // The x and y angles are read now, not when the tween starts. If something else turns the
    // object about x during a delay, this tween still heads for the x angle of this moment.
    glm::vec3 euler = target.localEuler();
    euler.z = degreesZ;
    return Rotate(target, euler, seconds);
}

Tween Tweens::Tint(Component& target, Colour to, float seconds) {
    AnimatableOf(target, "Tint");
    TweenCore& core = Make(false);
    Ref<Component> ref(&target);
    // `target` is the owning object, so that KillOf on the object also finds tweens of its
    // components; `written` is the component that the closures change.
    core.target = target.object().handle();
    core.written = target.handle();
    core.duration = seconds;
    // Colour channels run to 255 and the animated ones to 1: 255 becomes 1.0 and 51 becomes 0.2.
    core.to = glm::vec4(to.r, to.g, to.b, to.a) / 255.0f;
    static constexpr std::string_view kChannels[] = {Animatable::kColourR, Animatable::kColourG, Animatable::kColourB,
                                                     Animatable::kColourA};
    core.read = [ref] {
        glm::vec4 value(1);
        // A dynamic_cast of a null pointer gives null, so this one test also covers a component
        // that is gone.
        if (auto* animatable = dynamic_cast<Animatable*>(ref.get())) {
            for (int i = 0; i < 4; ++i) value[i] = animatable->GetAnimated(kChannels[i]).value_or(1.0f);
        }
        return value;
    };
    core.write = [ref](const glm::vec4& value) {
        if (auto* animatable = dynamic_cast<Animatable*>(ref.get())) {
            for (int i = 0; i < 4; ++i) animatable->SetAnimated(kChannels[i], value[i]);
        }
    };
    return Handle(core);
}

Tween Tweens::Fade(Component& target, float alpha, float seconds) {
    Animatable& animatable = AnimatableOf(target, "Fade");
    // Chosen once, at the call. Property then checks the chosen name again, so a component with
    // neither channel faults there.
    const bool hasAlpha = animatable.GetAnimated(Animatable::kAlpha).has_value();
    return Property(target, std::string(hasAlpha ? Animatable::kAlpha : Animatable::kColourA), alpha, seconds);
}

Tween Tweens::Property(Component& target, std::string property, float to, float seconds) {
    Animatable& animatable = AnimatableOf(target, "Property");
    if (!animatable.GetAnimated(property)) {
        throw EngineFault(fmt::format("{} has no animated property '{}'", target.type().name, property));
    }
    TweenCore& core = Make(false);
    Ref<Component> ref(&target);
    core.target = target.object().handle();
    core.written = target.handle();
    core.duration = seconds;
    // Fills all four channels with the same number; the write closure uses x alone.
    core.to = glm::vec4(to);
    core.read = [ref, property] {
        auto* side = dynamic_cast<Animatable*>(ref.get());
        return glm::vec4(side ? side->GetAnimated(property).value_or(0.0f) : 0.0f);
    };
    core.write = [ref, property](const glm::vec4& value) {
        if (auto* side = dynamic_cast<Animatable*>(ref.get())) side->SetAnimated(property, value.x);
    };
    return Handle(core);
}

Tween Tweens::Value(float from, float to, float seconds, std::function<void(float)> setter) {
    TweenCore& core = Make(false);
    core.duration = seconds;
    core.from = glm::vec4(from);
    // There is no target to read a start from, so the start is given and marked as known. With no
    // target set either, a setter that reaches into a component needs Owner() to end along with
    // it.
    core.hasFrom = true;
    core.to = glm::vec4(to);
    core.write = [setter = std::move(setter)](const glm::vec4& value) {
        if (setter) setter(value.x);
    };
    return Handle(core);
}

TweenSequence Tweens::Sequence() {
    return TweenSequence(this, Make(true).id);
}

// ---- running and ending

TweenCore* Tweens::Get(std::uint64_t id) const {
    auto found = byId_.find(id);
    // A dead core stays in the map until the next Sweep, so it has to be filtered out here.
    // Children of a sequence are still found.
    return found == byId_.end() || found->second->dead ? nullptr : found->second;
}

void Tweens::Call(const std::function<void()>& callback, const char* what) {
    if (callback) engine_.Guard(what, callback);
}

void Tweens::Kill(TweenCore& core, bool complete) {
    // Makes a second kill harmless: the callbacks do not run again.
    if (core.dead) return;
    if (core.inSequence) {
        Log::Warning("a tween inside a sequence ends with its sequence; kill the sequence");
        return;
    }
    if (complete) {
        if (!core.Alive()) {
            core.dead = true;  // nothing of a destroyed target is touched, nor its callbacks
            return;
        }
        GoToEnd(core, [this](const std::function<void()>& callback) { Call(callback, "tween callback"); });
    }
    // Set before the callbacks, so that one of them killing this tween again returns at the top.
    // The core itself stays in memory until Sweep, which keeps `core` valid through both calls.
    core.dead = true;
    if (complete) Call(core.onComplete, "tween OnComplete");
    Call(core.onKill, "tween OnKill");
}

int Tweens::KillOf(const Object& target, bool complete) {
    // Collected first, because a callback run by Kill may make tweens and so reallocate the list
    // during the walk. The null test skips slots that Place has emptied.
    std::vector<TweenCore*> matching;
    for (const auto& core : tweens_) {
        if (core && !core->dead && core->target == target.handle()) matching.push_back(core.get());
    }
    for (TweenCore* core : matching) Kill(*core, complete);
    return static_cast<int>(matching.size());
}

void Tweens::KillAll(bool complete) {
    std::vector<TweenCore*> all;
    for (const auto& core : tweens_) {
        if (core && !core->dead) all.push_back(core.get());
    }
    for (TweenCore* core : all) Kill(*core, complete);
}

int Tweens::Count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& core) { return core && !core->dead; }));
}

void Tweens::OnAnimate(float deltaTime, float unscaledDeltaTime) {
    const CallbackRunner fire = [this](const std::function<void()>& callback) { Call(callback, "tween callback"); };
    // Tweens made during this pass (by callbacks) first run in the next frame.
    const std::size_t count = tweens_.size();
    // Walks by index, since a callback may grow the vector and invalidate iterators. With three
    // tweens at the start, one made by the first callback lands at index 3 and is not reached in
    // this pass.
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = tweens_[i].get();
        if (!core || core->dead || core->paused) continue;
        if (!core->Alive()) {
            core->dead = true;  // its target is gone: end quietly
            continue;
        }
        core->elapsed += core->unscaled ? unscaledDeltaTime : deltaTime;
        const bool finished = GoTo(*core, core->elapsed, fire);
        // A callback fired inside GoTo may have killed this tween; Kill has then already run the
        // closing callbacks, and they must not run twice.
        if (finished && !core->dead) {
            core->dead = true;
            Call(core->onComplete, "tween OnComplete");
            Call(core->onKill, "tween OnKill");
        }
    }
    // Erasing waits until the loop is over, as it would shift the indices still to be visited.
    Sweep();
}

void Tweens::Sweep() {
    // Freeing a sequence frees its children too, at every depth, so their ids must leave the map
    // as well or it would keep dangling pointers.
    std::function<void(const TweenCore&)> forget = [&](const TweenCore& core) {
        byId_.erase(core.id);
        for (const TweenCore::Placed& placed : core.children) forget(*placed.tween);
    };
    std::erase_if(tweens_, [&](const std::unique_ptr<TweenCore>& core) {
        // An emptied slot goes without `forget`: its core lives on in a sequence and must still be
        // found by id.
        if (!core) return true;
        if (!core->dead) return false;
        forget(*core);
        return true;
    });
}

void Tweens::Place(TweenCore& sequence, float at, std::uint64_t childId, bool join) {
    // Searches the list and not the map, because the owning slot is needed to move the core out. A
    // tween already in a sequence has no slot here, so it is refused below.
    auto slot = std::find_if(tweens_.begin(), tweens_.end(),
                             [&](const auto& core) { return core && core->id == childId && !core->dead; });
    if (slot == tweens_.end() || (*slot)->started || (*slot)->elapsed > 0 || slot->get() == &sequence) {
        Log::Warning("a sequence takes only a new tween that runs nowhere else");
        return;
    }
    TweenCore& child = **slot;
    if (child.Endless()) {
        Log::Warning("an endless tween plays once inside a sequence");
        child.loops = 1;
    }
    child.inSequence = true;
    // A joined tween ignores `at` and starts with the one placed before it. After a tween of 0.3 s
    // placed at 0.5, the length is 0.8; joining one of 1 s starts it at 0.5 too and makes the
    // length 1.5.
    if (join) at = sequence.lastStart;
    sequence.lastStart = at;
    sequence.length = std::max(sequence.length, at + child.Total());
    // Keeps the children sorted by start time, which this binary search itself relies on.
    // upper_bound puts a new child behind those with the same start, so equal starts keep the
    // order of adding.
    auto position = std::upper_bound(sequence.children.begin(), sequence.children.end(), at,
                                     [](float time, const TweenCore::Placed& placed) { return time < placed.at; });
    sequence.children.insert(position, TweenCore::Placed{at, std::move(*slot)});
    // The emptied slot is swept later: the list may be walked right now.
}

}  // namespace tartlet
