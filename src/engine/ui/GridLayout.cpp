/*
 * Measures and places children in equal cells, filling each row before starting the next. The row
 * length comes from ColumnsFor, which reads the current width when no count is fixed, so the width
 * must be settled before heights are measured or children arranged.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace tartlet {

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<LayoutGroup>();
    schema.Field("cellSize", &GridLayout::cellSize_);
    schema.Field("spacing", &GridLayout::spacing_);
    schema.Field("columns", &GridLayout::columns_);
}
TARTLET_COMPONENT(GridLayout)

int GridLayout::ColumnsFor(int count) const {
    if (columns_ > 0) return columns_;
    // One spacing is added because n cells have only n - 1 gaps. Width 320 without padding, cells
    // of 100 and spacing 10 give 330 / 110 = 3 columns; the small addend keeps a rounding error
    // from losing the third.
    const float room = OwnSize().x - padding_.Along(0) + spacing_.x;
    const float step = cellSize_.x + spacing_.x;
    const int fit = step > 0 ? static_cast<int>(std::floor(room / step + 1e-4f)) : count;
    return std::max(1, std::min(fit, std::max(count, 1)));
}

LayoutSizes GridLayout::LayoutSizesFor(int axis, LayoutPass& pass) {
    const int count = static_cast<int>(LayoutPass::LaidOutChildren(object()).size());
    int cells = 0;
    if (axis == 0) {
        // Without a fixed count a grid prefers to be about square.
        cells = columns_ > 0 ? columns_ : static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    } else {
        const int across = ColumnsFor(count);
        // Rounds up so a part-filled row counts: 7 children at 3 across give 9 / 3 = 3 rows.
        cells = (count + across - 1) / across;
    }
    const float need = cells > 0 ? cells * cellSize_[axis] + (cells - 1) * spacing_[axis] : 0.0f;
    const float own = need + padding_.Along(axis);
    // A flexible grid can narrow to one column.
    const float min = axis == 0 && columns_ == 0 ? cellSize_.x + padding_.Along(0) : own;
    // An empty grid needs only its padding, which can be less than one cell, so the minimum is
    // held to the preferred size.
    return {std::min(min, own), own, 0};
}

void GridLayout::ArrangeChildren(int axis, LayoutPass& pass) {
    const std::vector<Object*> children = LayoutPass::LaidOutChildren(object());
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int across = ColumnsFor(count);
    const int rows = (count + across - 1) / across;
    // A fixed count of 5 with 2 children makes a block 2 cells wide, so alignment goes by the
    // cells in use.
    const int cells = axis == 0 ? std::min(across, count) : rows;
    const float block = cells * cellSize_[axis] + (cells - 1) * spacing_[axis];
    const float room = OwnSize()[axis] - padding_.Along(axis);
    // A block larger than the room gets no alignment shift and starts at the padding.
    const float start = padding_.Start(axis) + std::max(0.0f, room - block) * AlignmentFraction(childAlignment_, axis);
    for (int i = 0; i < count; ++i) {
        // At 3 across, child 4 lands in column 1 of row 1.
        const int cell = axis == 0 ? i % across : i / across;
        Place(*children[static_cast<std::size_t>(i)], axis, start + cell * (cellSize_[axis] + spacing_[axis]),
              cellSize_[axis]);
    }
}

}  // namespace tartlet
