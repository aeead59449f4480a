/*
 * Holds the steps that the concrete groups build on: reading padding, turning an alignment into a
 * fraction of the spare room, and handing a child its inset and size. Place only changes the
 * child's Rect; the local position is written later, in the final walk of LayoutPass::Run.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Rect.h"

namespace tartlet {

void DataReader<Padding>::Read(const DataNode& node, Padding& out, LoadContext&) {
    if (node.IsScalar()) {
        const float all = node.AsFloat();
        out = {all, all, all, all};
        return;
    }
    if (node.IsSequence()) {
        if (node.items.size() != 4) node.Fail("padding: expected [left, right, top, bottom]");
        out = {node.items[0].AsFloat(), node.items[1].AsFloat(), node.items[2].AsFloat(), node.items[3].AsFloat()};
        return;
    }
    if (!node.IsMap()) node.Fail("padding: expected a number, [left, right, top, bottom] or a map");
    // Sides the map leaves out keep what `out` already held.
    for (const auto& [key, value] : node.entries) {
        if (key == "left") {
            out.left = value.AsFloat();
        } else if (key == "right") {
            out.right = value.AsFloat();
        } else if (key == "top") {
            out.top = value.AsFloat();
        } else if (key == "bottom") {
            out.bottom = value.AsFloat();
        } else {
            value.Fail("padding has no side '" + key + "'");
        }
    }
}

// The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 /
// 3 = 1 gives 0.5 down. Reordering the enum breaks this.
float AlignmentFraction(Alignment alignment, int axis) {
    const int index = static_cast<int>(alignment);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("padding", &LayoutGroup::padding_);
    schema.Field("childAlignment", &LayoutGroup::childAlignment_);
}

void LayoutGroup::OnCreated() {
    Rect::Of(object());
}

glm::vec2 LayoutGroup::OwnSize() const {
    const Rect* rect = object().GetComponent<Rect>();
    return rect ? rect->size() : glm::vec2(0);
}

void LayoutGroup::Place(Object& child, int axis, float inset, float size) {
    Rect& rect = Rect::Of(child);
    // The current size is read before the anchors collapse to one edge, so a stretched child keeps
    // its present length as a fixed one.
    rect.SetInsetAndSize(axis, inset, size >= 0 ? size : rect.size()[axis]);
}

}  // namespace tartlet
