/*
 * Hands out copies of object templates and takes them back for reuse. Instantiate finds or makes
 * the template's pool, takes a copy, resets its pose, activates it and sends it "Reset"; Destroy
 * looks the object up in _ids and either returns it to its pool or really destroys it. The pools
 * sit in one app-wide map, while _ids belongs to the component that was current when the copy was
 * made.
 */
#include "core/pool/Spawner.h"

#include "core/AppScoped.h"
#include "core/fx/Placement.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr const char* kResetMessage = "Reset";

/// The pools by template, shared by every pool component of the app.
struct PoolMap {
    std::map<std::string, std::shared_ptr<Spawner::ObjectPool>, std::less<>> objectsMap;
};

std::map<std::string, std::shared_ptr<Spawner::ObjectPool>, std::less<>>& ObjectsMap() {
    return AppScoped<PoolMap>::Get().objectsMap;
}

tartlet::Engine& RunningEngine() {
    return tartlet::Engine::current();
}

}  // namespace

void Spawner::ObjectPool::Describe(tartlet::Schema<ObjectPool>& schema) {
    schema.Field("template", &ObjectPool::Template).Required();
    schema.Field("size", &ObjectPool::size);
    schema.Field("isDynamic", &ObjectPool::isDynamic);
}

void Spawner::Describe(tartlet::Schema<Spawner>& schema) {
    schema.Field("pool", &Spawner::pool);
    schema.Field("storage", &Spawner::storage);
    schema.Field("assets", &Spawner::assets);
}

