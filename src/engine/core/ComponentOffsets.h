#pragma once
// The layout pass and the canvas groups' walk ask for a Rect, a layout interface or a CanvasGroup
// of every UI object on every step, and at the fast speed of a bot run that is a hundred times a
// frame. ComponentCast keeps only whether a dynamic type is a T and pays a dynamic_cast for every
// yes, which is the usual answer for a Rect. This table keeps the answer as the distance from the
// component to its T part, the same for every object of one dynamic type, so no answer costs a
// cast twice; and the last dynamic type asked is checked before the table, as one object after
// another is a Rect. Per target type and thread, like ComponentCast's. A type can have several
// type_info objects (one per shared library); each gives the same answer.

#include "engine/core/Component.h"

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace tartlet {

template <typename T>
class ComponentOffsets {
public:
    /// dynamic_cast<T*>(component), none for none.
    static T* Cast(Component* component) {
        if (!component) return nullptr;
        const std::ptrdiff_t offset = Offset(*component);
        if (offset == kNot) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
    static const T* Cast(const Component* component) { return Cast(const_cast<Component*>(component)); }

    /// The first T among the object's components that are not being destroyed, as GetComponent.
    static T* Find(const Object& object) {
        for (const auto& component : object.components()) {
            if (component->isDestroying()) continue;
            if (T* found = Cast(component.get())) return found;
        }
        return nullptr;
    }

private:
    static constexpr std::ptrdiff_t kNot = std::numeric_limits<std::ptrdiff_t>::min();
    struct Known {
        const std::type_info* lastType = nullptr;
        std::ptrdiff_t lastOffset = kNot;
        std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    };

    static std::ptrdiff_t Offset(Component& component) {
        thread_local Known known;
        const std::type_info* type = &typeid(component);
        if (type == known.lastType) return known.lastOffset;
        auto found = known.offsets.find(type);
        if (found == known.offsets.end()) {
            T* cast = dynamic_cast<T*>(&component);
            const std::ptrdiff_t offset =
                cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component) : kNot;
            found = known.offsets.emplace(type, offset).first;
        }
        known.lastType = type;
        known.lastOffset = found->second;
        return found->second;
    }
};

}  // namespace tartlet
