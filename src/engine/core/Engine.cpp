/*
 * Drives scene objects from data to destruction, and the frame in between. Instantiate builds a
 * whole tree, then runs the created hooks and after them the enabled hooks; Step runs starts,
 * fixed steps, delayed calls, frame hooks and routines in a fixed order, and ends with queued
 * destruction and the scene change. Component hooks run inside Guard, so a failing one is logged
 * and the rest go on. Hooks may create, disable or destroy anything, so lists are copied first and
 * their entries checked again, mostly through handles, before use.
 */
#include "engine/core/Engine.h"

#include "engine/Log.h"
#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Schema.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

Engine* currentEngine = nullptr;

// Lists parents before their children. With activeOnly, an inactive object cuts off everything
// below it; parents above the root are not looked at.
void PreOrder(Object& root, std::vector<Object*>& out, bool activeOnly) {
    if (activeOnly && !root.activeSelf()) return;
    out.push_back(&root);
    for (const auto& child : root.children()) PreOrder(*child, out, activeOnly);
}

}  // namespace

Engine::Engine(Assets& assets)
    : assets_(assets),
      input_(&emptyInput_),
      scene_(std::make_unique<Scene>(*this, "")),
      kept_(std::make_unique<Scene>(*this, "KeptAcrossLoads")) {
    // The engine made last is the current one; the destructor clears the pointer only if it still
    // names this engine.
    currentEngine = this;
    routines_.onFault = [](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& fault) {
            Log::Fault(fmt::format("routine ended by a fault: {}", fault.what()));
        } catch (...) {
            Log::Fault("routine ended by an unknown fault");
        }
    };
}

Engine::~Engine() {
    // Everything gets its OnDisabled and OnDestroyed before anything is freed.
    std::vector<Object*> all;
    // Both scenes go into one DestroyNow call, so objects of either can still reach the other in
    // their last hooks.
    for (Scene* scene : {scene_.get(), kept_.get()}) {
        for (const auto& root : scene->roots()) all.push_back(root.get());
    }
    DestroyNow(all, {});
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw EngineFault("no engine is running");
    return *currentEngine;
}

bool Engine::hasCurrent() {
    return currentEngine != nullptr;
}

// Turns a standard exception into a log entry and false, with `where` naming the hook or
// operation, so the caller's loop carries on.
bool Engine::Guard(const char* where, const std::function<void()>& callback) {
    try {
        callback();
        return true;
    } catch (const EngineFault& fault) {
        Log::Fault(fmt::format("{}: {}", where, fault.what()));
    } catch (const DataError& error) {
        Log::Fault(fmt::format("{}: {}", where, error.what()));
    } catch (const std::exception& error) {
        Log::Fault(fmt::format("{}: unexpected exception: {}", where, error.what()));
    }
    return false;
}

// ---- lifecycle

void Engine::CreateComponent(Component& component) {
    if (component.created_ || component.destroying_) return;
    // Set before any callback, so that a nested request to create the same component does nothing.
    component.created_ = true;
    // Creation order becomes the order of the frame calls, as ForEachLive walks this list from the
    // front.
    live_.push_back(&component);
    for (EngineSystem* system : systems_) system->OnComponentCreated(component);
    Guard("OnCreated", [&] { component.OnCreated(); });
}

void Engine::EnableComponent(Component& component) {
    if (!component.created_ || component.live_ || component.destroying_ || !component.enabled_) return;
    if (!component.object_->activeInHierarchy()) return;
    // Set before the hook: if OnEnabled switches the component off again, DisableComponent finds
    // it live and OnDisabled still runs.
    component.live_ = true;
    // Switching off and on before the start queues the handle twice; RunPendingStarts skips the
    // second because started_ is then set.
    if (!component.started_) pendingStart_.push_back(component.handle());
    Guard("OnEnabled", [&] { component.OnEnabled(); });
}

void Engine::DisableComponent(Component& component) {
    if (!component.live_) return;
    // Cleared before the hook, so OnDisabled cannot be entered again for the same enabling.
    component.live_ = false;
    Guard("OnDisabled", [&] { component.OnDisabled(); });
}

