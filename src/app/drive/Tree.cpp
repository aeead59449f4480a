/*
 * Writes the object tree as indented text, recursing from each root and taking texts and tap
 * points from ObjectView.
 */
#include "app/drive/Tree.h"

#include "app/drive/ObjectView.h"
#include "app/drive/Targets.h"
#include "engine/core/Component.h"
#include "engine/data/Schema.h"

#include <ostream>

namespace tartlet::drive {

void PrintTree(const Object& object, const Graphics& graphics, std::ostream& out, int depth) {
    // Returning here drops the whole subtree, so children of an inactive object are not listed
    // either.
    if (!object.activeSelf() || object.isDestroying()) return;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name();
    if (!object.components().empty()) {
        out << " [";
        bool first = true;
        for (const auto& component : object.components()) {
            out << (first ? "" : " ") << (component->enabled() ? "" : "-") << component->type().name;
            first = false;
        }
        out << "]";
    }
    if (std::optional<std::string> text = ObjectView::TextOf(object)) out << " \"" << *text << "\"";
    out << " @" << PixelText(ObjectView::TapPoint(object, graphics)) << "\n";
    for (const auto& child : object.children()) PrintTree(*child, graphics, out, depth + 1);
}

void PrintTree(const Targets& targets, const Graphics& graphics, std::ostream& out) {
    for (const Object* object : targets.All(true)) {
        // All also returns the descendants, which the recursion prints under their roots; without
        // this test nested objects would be listed again at depth 0.
        if (!object->parent()) PrintTree(*object, graphics, out, 0);
    }
}

}  // namespace tartlet::drive
