#pragma once
// Small helpers of the animation loaders, which read hand-written data strictly.

#include "engine/data/DataNode.h"
#include "engine/data/Readers.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

/// Fails at `node` when it is not a map or has a key outside `allowed`: the strict loader's
/// check for hand-written data.
void CheckKeys(const DataNode& node, std::initializer_list<std::string_view> allowed);

/// An enum value by its data name; an unknown name fails with the names there are.
template <typename E>
E ReadNamed(const DataNode& node, std::string_view what) {
    const auto& names = EnumNames<E>::names;
    if (node.IsScalar()) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (node.scalar == names[i]) return static_cast<E>(i);
        }
    }
    std::string known;
    for (const char* name : names) known += (known.empty() ? "" : ", ") + std::string(name);
    node.Fail("unknown " + std::string(what) + " '" + node.scalar + "' (" + known + ")");
}

/// Sorts by a key and keeps the data order of equal keys (lists here are short).
template <typename T, typename Key>
void SortKeepingOrder(std::vector<T>& items, Key key) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && key(items[j]) < key(items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
}

}  // namespace tartlet