void Engine::CreateSubtree(Object& root) {
    // Every object active in the data, with its parents, is created, in data order, even when
    // an earlier OnCreated deactivates it or a parent: that is how panels publish and then hide.
    std::vector<Object*> objects;
    PreOrder(root, objects, true);
    // Collected before the first hook runs, since a hook may add or remove objects and components
    // while the list is being worked through.
    std::vector<Ref<Component>> toCreate;
    for (Object* object : objects) {
        for (const auto& component : object->components()) {
            if (!component->created_) toCreate.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& component : toCreate) {
        if (component) CreateComponent(*component);
    }
}

void Engine::EnableSubtree(Object& root) {
    std::vector<Object*> objects;
    PreOrder(root, objects, true);
    std::vector<Ref<Component>> toEnable;
    for (Object* object : objects) {
        for (const auto& component : object->components()) toEnable.emplace_back(component.get());
    }
    for (const Ref<Component>& component : toEnable) {
        // Asked again for each component, because an earlier OnEnabled may have deactivated this
        // object. The component's own enabled flag is checked in EnableComponent.
        if (component && component->object_->activeInHierarchy()) EnableComponent(*component);
    }
}

void Engine::DisableSubtree(Object& root) {
    std::vector<Object*> objects;
    // Inactive children are included, since a routine may still be hosted on an object that was
    // deactivated on its own.
    PreOrder(root, objects, false);
    std::vector<HandleId> hosts;
    std::vector<Ref<Component>> toDisable;
    for (Object* object : objects) {
        hosts.push_back(object->handle());
        for (const auto& component : object->components()) toDisable.emplace_back(component.get());
    }
    // Routines end before the first OnDisabled, so the hooks find them already stopped.
    routines_.StopWhere(
        [&](const RoutineState& state) { return std::find(hosts.begin(), hosts.end(), state.host) != hosts.end(); });
    for (const Ref<Component>& component : toDisable) {
        // The objects must already be inactive when this runs, or nothing is disabled. The test is
        // repeated for each component because an earlier OnDisabled may have activated its object
        // again.
        if (component && !component->object_->activeInHierarchy()) DisableComponent(*component);
    }
}

void Engine::ForgetComponent(Component& component) {
    // Systems heard of the component only if it was created, so only then are they told that it is
    // gone.
    if (component.created_) {
        for (EngineSystem* system : systems_) system->OnComponentGone(component);
    }
    // The entry is blanked and not erased, because ForEachLive may be walking the list by index.
    // RunDestruction removes the blanks later.
    std::replace(live_.begin(), live_.end(), &component, static_cast<Component*>(nullptr));
}

// ---- instantiation

Object* Engine::Instantiate(std::string_view templateName, Object* parent) {
    // Holding the shared pointer keeps the template's data alive while the tree is built from it.
    std::shared_ptr<const DataNode> data;
    if (!Guard("Instantiate", [&] { data = assets_.Template(templateName); })) return nullptr;
    return Instantiate(*data, parent);
}

Object* Engine::Clone(const Object& original, Object* parent) {
    if (!original.data()) throw EngineFault("Clone: '" + original.Path() + "' was not made from data");
    // The copy is built afresh from the data, so changes made to the original since then are not
    // carried over, apart from the name.
    Object* copy = Instantiate(*original.data(), parent);
    // The name is set after Instantiate has run the hooks, so OnCreated still sees the name from
    // the data.
    if (copy) copy->name(original.name());
    return copy;
}

namespace {

// Both passes of BuildTree use this test, so they agree on which keys are components.
bool IsComponentKey(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

void ReadTransform(Object& object, const DataNode& data) {
    if (const DataNode* at = data.Get("at")) {
        // Starts from the present position, so [x, y] leaves z as it was.
        glm::vec3 position = object.localPosition();
        if (at->IsSequence() && (at->items.size() == 2 || at->items.size() == 3)) {
            for (std::size_t i = 0; i < at->items.size(); ++i) position[static_cast<int>(i)] = at->items[i].AsFloat();
        } else {
            at->Fail("at: expected [x, y] or [x, y, z]");
        }
        object.localPosition(position);
    }
    if (const DataNode* scale = data.Get("scale")) {
        if (scale->IsScalar()) {
            // A single number scales all three axes alike.
            object.localScale(glm::vec3(scale->AsFloat()));
        } else if (scale->IsSequence() && scale->items.size() >= 2 && scale->items.size() <= 3) {
            // Starts from ones, so [2, 3] becomes (2, 3, 1) and depth is not flattened.
            glm::vec3 value(1);
            for (std::size_t i = 0; i < scale->items.size(); ++i)
                value[static_cast<int>(i)] = scale->items[i].AsFloat();
            object.localScale(value);
        } else {
            scale->Fail("scale: expected a number or [x, y] or [x, y, z]");
        }
    }
    if (const DataNode* rotation = data.Get("rotation")) {
        if (rotation->IsScalar()) {
            // A single number turns the object about the z axis, in the plane of the screen for 2D
            // content.
            object.localEuler({0, 0, rotation->AsFloat()});
        } else if (rotation->IsSequence() && rotation->items.size() == 3) {
            object.localEuler(
                {rotation->items[0].AsFloat(), rotation->items[1].AsFloat(), rotation->items[2].AsFloat()});
        } else {
            rotation->Fail("rotation: expected degrees or [x, y, z]");
        }
    }
}

// A new key for objects must be listed here as well as read, or BuildTree rejects it as unknown.
constexpr std::string_view kObjectKeys[] = {"name", "active", "at", "scale", "rotation", "layer", "tag", "children"};

}  // namespace

Object* Engine::BuildTree(const DataNode& objectData, Object* parent, Scene& target, LoadContext& context) {
    // Objects and components first, then fields, so that a Ref may point anywhere in the tree.
    struct Built {
        Object* object;
        const DataNode* data;
    };
    std::vector<Built> built;
    // The copy is shared because each object's data_ points into it; one surviving object keeps
    // the whole copy alive, even after the caller's data is gone.
    auto shared = std::make_shared<const DataNode>(objectData);
    std::function<Object*(const DataNode&, Object*)> build = [&](const DataNode& data, Object* under) {
        if (!data.IsMap()) data.Fail("expected an object (a map)");
        std::string name = data.Get("name") ? data.Get("name")->AsText() : std::string("Object");
        Object* object = target.Adopt(std::make_unique<Object>(target, std::move(name)), under);
        // Each object keeps its part of the shared expanded data, for Clone.
        object->data_ = std::shared_ptr<const DataNode>(shared, &data);
        // Written straight to the field, so no hook fires while the tree is half built.
        if (const DataNode* active = data.Get("active")) object->activeSelf_ = active->AsBool();
        if (const DataNode* layer = data.Get("layer")) object->layer(layer->AsInt());
        if (const DataNode* tag = data.Get("tag")) object->tag(tag->AsText());
        ReadTransform(*object, data);
        for (const auto& [key, value] : data.entries) {
            if (IsComponentKey(key)) {
                const TypeInfo* type = TypeRegistry::Find(key);
                // A registered type without a create function counts as unknown too.
                if (!type || !type->create) value.Fail("unknown component '" + key + "'");
                object->AddComponent(*type);
            } else if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
                value.Fail("unknown key '" + key + "' (components start with a capital letter)");
            }
        }
        // Added before the children, so the first entry is the root, which the error path below
        // releases.
        built.push_back({object, &data});
        if (const DataNode* children = data.Get("children")) {
            for (const DataNode& child : children->items) build(child, object);
        }
        return object;
    };
    Object* root = nullptr;
    try {
        root = build(*shared, parent);
        for (const Built& item : built) {
            context.object(item.object);
            std::size_t index = 0;
            for (const auto& [key, value] : item.data->entries) {
                if (!IsComponentKey(key)) continue;
                // Components are matched to keys by position: the first pass added them in the
                // order of these entries, and this pass must walk the same order. The index moves
                // on before the null test, so a component without fields still uses up its place.
                Component& component = *item.object->components()[index++];
                if (value.IsNull()) continue;
                if (!value.IsMap()) value.Fail("component '" + key + "' needs a map of fields");
                // This flag belongs to Component and not to the type's own fields. Setting it
                // directly runs no hook; EnableComponent reads it later.
                if (const DataNode* enabled = value.Get("enabled")) component.enabled_ = enabled->AsBool();
                ReadFields(component.type(), component.type().self(&component), value, context, {"enabled"});
            }
        }
    } catch (const DataError&) {
        // Nothing of a bad tree was created; it goes without callbacks.
        if (!built.empty()) std::unique_ptr<Object> discarded = target.Release(built.front().object);
        // Instantiate catches this, restores the loading flag and logs the message.
        throw;
    }
    return root;
}

Object* Engine::Instantiate(const DataNode& objectData, Object* parent, Scene* scene) {
    // A parent decides the scene, even over the scene argument; without either, the object goes
    // into the current scene.
    Scene& target = parent ? parent->scene() : (scene ? *scene : *scene_);
    LoadContext context(*this, target);
    // While this is set, a nested Instantiate only builds and runs no hooks. The old value is kept
    // so that an inner call does not end an outer load.
    const bool wasLoading = std::exchange(isLoading_, true);
    Object* root = nullptr;
    try {
        root = BuildTree(objectData, parent, target, context);
        // Deferred work waits until the whole tree exists. It runs inside the try, so a data error
        // here also discards the tree.
        context.RunDeferred();
    } catch (const DataError& error) {
        isLoading_ = wasLoading;
        if (root) std::unique_ptr<Object> discarded = target.Release(root);
        Log::Fault(fmt::format("cannot instantiate: {}", error.what()));
        return nullptr;
    }
    isLoading_ = wasLoading;
    // An inactive root gets no hooks now.
    if (!isLoading_ && root->activeInHierarchy()) {
        Ref<Object> created(root);
        CreateSubtree(*root);
        // OnCreated may have destroyed or deactivated the root, so the Ref is tested before
        // anything is enabled.
        if (created && created->activeInHierarchy()) EnableSubtree(*created);
    }
    return root;
}

// ---- destruction

void Engine::Destroy(Object* object, float delay) {
    if (!object || object->destroying_) return;
    if (delay > 0) {
        // The object is not marked yet and works as usual until the time is due. With time at 10
        // and a delay of 2, it goes in the first sweep at 12 or later.
        pendingDestroy_.push_back({object->handle(), true, time_.time + delay});
        return;
    }
    // The whole subtree is marked at once, though the hooks and the freeing wait for
    // RunDestruction.
    std::vector<Object*> subtree;
    PreOrder(*object, subtree, false);
    for (Object* at : subtree) at->destroying_ = true;
    pendingDestroy_.push_back({object->handle(), true, 0});
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    // Asking twice before the sweep queues two entries; RunDestruction keeps one.
    pendingDestroy_.push_back({component->handle(), false, 0});
}

void Engine::DestroyNow(std::vector<Object*> objects, std::vector<Component*> components) {
    std::vector<Object*> all;
    for (Object* object : objects) PreOrder(*object, all, false);
    std::vector<Component*> dying;
    for (Object* object : all) {
        object->destroying_ = true;
        for (const auto& component : object->components()) dying.push_back(component.get());
    }
    dying.insert(dying.end(), components.begin(), components.end());
    std::vector<HandleId> hosts, members;
    for (Object* object : all) hosts.push_back(object->handle());
    for (Component* component : dying) members.push_back(component->handle());
    // Both handles matter: a routine may be hosted on one object and started by a component of
    // another, and the loss of either ends it.
    routines_.StopWhere([&](const RoutineState& state) {
        return std::find(hosts.begin(), hosts.end(), state.host) != hosts.end() ||
               std::find(members.begin(), members.end(), state.member) != members.end();
    });
    // All components are disabled before the first OnDestroyed, so that every OnDestroyed finds
    // the whole group switched off but still in memory.
    for (Component* component : dying) {
        component->destroying_ = true;
        CancelDelayedCalls(*component, {}, true);
        // DisableComponent looks only at live_, so OnDisabled still runs although destroying_ is
        // already set.
        DisableComponent(*component);
    }
    for (Component* component : dying) {
        // A component that was never created, as on an object that was never active, goes without
        // this hook.
        if (component->created_) Guard("OnDestroyed", [&] { component->OnDestroyed(); });
        ForgetComponent(*component);
    }
    // Only now, after every callback, is memory freed.
    for (Component* component : components) {
        Object& owner = component->object();
        auto& held = owner.components_;
        // Erasing the owning entry frees the component, so its pointer must not be used after
        // this.
        std::erase_if(held, [&](const auto& entry) { return entry.get() == component; });
    }
    for (Object* object : objects) {
        // Ownership ends with this loop turn, which frees the object.
        std::unique_ptr<Object> released = object->scene().Release(object);
    }
}

void Engine::RunDestruction() {
    // Callbacks may destroy more; keep going until nothing is due.
    for (int round = 0; round < 64; ++round) {
        std::vector<Object*> objects;
        std::vector<Component*> components;
        std::vector<PendingDestroy> later;
        for (const PendingDestroy& pending : pendingDestroy_) {
            if (pending.due > time_.time) {
                later.push_back(pending);
                continue;
            }
            // Handles resolve to nothing when the target has gone in the meantime, and the request
            // is then dropped.
            Handled* target = HandleTable::Resolve(pending.target);
            if (!target) continue;
            if (pending.isObject) {
                auto* object = static_cast<Object*>(target);
                // A child whose ancestor also goes is freed with it.
                bool underAnother = false;
                for (Object* at = object->parent(); at; at = at->parent()) {
                    // The full queue is searched, not the objects gathered so far, because the
                    // ancestor's request may come later than the child's.
                    for (const PendingDestroy& other : pendingDestroy_) {
                        if (other.isObject && other.due <= time_.time && other.target == at->handle())
                            underAnother = true;
                    }
                }
                if (!underAnother && std::find(objects.begin(), objects.end(), object) == objects.end()) {
                    objects.push_back(object);
                }
            } else {
                auto* component = static_cast<Component*>(target);
                // A component of an object that is going needs no entry of its own, since
                // DestroyNow gathers it with the object.
                if (!component->object().destroying_ &&
                    std::find(components.begin(), components.end(), component) == components.end()) {
                    components.push_back(component);
                }
            }
        }
        // Replaced before the hooks run, so that requests made by OnDisabled or OnDestroyed join
        // the new queue and are seen in the next round.
        pendingDestroy_ = std::move(later);
        if (objects.empty() && components.empty()) break;
        DestroyNow(objects, components);
    }
    // Step calls this after its walks over the list, so shifting the entries disturbs no index.
    std::erase(live_, nullptr);
}

// ---- delayed calls

std::uint64_t Engine::AddDelayedCall(Component& component, std::string_view operation, float delay, float interval) {
    // The name is checked when the call is scheduled, so a wrong one faults at the caller and not
    // later in a frame.
    if (!component.type().FindOperation(operation)) {
        throw EngineFault(fmt::format("{} has no operation '{}' to invoke", component.type().name, operation));
    }
    std::uint64_t id = nextDelayedId_++;
    // A negative delay counts as none. The interval is stored as positive for repeating and -1 for
    // once; 0 becomes a tiny positive value, as RunDelayedCalls repeats only positive intervals.
    delayed_.push_back({id, component.handle(), std::string(operation), time_.time + std::max(0.0f, delay),
                        interval > 0 ? interval : (interval == 0 ? 0.0001f : -1.0f)});
    return id;
}

void Engine::CancelDelayedCalls(const Component& component, std::string_view operation, bool all) {
    std::erase_if(delayed_, [&](const DelayedCall& call) {
        return call.component == component.handle() && (all || call.operation == operation);
    });
}

bool Engine::HasDelayedCall(const Component& component, std::string_view operation, bool any) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const DelayedCall& call) {
        return call.component == component.handle() && (any || call.operation == operation);
    });
}

