#pragma once
// Children in cells of one size, row by row from the top left, `spacing` apart. With `columns`
// above 0 a row holds that many; with 0 as many as the rectangle's width takes (at least one).
// The block of cells sits where `childAlignment` says when it leaves room over. Its preferred
// size is what the cells need, so a content size fitter can make a scrolling grid's content fit.

#include "engine/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace tartlet {

class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    glm::vec2 cellSize() const { return cellSize_; }
    void cellSize(glm::vec2 value) { cellSize_ = value; }
    glm::vec2 spacing() const { return spacing_; }
    void spacing(glm::vec2 value) { spacing_ = value; }
    int columns() const { return columns_; }
    void columns(int value) { columns_ = value; }

    /// Cells in a row for `count` children at the current width.
    int ColumnsFor(int count) const;

    LayoutSizes LayoutSizesFor(int axis, LayoutPass& pass) override;
    void ArrangeChildren(int axis, LayoutPass& pass) override;

private:
    glm::vec2 cellSize_{100, 100};
    glm::vec2 spacing_{0, 0};
    int columns_ = 0;
};

}  // namespace tartlet
