#pragma once
// The state of one instantiation: the object whose fields are being read, and the references that
// wait until the whole tree exists. A path is relative to the object that holds the field:
// "Title" is a child, "Panel/Title" a descendant, ".." the parent, "." the object itself, and
// "/Name/..." starts from a root object of the scene (or of the objects kept across loads).

#include "engine/data/DataNode.h"

#include <functional>
#include <string_view>
#include <vector>

namespace tartlet {

class Engine;
class Object;
class Scene;

class LoadContext {
public:
    LoadContext(Engine& engine, Scene& scene) : engine_(engine), scene_(scene) {}

    Engine& engine() const { return engine_; }
    Scene& scene() const { return scene_; }
    Object* object() const { return object_; }
    void object(Object* value) { object_ = value; }

    /// Runs `resolve` once every object of the instantiation exists.
    void Defer(std::function<void()> resolve) { deferred_.push_back(std::move(resolve)); }
    void RunDeferred();

    /// The object at `path` from `from`; fails at `where` when there is none.
    Object* Resolve(Object* from, std::string_view path, const DataNode& where) const;

private:
    Engine& engine_;
    Scene& scene_;
    Object* object_ = nullptr;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace tartlet