void Engine::RunDelayedCalls() {
    // Due calls in time order; one added now never runs in this pass.
    std::vector<DelayedCall> due;
    for (const DelayedCall& call : delayed_) {
        if (call.due <= time_.time) due.push_back(call);
    }
    // Ids grow with each request, so calls due at the same time run in the order they were made.
    std::sort(due.begin(), due.end(),
              [](const auto& a, const auto& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
    for (const DelayedCall& call : due) {
        // Looked up by id each time, because the calls made so far may have added or removed
        // entries.
        auto found =
            std::find_if(delayed_.begin(), delayed_.end(), [&](const auto& held) { return held.id == call.id; });
        if (found == delayed_.end()) continue;  // cancelled by an earlier call
        if (call.interval > 0) {
            found->due = call.due + call.interval;
            // Missed repeats are not made up. With interval 1 and due 5, a pass at 5.2 sets 6, but
            // a pass at 7.5 finds 6 already past and sets 8.5.
            if (found->due <= time_.time) found->due = time_.time + call.interval;
        } else {
            // Removed before the call, so the operation can schedule itself again and IsInvoking
            // does not count the call in progress.
            delayed_.erase(found);
        }
        auto* component = static_cast<Component*>(HandleTable::Resolve(call.component));
        if (!component || component->destroying_) continue;
        Guard(call.operation.c_str(), [&] { component->Call(call.operation); });
    }
}

// ---- the frame

void Engine::SetServicePointer(std::type_index type, void* service) {
    // One pointer is kept for each type and a later one replaces it. The engine does not own the
    // service.
    for (auto& [known, pointer] : services_) {
        if (known == type) {
            pointer = service;
            return;
        }
    }
    services_.emplace_back(type, service);
}

void* Engine::ServicePointer(std::type_index type) const {
    for (const auto& [known, pointer] : services_) {
        if (known == type) return pointer;
    }
    return nullptr;
}

void Engine::AddSystem(EngineSystem* system) {
    // Systems are called in the order they were added. The engine keeps a bare pointer and still
    // calls systems while it is being destroyed, so a system must be removed before it dies.
    systems_.push_back(system);
}
void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

template <typename F>
void Engine::ForEachLive(F&& call) {
    // The count is fixed at the start, so components created during the walk wait for the next
    // one. An index is used because the list may grow and move.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = live_[i];
        if (!component || !component->live_ || !component->enabled_ || component->destroying_) continue;
        // Catches components enabled after RunPendingStarts, so OnStarted comes before their first
        // frame call.
        if (!component->started_) {
            component->started_ = true;
            Guard("OnStarted", [&] { component->OnStarted(); });
            // OnStarted may have disabled or destroyed its own component, which then gets no frame
            // call.
            if (!component->live_ || component->destroying_) continue;
        }
        call(*component);
    }
}

void Engine::RunPendingStarts() {
    // The queue is taken over whole, because OnStarted may enable other components and so add to
    // it.
    std::vector<HandleId> pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (HandleId id : pending) {
        auto* component = static_cast<Component*>(HandleTable::Resolve(id));
        if (!component || component->started_ || component->destroying_) continue;
        if (!component->isActiveAndEnabled() || !component->live_) continue;  // starts when enabled again
        component->started_ = true;
        Guard("OnStarted", [&] { component->OnStarted(); });
    }
}

void Engine::RunFixedSteps(float scaledDelta) {
    fixedAccumulator_ += scaledDelta;
    // A long frame runs at most a few fixed steps, so a stall cannot snowball.
    int steps = 0;
    while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < 8) {
        // The remainder carries over: with a fixed step of 0.02, a delta of 0.05 runs two steps
        // and leaves 0.01.
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        ForEachLive([](Component& component) {
            if (component.wantsFixedStep_) Engine::current().Guard("OnFixedStep", [&] { component.OnFixedStep(); });
        });
        for (EngineSystem* system : systems_) system->OnFixedStep(time_.fixedDeltaTime);
    }
    // At the limit the backlog is dropped, so the next frame does not begin with steps left over
    // from the stall.
    if (steps == 8) fixedAccumulator_ = 0;
}

