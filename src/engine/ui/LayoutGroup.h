#pragma once
// What rows, columns and grids share: padding inside the rectangle, where the children sit when
// they leave room over (`childAlignment`), and the step that hangs a child at an inset from the
// group's left or top edge. Concrete groups: HorizontalLayout, VerticalLayout, GridLayout.

#include "engine/core/Component.h"
#include "engine/data/Readers.h"
#include "engine/ui/LayoutPass.h"

namespace tartlet {

/// Room kept free inside a rectangle, in canvas units. Data: one number for all four sides,
/// [left, right, top, bottom], or a map with any of the four.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    /// The two sides of an axis together.
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    /// The side that an axis counts from: left, or top.
    float Start(int axis) const { return axis == 0 ? left : top; }
};

template <>
struct DataReader<Padding> {
    static void Read(const DataNode& node, Padding& out, LoadContext& context);
};

enum class Alignment {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

/// Where in its room an alignment puts a thing: 0 at the left (axis 0) or top (axis 1), 1 at the far side.
float AlignmentFraction(Alignment alignment, int axis);

class LayoutGroup : public Component, public ILayoutSource, public ILayoutController {
public:
    static void Describe(Schema<LayoutGroup>& schema);

    const Padding& padding() const { return padding_; }
    void padding(const Padding& value) { padding_ = value; }
    Alignment childAlignment() const { return childAlignment_; }
    void childAlignment(Alignment value) { childAlignment_ = value; }

protected:
    void OnCreated() override;
    /// The group's own rectangle's size.
    glm::vec2 OwnSize() const;
    /// Hangs `child` at `inset` from the group's left or top edge; `size` < 0 keeps its size.
    static void Place(Object& child, int axis, float inset, float size);

    Padding padding_;
    Alignment childAlignment_ = Alignment::UpperLeft;
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::Alignment, "UpperLeft", "UpperCentre", "UpperRight", "MiddleLeft", "MiddleCentre", "MiddleRight",
             "LowerLeft", "LowerCentre", "LowerRight");
