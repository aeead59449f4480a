/*
 * Keeps the ownership tree of a scene: an object is held either by its parent's child list or by
 * the scene's root list. Adopt puts it into one of the two and Release takes it out, so moving an
 * object is a Release followed by an Adopt, with the caller as owner in between.
 */
#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace tartlet {

Object* Scene::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(parent ? parent->scene() : *this, std::move(name));
    return (parent ? parent->scene() : *this).Adopt(std::move(object), parent);
}

Object* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    // Roots may share a name, so a path that fails below one root goes on to the next.
    std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != rootName || root->isDestroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Scene::Adopt(std::unique_ptr<Object> object, Object* parent) {
    Object* adopted = object.get();
    adopted->parent_ = parent;
    adopted->TransformChanged();
    // Each object stores its scene, so the whole subtree is rewritten.
    std::function<void(Object&)> moveTo = [&](Object& at) {
        at.scene_ = this;
        for (const auto& child : at.children_) moveTo(*child);
    };
    moveTo(*adopted);
    if (parent) {
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return adopted;
}

std::unique_ptr<Object> Scene::Release(Object* object) {
    auto& siblings = object->parent_ ? object->parent_->children_ : roots_;
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& held) { return held.get() == object; });
    if (found == siblings.end()) return nullptr;
    std::unique_ptr<Object> released = std::move(*found);
    siblings.erase(found);
    // scene_ keeps its old value until Adopt sets it.
    object->parent_ = nullptr;
    object->TransformChanged();
    return released;
}

}  // namespace tartlet
