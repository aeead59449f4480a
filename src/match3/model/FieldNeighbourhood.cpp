// Neighbours, lines, squares and the areas of the bonus kinds; walls between cells.
#include "match3/model/Field.h"

#include <algorithm>
#include <cstdlib>

namespace Match3 {

// Both coordinates are checked before they are joined into a number, since a j past the edge would
// pass for a cell of the next i. With cols_ = 9, (2, 9) would give 9 + 9 * 2 = 27, which is the
// number of (3, 0).
void Field::AddIfInside(int i, int j, std::vector<int>& list) const {
    if (i >= 0 && i < rows_ && j >= 0 && j < cols_) list.push_back(j + cols_ * i);
}

// The two distances must add up to exactly 1: the same cell gives 0 and a diagonal one gives 2, so
// both are refused.
bool Field::IsNext(Index index0, Index index1) const {
    if (!IsValidIndex(index0) || !IsValidIndex(index1)) return false;
    int di = std::abs(index0.i - index1.i);
    int dj = std::abs(index0.j - index1.j);
    return di + dj == 1;
}

bool Field::IsNext(int itr1, int itr2) const {
    return IsValidItr(itr1) && IsValidItr(itr2) && IsNext(ItrToIndex(itr1), ItrToIndex(itr2));
}

bool Field::IsDiagonal(Index index0, Index index1) const {
    return IsValidIndex(index0) && IsValidIndex(index1) && std::abs(index0.i - index1.i) == 1 &&
           std::abs(index0.j - index1.j) == 1;
}

// The order is fixed: i + 1, i - 1, j - 1, j + 1. Neighbours off the board are left out, so a cell
// at the edge yields a shorter list.
std::vector<int>& Field::GetNext(Index index, std::vector<int>& list) const {
    list.clear();
    AddIfInside(index.i + 1, index.j, list);
    AddIfInside(index.i - 1, index.j, list);
    AddIfInside(index.i, index.j - 1, list);
    AddIfInside(index.i, index.j + 1, list);
    return list;
}

std::vector<int>& Field::GetNext(int itr, std::vector<int>& list) const {
    if (!IsValidItr(itr)) {
        list.clear();
        return list;
    }
    return GetNext(ItrToIndex(itr), list);
}

// The result lives in a member shared by all callers: a call with another index overwrites it, so
// copy the list to keep it. The cache key is the index alone and does not include the board size.
const std::vector<int>& Field::GetDiagonals(Index index) const {
    if (index == diagonalsKey_) return diagonals_;
    diagonals_.clear();
    AddIfInside(index.i + 1, index.j + 1, diagonals_);
    AddIfInside(index.i - 1, index.j + 1, diagonals_);
    AddIfInside(index.i - 1, index.j - 1, diagonals_);
    AddIfInside(index.i + 1, index.j - 1, diagonals_);
    diagonalsKey_ = index;
    return diagonals_;
}

const std::vector<int>& Field::GetDiagonals(int itr) const {
    return GetDiagonals(IsValidItr(itr) ? ItrToIndex(itr) : Index::None());
}

// The index is the corner with the smallest i and j, not the middle of the square.
std::vector<int>& Field::GetQuad(Index index, std::vector<int>& list) const {
    list.clear();
    AddIfInside(index.i, index.j, list);
    AddIfInside(index.i + 1, index.j, list);
    AddIfInside(index.i, index.j + 1, list);
    AddIfInside(index.i + 1, index.j + 1, list);
    return list;
}

std::vector<int>& Field::GetNextQuad(Index index, int count, std::vector<int>& list) const {
    list.clear();
    // Halving rounds down and the side becomes 2 * h + 1, so count 3 covers 3 x 3 cells, while 4
    // and 5 both cover 5 x 5.
    int h = count / 2;
    for (int i = index.i - h; i <= index.i + h; ++i) {
        for (int j = index.j - h; j <= index.j + h; ++j) AddIfInside(i, j, list);
    }
    return list;
}

std::vector<int>& Field::GetNextQuadNotAngle(Index index, int count, std::vector<int>& list) const {
    list.clear();
    int h = count / 2;
    for (int i = index.i - h; i <= index.i + h; ++i) {
        for (int j = index.j - h; j <= index.j + h; ++j) {
            // A corner lies h away on both axes. Count 3 therefore leaves a plus of five cells;
            // with count 1, h is 0 and the only cell is itself a corner, so the list stays empty.
            bool corner = std::abs(i - index.i) == h && std::abs(j - index.j) == h;
            if (!corner) AddIfInside(i, j, list);
        }
    }
    return list;
}

// Builds a diamond, one i at a time. For count 5 the half width w runs 0, 1, 2, 1, 0, giving 1 + 3
// + 5 + 3 + 1 = 13 cells before the board's edge cuts any off.
std::vector<int>& Field::GetNextCross(Index index, int count, std::vector<int>& list) const {
    list.clear();
    int h = count / 2;
    int w = 0;
    for (int r = 0; r < count; ++r) {
        int i = index.i - h + r;
        for (int j = index.j - w; j <= index.j + w; ++j) AddIfInside(i, j, list);
        w += r < h ? 1 : -1;
    }
    return list;
}

// The line is horizontal because i varies, and rows_ is the number of i values. The given cell
// comes first and is skipped in the loop, so it appears once.
std::vector<int>& Field::GetHLine(Index index, std::vector<int>& list) const {
    list.clear();
    list.push_back(IndexToItr(index));
    for (int a = 0; a < rows_; ++a) {
        if (a != index.i) list.push_back(IndexToItr(Index(a, index.j)));
    }
    return list;
}

std::vector<int>& Field::GetVLine(Index index, std::vector<int>& list) const {
    list.clear();
    list.push_back(IndexToItr(index));
    for (int a = 0; a < cols_; ++a) {
        if (a != index.j) list.push_back(IndexToItr(Index(index.i, a)));
    }
    return list;
}

// The centre is entered three times on purpose, so the list has rows_ + cols_ + 1 entries. Code
// that acts once per entry meets the centre three times.
std::vector<int>& Field::GetCross(Index index, std::vector<int>& list) const {
    list.clear();
    int centre = IndexToItr(index);
    list.push_back(centre);
    list.push_back(centre);  // the row's own first entry
    for (int a = 0; a < rows_; ++a) {
        if (a != index.i) list.push_back(IndexToItr(Index(a, index.j)));
    }
    list.push_back(centre);  // the column's own first entry
    for (int a = 0; a < cols_; ++a) {
        if (a != index.j) list.push_back(IndexToItr(Index(index.i, a)));
    }
    return list;
}

std::vector<int>& Field::GetTwist(Index index, std::vector<int>& list) const {
    list.clear();
    auto add = [&](int i, int j) {
        if (i < 0 || i >= rows_ || j < 0 || j >= cols_) return;
        int itr = j + cols_ * i;
        if (std::find(list.begin(), list.end(), itr) == list.end()) list.push_back(itr);
    };
    add(index.i, index.j);
    // Takes three lines along each axis, centred on the index. A cell skipped beside the centre
    // comes in through the middle line of the other axis at k = 1, and add drops the repeats where
    // lines cross.
    for (int k = 0; k < 3; ++k) {
        int column = index.i - 1 + k;
        for (int j = 0; j < cols_; ++j) {
            if (j != index.j) add(column, j);
        }
        int row = index.j - 1 + k;
        for (int i = 0; i < rows_; ++i) {
            if (i != index.i) add(i, row);
        }
    }
    return list;
}

// A wall is stored on one cell only, as its edge towards j - 1 or i - 1, so both cells are asked
// and the argument order does not matter. A wall between (2, 3) and (2, 4) is WallUp on (2, 4).
// Cells that are not direct neighbours give false.
bool Field::IsBlockedByWall(int itr1, int itr2) const {
    if (!IsValidItr(itr1) || !IsValidItr(itr2)) return false;
    Index a = ItrToIndex(itr1);
    Index b = ItrToIndex(itr2);
    auto isUpOf = [](Index of, Index other) { return other.i == of.i && other.j == of.j - 1; };
    auto isLeftOf = [](Index of, Index other) { return other.i == of.i - 1 && other.j == of.j; };
    return (IsState(itr1, CellFlag::WallUp) && isUpOf(a, b)) || (IsState(itr1, CellFlag::WallLeft) && isLeftOf(a, b)) ||
           (IsState(itr2, CellFlag::WallUp) && isUpOf(b, a)) || (IsState(itr2, CellFlag::WallLeft) && isLeftOf(b, a));
}

}  // namespace Match3
