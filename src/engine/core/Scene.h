#pragma once
// A scene: a named list of root objects. The engine holds the active scene and one more scene of
// the objects kept across loads. Scene files are short lists of templates (assets/scenes/*.yaml).

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    /// A new empty object, active, created at once (it has no components yet).
    Object* CreateObject(std::string name, Object* parent = nullptr);
    /// A root object by name, or a path below one ("Canvas/Panel").
    Object* Find(std::string_view path) const;

private:
    friend class Object;
    friend class Engine;

    Object* Adopt(std::unique_ptr<Object> object, Object* parent);
    std::unique_ptr<Object> Release(Object* object);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace tartlet
