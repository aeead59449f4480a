#pragma once
// A scene object: a name, an active flag, a transform, a parent and children, and components.
// Objects are made by the scene loader from data, by Instantiate from a template, or by code with
// Scene::CreateObject. They are owned by their parent (or their scene, at the root) and freed only
// at the end of a frame, after every OnDisabled and OnDestroyed of the frame has run.

#include "engine/core/Handle.h"
#include "engine/core/Value.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Component;
class Engine;
class Scene;
struct DataNode;
struct TypeInfo;

class Object : public Handled {
public:
    Object(Scene& scene, std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value) { tag_ = std::move(value); }
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value; }

    // Activity. Activating an object whose components were never created creates them inside
    // this call (OnCreated, then OnEnabled); deactivating ends the routines hosted on it.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Hierarchy.
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    /// Moves this object under `newParent` (none: to its scene's root), keeping its local
    /// transform, or its world position when `keepWorld`.
    void SetParent(Object* newParent, bool keepWorld = false);
    /// A descendant by a path of names ("Panel/Title"); ".." steps up. None when missing.
    Object* Find(std::string_view path);
    /// The path from the scene root ("Root/Panel/Title"), for log lines and the driver.
    std::string Path() const;
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Transform: position, rotation in degrees (Euler, applied z last) and scale, relative to
    // the parent. World values walk up the parents; the world matrix is kept until any transform
    // of the engine changes (drawing and layout ask for it many times a frame, and nothing
    // moves while they run).
    const glm::vec3& localPosition() const { return localPosition_; }
    void localPosition(const glm::vec3& value) {
        if (value == localPosition_) return;
        localPosition_ = value;
        TransformChanged();
    }
    const glm::vec3& localEuler() const { return localEuler_; }
    void localEuler(const glm::vec3& value) {
        if (value == localEuler_) return;
        localEuler_ = value;
        TransformChanged();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void localScale(const glm::vec3& value) {
        if (value == localScale_) return;
        localScale_ = value;
        TransformChanged();
    }
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 position() const;
    void position(const glm::vec3& world);
    glm::vec3 lossyScale() const;

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* AddComponent(const TypeInfo& type);
    template <typename T>
    T* AddComponent();
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    /// Calls the operation `name` on every component of this object that has it, disabled ones
    /// too, in component order. Nothing happens while the object is inactive.
    void SendMessage(std::string_view name, const Value& argument = {});
    /// The same on this object and every active descendant.
    void BroadcastMessage(std::string_view name, const Value& argument = {});

    bool isDestroying() const { return destroying_; }
    /// The expanded data this object was built from (none for objects made in code).
    const std::shared_ptr<const DataNode>& data() const { return data_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;

    void PropagateActivity(bool wasActive);
    /// Every kept world matrix of the engine is stale.
    void TransformChanged() const;
    template <typename T, typename F>
    bool VisitChildrenComponents(bool includeInactive, F&& visit) const;

    Scene* scene_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    glm::vec3 localPosition_{0};
    glm::vec3 localEuler_{0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    mutable std::uint64_t worldEpoch_ = 0;  // the engine's transform epoch when world_ was made
    std::shared_ptr<const DataNode> data_;
};

}  // namespace tartlet
