#pragma once
// Casting a component to a class or interface that it may implement, fast for the usual "no".
// Finding components by type (GetComponent and its kin, the draw walk, the layout pass) asks this
// of every component of many objects on every frame, and most answers are no: a failed
// dynamic_cast walks the type's bases and compares type names. So the answer for each dynamic type
// is kept, per target type and thread, and only a yes pays for the cast. A type can have several
// type_info objects (one per shared library); each gives the same answer, so keying by its
// address stays right.

#include <typeinfo>
#include <unordered_map>

namespace tartlet {

/// dynamic_cast<T*>(component), none for none.
template <typename T, typename C>
T* ComponentCast(C* component) {
    if (!component) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*component);
    auto found = known.find(type);
    if (found == known.end()) found = known.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
    return found->second ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace tartlet
