#pragma once
// Casting a component to a class or interface that it may implement, fast for the usual "no".
// Finding components by type (GetComponent and its kin, the draw walk, the layout pass) asks this
// of every component of many objects on every frame, and most answers are no: a failed
// dynamic_cast walks the type's bases and compares type names, and even a yes to an interface
// is a walk. So each dynamic type has a CastTable, which a component finds once and keeps: one
// slot a target type, holding "not asked yet", "no", or where the target sits in the object
// (its offset from the Component, which is the same for every object of one dynamic type). Only
// the first question of a kind pays for the cast.
//
// Tables live for the process and are shared by every thread (bot jobs run apps side by side);
// a slot is written with the same answer by whichever thread asks first, so relaxed atomics do.
// A type can have several type_info objects (one per shared library), and so several tables or
// slots; each gives the same answer.

#include <atomic>
#include <cstdint>
#include <limits>
#include <typeinfo>

namespace tartlet {

class CastTable {
public:
    /// Target types beyond this many fall back to dynamic_cast.
    static constexpr int kSlots = 96;
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNo = kUnknown + 1;

    CastTable();
    /// The table of a dynamic type, made on its first use.
    static CastTable& For(const std::type_info& type);
    /// A slot for a new target type (kSlots and above: none).
    static int NextSlot();

    std::atomic<std::int32_t>& slot(int index) { return offsets_[index]; }

private:
    std::atomic<std::int32_t> offsets_[kSlots];
};

/// The slot of target type T, the same in every table.
template <typename T>
int CastSlot() {
    static const int slot = CastTable::NextSlot();
    return slot;
}

/// dynamic_cast<T*>(component), none for none.
template <typename T, typename C>
T* ComponentCast(C* component) {
    if (!component) return nullptr;
    const int index = CastSlot<T>();
    if (index >= CastTable::kSlots) return dynamic_cast<T*>(component);
    std::atomic<std::int32_t>& slot = component->casts().slot(index);
    const std::int32_t offset = slot.load(std::memory_order_relaxed);
    const auto base = reinterpret_cast<std::uintptr_t>(component);
    if (offset == CastTable::kUnknown) {
        T* cast = dynamic_cast<T*>(component);
        const auto at = reinterpret_cast<std::uintptr_t>(cast);
        slot.store(cast ? static_cast<std::int32_t>(static_cast<std::intptr_t>(at - base)) : CastTable::kNo,
                   std::memory_order_relaxed);
        return cast;
    }
    if (offset == CastTable::kNo) return nullptr;
    return reinterpret_cast<T*>(base + static_cast<std::uintptr_t>(static_cast<std::intptr_t>(offset)));
}

}  // namespace tartlet