void Engine::Step(const InputFrame& input, float scaledDelta, float unscaledDelta) {
    // Points at the caller's frame, which need only last for this call; the end of the step goes
    // back to the empty input.
    input_ = &input;
    time_.deltaTime = scaledDelta;
    time_.unscaledDeltaTime = unscaledDelta;
    time_.time += scaledDelta;
    time_.unscaledTime += unscaledDelta;
    clock_.Advance(unscaledDelta);
    ++time_.frameCount;
    routines_.clock() = {time_.frameCount, scaledDelta, unscaledDelta};

    for (EngineSystem* system : systems_) system->OnInput(input);
    // Starts come first, so a component enabled in the last step has started before its fixed
    // steps and delayed calls.
    RunPendingStarts();
    RunFixedSteps(scaledDelta);
    RunDelayedCalls();
    ForEachLive([this](Component& component) {
        if (component.wantsFrame_) Guard("OnFrame", [&] { component.OnFrame(); });
    });
    // Waiting routines go on after every OnFrame and before animation and the late frame.
    routines_.Tick();
    for (EngineSystem* system : systems_) system->OnAnimate(scaledDelta, unscaledDelta);
    ForEachLive([this](Component& component) {
        if (component.wantsLateFrame_) Guard("OnLateFrame", [&] { component.OnLateFrame(); });
    });
    for (EngineSystem* system : systems_) system->OnAfterLateFrame();
    routines_.TickEndOfFrame();
    // Destruction comes after the late frame and the end-of-frame routines, so objects marked in
    // this step last through it. The scene change follows once they are freed.
    RunDestruction();
    RunSceneChange();
    input_ = &emptyInput_;
}

