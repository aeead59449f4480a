#pragma once
// The scene's object pool. It hands out copies of object templates and takes them back, so that
// short-lived objects (effects, markers, flying pieces, tiles) are reused instead of being made
// and destroyed again. Each template has one pool, shared by the whole app; a template asked for
// the first time gets a growing pool of one copy. A copy belongs to its pool for the life of the
// scene: it is out (with a caller) or free (inactive under `storage`). Copies handed out arrive
// active at the world origin, unturned, at unit scale, and receive the message "Reset", in which
// components with per-use state clear it (the effect runner drops its effects); a reused copy
// does not get OnStarted again. Pooled objects go back through Destroy, never by plain
// destruction. Names are resolved through the Assets table on the pool's object.
//
// All operations but the hooks are static and act on the pool in use (inst), the last one made.

#include "core/pool/Assets.h"
#include "core/pool/TemplateName.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class Spawner : public tartlet::Component {
public:
    /// The copies of one template.
    class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
    public:
        static void Describe(tartlet::Schema<ObjectPool>& schema);

        /// Makes `size` free copies.
        void Initialize();
        /// A free copy; when none is left a new tracked copy (growing pool) or an untracked one.
        tartlet::Object* Take();
        /// Puts a tracked copy back on the free list, inactive under the pool's storage.
        void Return(tartlet::Object* obj);
        /// A new inactive copy under the pool's storage, named with `number`, tracked by the pool.
        tartlet::Object* InstantiateObject(int number);
        bool IsEmpty() const { return _objects.empty(); }

        TemplateName Template;
        /// Tracked copies made so far.
        int size = 0;
        /// Grows when empty; a fixed pool hands out untracked copies instead.
        bool isDynamic = true;

    private:
        std::vector<tartlet::Ref<tartlet::Object>> _objects;  // free copies, last in first out
    };

    static void Describe(tartlet::Schema<Spawner>& schema);

    /// The pool in use; none once it is destroyed.
    static Spawner* inst() { return inst_.get(); }

    /// A copy of the template registered under `assetName`, attached to `storage` when given.
    static tartlet::Object* Instantiate(std::string_view assetName, tartlet::Object* storage = nullptr);
    /// A copy of the template, attached to `storage` when given.
    static tartlet::Object* Instantiate(const TemplateName& prefab, tartlet::Object* storage = nullptr);
    /// Returns a tracked copy to its pool; destroys anything else at the end of the frame.
    static void Destroy(tartlet::Object* obj);
    static bool IsEmpty(const TemplateName& prefab);
    static ObjectPool& GetObjectPool(const TemplateName& prefab);

    /// The pools the scene sets up (template, size, growth); used at creation only.
    std::vector<ObjectPool> pool;
    /// Where free copies wait; the pool's own object when not set.
    tartlet::Ref<tartlet::Object> storage;
    /// The table of names; the Assets component on the pool's own object when not set.
    tartlet::Ref<Assets> assets;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static std::uint64_t Key(const tartlet::Object& obj);

    static inline tartlet::Ref<Spawner> inst_;
    /// Every tracked copy and the pool it belongs to.
    std::unordered_map<std::uint64_t, std::shared_ptr<ObjectPool>> _ids;
};