std::uint64_t Spawner::Key(const tartlet::Object& obj) {
    const tartlet::HandleId id = obj.handle();
    // Index 5 with generation 2 gives 5 * 2^32 + 2 = 21474836482. With the generation in the key,
    // a new object that reuses a destroyed copy's index under another generation is not mistaken
    // for that copy. The cast comes before the shift so that the index is not shifted out of a
    // narrower type.
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// ---- one template's pool

void Spawner::ObjectPool::Initialize() {
    _objects.clear();
    // A negative size is raised to 0 first, since converting it to size_t would ask for an
    // enormous reserve; the loop then makes no copies.
    _objects.reserve(static_cast<std::size_t>(std::max(size, 0)));
    for (int number = 0; number < size; ++number) {
        // A copy that could not be made is left out, so the free list may be shorter than size.
        if (tartlet::Object* copy = InstantiateObject(number)) _objects.emplace_back(copy);
    }
}

tartlet::Object* Spawner::ObjectPool::Take() {
    // A free copy destroyed behind the pool's back is skipped, not handed out.
    while (!_objects.empty()) {
        // Copies are taken from the back: a pool filled with 0, 1 and 2 hands out 2 first, and the
        // copy returned last is the next to go out.
        tartlet::Object* copy = _objects.back().get();
        _objects.pop_back();
        if (copy) return copy;
    }
    if (isDynamic) {
        // The new copy is numbered with the new size, so a pool made with copies 0 to 2 names its
        // first grown copy 4.
        ++size;
        return InstantiateObject(size);
    }
    Spawner* owner = inst();
    // An exhausted pool of fixed size still delivers, but this extra object is not entered in
    // _ids, so Spawner::Destroy destroys it instead of pooling it.
    return RunningEngine().Instantiate(Template.name, owner ? owner->storage.get() : nullptr);
}

void Spawner::ObjectPool::Return(tartlet::Object* obj) {
    Spawner* owner = inst();
    tartlet::Object* home = owner ? owner->storage.get() : nullptr;
    if (home && obj->parent() != home) obj->SetParent(home);
    // Parking and deactivating come before the duplicate test, so a second return only hides the
    // copy again.
    obj->SetActive(false);
    // A copy returned twice would be handed to two callers; it stays on the list once.
    if (std::find(_objects.begin(), _objects.end(), tartlet::Ref<tartlet::Object>(obj)) != _objects.end()) return;
    _objects.reserve(static_cast<std::size_t>(std::max(size, 0)));
    _objects.emplace_back(obj);
}

tartlet::Object* Spawner::ObjectPool::InstantiateObject(int number) {
    Spawner* owner = inst();
    tartlet::Object* copy = RunningEngine().Instantiate(Template.name, owner ? owner->storage.get() : nullptr);
    if (!copy) return nullptr;
    copy->SetActive(false);
    copy->name(copy->name() + std::to_string(number));
    // This entry is what lets Destroy recognise the copy. shared_from_this requires the pool to be
    // owned by a shared_ptr already, so pools are created with make_shared before Initialize is
    // called.
    if (owner) owner->_ids[Key(*copy)] = shared_from_this();
    return copy;
}

// ---- the pool component

void Spawner::OnCreated() {
    inst_ = this;
    if (!assets) assets = object().GetComponent<Assets>();
    // The instance, the table and the storage are settled before the pools are filled, because
    // InstantiateObject puts each copy under the instance's storage and records it there.
    if (!storage) storage = &object();
    auto& objectsMap = ObjectsMap();
    for (ObjectPool& configured : pool) {
        if (objectsMap.contains(configured.Template.name)) {
            tartlet::Log::Error("Spawner - the template '{}' has two pools; the second is ignored",
                                configured.Template.name);
            continue;
        }
        auto made = std::make_shared<ObjectPool>(std::move(configured));
        made->Initialize();
        objectsMap.emplace(made->Template.name, made);
    }
    pool.clear();
}

void Spawner::OnDestroyed() {
    _ids.clear();
    // Only the pool in use owns the shared map; an older one going leaves the newer one working.
    if (inst_ == this) {
        inst_.reset();
        ObjectsMap().clear();
    }
}

// A template without a configured pool gets a growing one with a single copy, so the first use of
// a template costs more than later ones.
Spawner::ObjectPool& Spawner::GetObjectPool(const TemplateName& prefab) {
    auto& objectsMap = ObjectsMap();
    if (auto found = objectsMap.find(prefab.name); found != objectsMap.end()) return *found->second;
    auto made = std::make_shared<ObjectPool>();
    made->Template = prefab;
    made->size = 1;
    made->isDynamic = true;
    // Registered before it is filled: a copy's creation may ask for the same template.
    objectsMap.emplace(prefab.name, made);
    made->Initialize();
    return *made;
}

tartlet::Object* Spawner::Instantiate(const TemplateName& prefab, tartlet::Object* storage) {
    if (!prefab) {
        tartlet::Log::Error("Spawnner.Instantiate - template is null");
        return nullptr;
    }
    if (!inst()) {
        tartlet::Log::Error("Spawnner.Instantiate - inst == null");
        return RunningEngine().Instantiate(prefab.name);
    }
    // Holding the pool by shared_ptr keeps it alive through Take, even if code run by a new copy
    // clears the shared map.
    std::shared_ptr<ObjectPool> owner = GetObjectPool(prefab).shared_from_this();
    tartlet::Object* obj = owner->Take();
    if (!obj) return nullptr;
    if (storage) obj->SetParent(storage);
    // The pose is reset after the parent is set, as the scale is relative to the parent.
    // Activation and "Reset" come last, so handlers find the copy already in its clean pose.
    obj->position(glm::vec3(0));
    Fx::SetWorldEuler(*obj, glm::vec3(0));
    obj->localScale(glm::vec3(1));
    obj->SetActive(true);
    obj->SendMessage(kResetMessage);
    return obj;
}

tartlet::Object* Spawner::Instantiate(std::string_view assetName, tartlet::Object* storage) {
    Spawner* pool = inst();
    if (!pool) {
        tartlet::Log::Error("Spawnner.Instantiate inst == null");
        return nullptr;
    }
    Assets* table = pool->assets.get();
    if (!table) {
        tartlet::Log::Error("Spawnner.Instantiate assets == null");
        return nullptr;
    }
    const TemplateName prefab = table->GetTemplate(assetName);
    if (!prefab) {
        tartlet::Log::Error("Spawnner.Instantiate - no template named {}", assetName);
        return nullptr;
    }
    return Instantiate(prefab, storage);
}

void Spawner::Destroy(tartlet::Object* obj) {
    if (!obj) return;
    Spawner* pool = inst();
    if (!pool) {
        tartlet::Log::Error("Spawnner.Instantiate inst == null");
        obj->engine().Destroy(obj);
        return;
    }
    if (auto found = pool->_ids.find(Key(*obj)); found != pool->_ids.end()) {
        // A copy of the pointer, so the pool outlives Return even if the _ids entry is removed
        // meanwhile.
        std::shared_ptr<ObjectPool> owner = found->second;
        owner->Return(obj);
        return;
    }
    obj->engine().Destroy(obj);
}

bool Spawner::IsEmpty(const TemplateName& prefab) {
    if (!inst()) {
        tartlet::Log::Error("Spawnner.Instantiate inst == null");
        return false;
    }
    // Asking about a template that has no pool yet creates one and fills it with a copy, so this
    // query can instantiate an object.
    return GetObjectPool(prefab).IsEmpty();
}

TARTLET_COMPONENT(Spawner)
