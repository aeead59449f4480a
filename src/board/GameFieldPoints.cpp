// Cells to points and back. A cell is 0.65 units square; the board object's origin is the board's
// centre, so a cell's board-local point is (0.65 i, -0.65 j) plus half a cell (its centre) minus
// half the board.
#include "board/GameField.h"

#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCell = Match3::kCellSize;
/// A line piece that meets no cookie flies this far past its last cell, out of sight.
constexpr float kLineBeyond = 10.2f;

}  // namespace

glm::vec3 GameField::IndexToWorldPoint(Index index) const {
    return {kCell * static_cast<float>(index.i) + quadOffset.x - offset.x,
            -kCell * static_cast<float>(index.j) + quadOffset.y - offset.y, 0};
}

glm::vec3 GameField::IndexToGlobalPoint(Index index) const {
    return WorldToGlobalPoint(IndexToWorldPoint(index));
}

glm::vec3 GameField::WorldToGlobalPoint(glm::vec3 point) const {
    return point + object().position();
}

GameField::Index GameField::WorldPointToIndex(float x, float y) const {
    // No multi-screen shift here: the pointer is measured from the board's real position
    // (GetMousePosition), which already carries every glide and fit.
    const float shiftedX = x + offset.x;
    const float shiftedY = y + offset.y;
    // Truncation toward zero: up to one cell left of or above the board still reads as column or
    // row 0; callers check that the cell lies on the board.
    return Index(static_cast<int>(std::trunc(shiftedX / kCell)), -static_cast<int>(std::trunc(shiftedY / kCell)));
}

GameField::Index GameField::GlobalPointToIndex(glm::vec3 point) const {
    const glm::vec3 local = point - object().position();
    return WorldPointToIndex(local.x, local.y);
}

float GameField::GetVisiblePos(Index index) const {
    int blank = 0;
    while (blank < field->cols() && IsCellBlank(Index(index.i, blank))) ++blank;
    return -offset.y - kCell * static_cast<float>(blank);
}

glm::vec3 GameField::fieldRealScale() const {
    // The board's pictures are drawn 1.41 times larger than the board.
    constexpr float kArtScale = 1.41f;
    return glm::vec3(1) * (object().localScale().x / kArtScale);
}

glm::vec3 GameField::GetLineEndPos(Index index, int di, int dj) const {
    const int length = di != 0 ? field->rows() : field->cols();
    for (int k = 1; k <= length - 2; ++k) {
        const Index at(index.i + k * di, index.j + k * dj);
        if (!field->IsValidIndex(at)) continue;
        const Jewel* piece = GetJewel(field->IndexToItr(at));
        if (piece && (piece->type == Match3::Match3Constants::FIRST_JEWEL_COOKIE ||
                      piece->type == Match3::Match3Constants::NEXT_JEWEL_COOKIE)) {
            return IndexToWorldPoint(at);
        }
    }
    const int reach = std::max(length - 2, 0);
    const glm::vec3 last = IndexToWorldPoint(Index(index.i + reach * di, index.j + reach * dj));
    // Board-local y grows upwards while j grows downwards.
    return last + glm::vec3(kLineBeyond * static_cast<float>(di), -kLineBeyond * static_cast<float>(dj), 0);
}

glm::vec3 GameField::GetLineLeftPos(Index index) const {
    return GetLineEndPos(index, -1, 0);
}

glm::vec3 GameField::GetLineRightPos(Index index) const {
    return GetLineEndPos(index, 1, 0);
}

glm::vec3 GameField::GetLineUpPos(Index index) const {
    return GetLineEndPos(index, 0, -1);
}

glm::vec3 GameField::GetLineDownPos(Index index) const {
    return GetLineEndPos(index, 0, 1);
}
