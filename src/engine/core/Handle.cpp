/*
 * Keeps one process-wide table that turns handle ids into live targets. Allocate fills a slot and
 * returns its index with its current generation, Release retires that pair and frees the slot for
 * reuse, and Resolve accepts only a pair that still matches.
 */
#include "engine/core/Handle.h"

#include <fmt/format.h>

namespace tartlet {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Starts with one slot, so the first index given out is 1 and 0 can mean none.
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& HandleTable::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

HandleId HandleTable::Allocate(Handled* target) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].target = target;
    return {index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    // A second Release of the same id stops here; otherwise the slot would be listed as free twice
    // and shared by two targets.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].target = nullptr;
    ++slots[id.index].generation;
    FreeSlots().push_back(id.index);
}

Handled* HandleTable::Resolve(HandleId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
}

std::size_t HandleTable::LiveCount() {
    return Slots().size() - 1 - FreeSlots().size();
}

void ThrowEmptyRef(const char* typeName) {
    throw EngineFault(fmt::format("empty handle of type {} used", typeName));
}

}  // namespace tartlet
