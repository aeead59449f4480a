/*
 * Makes one cast table for each type_info on first request and numbers the target types in order
 * of first use, for the whole process.
 */
#include "engine/core/ComponentCast.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace tartlet {
namespace {

struct Tables {
    std::mutex lock;
    std::unordered_map<const std::type_info*, std::unique_ptr<CastTable>> byType;
};

Tables& AllTables() {
    static Tables* tables = new Tables();  // never freed: components may ask while statics go
    return *tables;
}

std::atomic<int> nextSlot{0};

}  // namespace

CastTable::CastTable() {
    for (auto& offset : offsets_) offset.store(kUnknown, std::memory_order_relaxed);
}

CastTable& CastTable::For(const std::type_info& type) {
    Tables& tables = AllTables();
    std::lock_guard hold(tables.lock);
    // The map holds pointers, so a table stays where it is when the map grows; components keep its
    // address.
    std::unique_ptr<CastTable>& table = tables.byType[&type];
    if (!table) table = std::make_unique<CastTable>();
    return *table;
}

int CastTable::NextSlot() {
    return nextSlot.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace tartlet