void Engine::Frame(float realSeconds, const InputFrame& input) {
    const float real = std::clamp(realSeconds, 0.0f, kMaxFrameTime);
    const float scale = std::max(0.0f, time_.timeScale);
    // At normal speed or slower there is one step with a shortened delta. At scale 0 the frame
    // hooks still run, but scaled time stands still.
    if (scale <= 1.0f) {
        stepCarry_ = 0;
        Step(input, real * scale, real);
        return;
    }
    // Fast speed runs more steps of full length instead of longer ones. At scale 2.5 the first
    // frame runs 2 steps and carries 0.5; the next reaches 3.0 and runs 3.
    stepCarry_ += scale;
    int steps = static_cast<int>(std::floor(stepCarry_));
    stepCarry_ -= static_cast<float>(steps);
    const std::string sceneAtStart = scene_->name();
    for (int i = 0; i < steps; ++i) {
        // The remaining steps are dropped when the game slows down or changes scene, as they were
        // planned for the earlier state. The first step always runs.
        if (i > 0 && (time_.timeScale < scale || scene_->name() != sceneAtStart || isChangingScene())) {
            stepCarry_ = 0;
            break;
        }
        // Real time advances once; input reaches only the first step.
        Step(i == 0 ? input : emptyInput_, real, i == 0 ? real : 0.0f);
    }
}

void Engine::Draw(DrawList& list) {
    for (EngineSystem* system : systems_) system->OnDraw(list);
}

void Engine::AppPause(bool paused) {
    // Only live, enabled components hear of this, and one that has not started yet gets OnStarted
    // first.
    ForEachLive([&](Component& component) { Guard("OnAppPause", [&] { component.OnAppPause(paused); }); });
}

void Engine::AppFocus(bool focused) {
    ForEachLive([&](Component& component) { Guard("OnAppFocus", [&] { component.OnAppFocus(focused); }); });
}

void Engine::AppQuit() {
    ForEachLive([&](Component& component) { Guard("OnAppQuit", [&] { component.OnAppQuit(); }); });
}

}  // namespace tartlet
