/*
 * Implements the object tree: activity, ownership, transforms, components and messages. An object
 * is active only when it and all its ancestors have their flag set, so changes of flag or parent
 * compare that combined state before and after, and call the engine only when it differs. World
 * matrices are cached per object and checked against one counter in the engine, which each
 * transform change advances. Messages run game code in the middle of loops, so those loops go by
 * index.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Schema.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace tartlet {

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() {
    // Children and components go first, while this object's handle still resolves.
    children_.clear();
    components_.clear();
}

Engine& Object::engine() const {
    return scene_->engine();
}

bool Object::activeInHierarchy() const {
    for (const Object* at = this; at; at = at->parent_) {
        if (!at->activeSelf_) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes, because PropagateActivity compares it with the new
    // state.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    PropagateActivity(wasActive);
}

void Object::PropagateActivity(bool wasActive) {
    const bool isActive = activeInHierarchy();
    // Under an inactive parent, flipping the object's own flag changes nothing here, so the engine
    // is not called.
    if (wasActive == isActive) return;
    if (isActive) {
        engine().CreateSubtree(*this);
        engine().EnableSubtree(*this);
    } else {
        engine().DisableSubtree(*this);
    }
}

int Object::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int current = siblingIndex();
    if (current < 0) return;
    // The index means the place after the move. With A, B, C, moving A to 2 first leaves B, C and
    // then inserts at the end, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void Object::SetParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // Walks up from the new parent; meeting this object there would close a loop, and the upward
    // walks in this class would never end.
    for (Object* at = newParent; at; at = at->parent_) {
        if (at == this) throw EngineFault("SetParent: an object cannot become its own descendant");
    }
    // World position and activity depend on the ancestors, so both are taken before the object
    // leaves its old parent.
    const glm::vec3 world = position();
    const bool wasActive = activeInHierarchy();
    std::unique_ptr<Object> self = scene_->Release(this);
    Scene& target = newParent ? newParent->scene() : *scene_;
    target.Adopt(std::move(self), newParent);
    if (keepWorld) position(world);
    PropagateActivity(wasActive);
}

// Takes one name per step, and the first matching child that is not being destroyed wins. An empty
// path gives this object itself, while ".." above a root gives none. From Root, "Panel/../Title"
// enters Panel, steps back to Root and looks for its child Title.
Object* Object::Find(std::string_view path) {
    Object* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            at = at->parent_;
            continue;
        }
        Object* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == name && !child->destroying_) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return at;
}

std::string Object::Path() const {
    std::string path = name_;
    for (const Object* at = parent_; at; at = at->parent_) path = at->name_ + "/" + path;
    return path;
}

glm::mat4 Object::LocalMatrix() const {
    // Built as translate, rotate, scale, so a point is scaled first and moved last.
    glm::mat4 matrix = glm::translate(glm::mat4(1), localPosition_);
    if (localEuler_ != glm::vec3(0)) {
        matrix *= glm::mat4_cast(glm::quat(glm::radians(localEuler_)));
    }
    return glm::scale(matrix, localScale_);
}

glm::mat4 Object::WorldMatrix() const {
    const std::uint64_t epoch = scene_->engine().transformEpoch_;
    // A cached matrix holds only while the engine's counter stands where it stood when the matrix
    // was made. A miss asks the parent first, which refreshes any stale ancestors on the way.
    if (worldEpoch_ == epoch) return world_;
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldEpoch_ = epoch;
    return world_;
}

void Object::TransformChanged() const {
    // One increment makes all cached matrices stale without a walk through descendants. Code that
    // writes a transform field directly must do the same.
    ++scene_->engine().transformEpoch_;
}

glm::vec3 Object::position() const {
    return glm::vec3(WorldMatrix()[3]);
}

void Object::position(const glm::vec3& world) {
    if (!parent_) {
        localPosition(world);
        return;
    }
    glm::mat4 parentMatrix = parent_->WorldMatrix();
    // A scale of 0 makes the parent's matrix singular; the object then stays where it is.
    if (glm::determinant(parentMatrix) == 0.0f) return;
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = (14 - 10) / 2
    // = 2.
    localPosition(glm::vec3(glm::inverse(parentMatrix) * glm::vec4(world, 1)));
}

glm::vec3 Object::lossyScale() const {
    // Multiplies scales axis by axis and ignores rotation, so it is exact only when no rotation
    // mixes unequal scales.
    glm::vec3 scale = localScale_;
    for (const Object* at = parent_; at; at = at->parent_) scale *= at->localScale_;
    return scale;
}

Component* Object::AddComponent(const TypeInfo& type) {
    if (!type.create) throw EngineFault("AddComponent: '" + type.name + "' is not a component");
    std::unique_ptr<Component> component = type.create();
    // Owner and type are set before the engine is called, since SendMessage and the created
    // component rely on them.
    component->object_ = this;
    component->type_ = &type;
    Component* added = component.get();
    components_.push_back(std::move(component));
    // Created at once when the object is active; an inactive one is created when activated.
    if (activeInHierarchy() && !engine().isLoading_) {
        engine().CreateComponent(*added);
        if (added->enabled_) engine().EnableComponent(*added);
    }
    return added;
}

void Object::SendMessage(std::string_view name, const Value& argument) {
    if (!activeInHierarchy()) return;
    // By index: a receiver may add components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The pointer stays good if components_ grows during the call, because the vector holds
        // owning pointers and not the components themselves.
        Component* component = components_[i].get();
        if (component->destroying_) continue;
        const OperationInfo* operation = component->type().FindOperation(name);
        if (!operation) continue;
        Ref<Component> guard(component);
        engine().Guard(operation->name.c_str(), [&] { operation->call(component->type().self(component), argument); });
    }
}

void Object::BroadcastMessage(std::string_view name, const Value& argument) {
    if (!activeInHierarchy()) return;
    Ref<Object> self(this);
    SendMessage(name, argument);
    // Handlers may have ended this object, so the Ref is checked before children_ is touched.
    if (!self) return;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->activeSelf_) children_[i]->BroadcastMessage(name, argument);
    }
}

}  // namespace tartlet
