/*
 * Finds components by type on an object, below it or above it. The two searches through children
 * share VisitChildrenComponents, a depth-first walk that takes an object's own components before
 * its children and runs until the visitor returns false. Components being destroyed are passed
 * over.
 */
#pragma once
// Template members of Object that need the complete Component; included by Component.h.

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/data/Schema.h"

namespace tartlet {

template <typename T>
T* Object::AddComponent() {
    const TypeInfo* type = TypeRegistry::Find(typeid(T));
    if (!type) throw EngineFault(std::string("component type is not registered: ") + typeid(T).name());
    return static_cast<T*>(AddComponent(*type));
}

template <typename T>
T* Object::GetComponent() const {
    for (const auto& component : components_) {
        if (component->destroying_) continue;
        if (T* found = ComponentCast<T>(component.get())) return found;
    }
    return nullptr;
}

template <typename T, typename F>
bool Object::VisitChildrenComponents(bool includeInactive, F&& visit) const {
    // An inactive start has no matches but returns true, because false is kept for a visitor that
    // wants to stop.
    if (!includeInactive && !activeInHierarchy()) return true;
    for (const auto& component : components_) {
        if (component->destroying_) continue;
        if (T* found = ComponentCast<T>(component.get())) {
            if (!visit(found)) return false;
        }
    }
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        // Passing false upward ends the walk at every level, so later siblings are not visited
        // after a stop.
        if (!child->template VisitChildrenComponents<T>(includeInactive, visit)) return false;
    }
    return true;
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    VisitChildrenComponents<T>(includeInactive, [&](T* found) {
        result = found;
        // Stops at the first match, while the list version below returns true to collect them all.
        return false;
    });
    return result;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitChildrenComponents<T>(includeInactive, [&](T* found) {
        result.push_back(found);
        return true;
    });
    return result;
}

template <typename T>
T* Object::GetComponentInParent() const {
    // Starts with the object itself and does not look at activity.
    for (const Object* at = this; at; at = at->parent_) {
        if (T* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace tartlet
