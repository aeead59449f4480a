/*
 * Rejects a map holding any key its loader does not list, failing at that key's value, so a
 * misspelt key is reported instead of ignored.
 */
#include "engine/anim/DataChecks.h"

#include <fmt/format.h>

#include <algorithm>

namespace tartlet {

void CheckKeys(const DataNode& node, std::initializer_list<std::string_view> allowed) {
    if (!node.IsMap()) node.Fail("expected a map");
    for (const auto& [key, value] : node.entries) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            value.Fail(fmt::format("unknown key '{}'", key));
        }
    }
}

}  // namespace tartlet
