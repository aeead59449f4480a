/*
 * Runs the lookups that had to wait for the whole object tree, and turns paths into objects or a
 * located error.
 */
#include "engine/data/LoadContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace tartlet {

void LoadContext::RunDeferred() {
    // Resolving may not add more, but be safe against it.
    for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
    deferred_.clear();
}

Object* LoadContext::Resolve(Object* from, std::string_view path, const DataNode& where) const {
    Object* found = nullptr;
    if (!path.empty() && path.front() == '/') {
        std::string_view rest = path.substr(1);
        found = scene_.Find(rest);
        // The scene being loaded is asked first, so its objects hide kept ones at the same path.
        if (!found) found = engine_.keptScene().Find(rest);
    } else if (from) {
        found = from->Find(path);
    }
    if (!found) where.Fail("no object at '" + std::string(path) + "'");
    return found;
}

}  // namespace tartlet
