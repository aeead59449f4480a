// The cell lists of the board model: candidates of the shown screen, cells by type and by layer.
#include "match3/model/Field.h"

namespace Match3 {

// The list belongs to the caller: it is emptied first, and the returned reference is that same
// list. With shown cells present, the result keeps their order, and IsValidItr runs before the
// test because the tests may index cells_ directly. An empty shownScreenCells means no
// restriction, so the whole board is scanned in ascending cell number.
template <typename Test>
std::vector<int>& Field::CollectScreenCells(std::vector<int>& list, Test test) const {
    list.clear();
    if (!shownScreenCells.empty()) {
        for (int itr : shownScreenCells) {
            if (IsValidItr(itr) && test(itr)) list.push_back(itr);
        }
        return list;
    }
    for (int itr = 0; itr < numCells(); ++itr) {
        if (test(itr)) list.push_back(itr);
    }
    return list;
}

// Ignores shownScreenCells, so cells outside the shown screen are found too.
template <typename Test>
std::vector<int>& Field::CollectCells(std::vector<int>& list, Test test) const {
    list.clear();
    for (int itr = 0; itr < numCells(); ++itr) {
        if (test(itr)) list.push_back(itr);
    }
    return list;
}

std::vector<int>& Field::GetValidIndexes(std::vector<int>& list) const {
    return CollectScreenCells(list, [](int) { return true; });
}

std::vector<int>& Field::GetValidMatchIndexes(std::vector<int>& list) const {
    return CollectScreenCells(list, [this](int itr) { return CanMatchCell(itr); });
}

std::vector<int>& Field::GetCanUseIndexes2(std::vector<int>& list) const {
    return CollectScreenCells(list, [this](int itr) { return CanUseCell(itr); });
}

// Same test as GetCanUseIndexes2, but over the whole board rather than the shown screen.
std::vector<int>& Field::GetCanUseIndexes(std::vector<int>& list) const {
    return CollectCells(list, [this](int itr) { return CanUseCell(itr); });
}

std::vector<int>& Field::GetIndexesByType(int type, std::vector<int>& list) const {
    return CollectCells(list, [this, type](int itr) { return cells_[itr].type == type && !IsUpJewelTile(itr); });
}

std::vector<int>& Field::GetValidIndexesByType(int type, std::vector<int>& list) const {
    return CollectCells(
        list, [this, type](int itr) { return cells_[itr].type == type && !IsUpJewelTile(itr) && CanMatchCell(itr); });
}

// Unlike the two lists above, this one keeps cells for which IsUpJewelTile holds and asks nothing
// about matching.
std::vector<int>& Field::GetValidIndexesByTypeRaw(int type, std::vector<int>& list) const {
    return CollectCells(list, [this, type](int itr) { return cells_[itr].type == type; });
}

std::vector<int>& Field::GetIndexesByFlag(CellFlag layers, std::vector<int>& list) const {
    return CollectCells(list, [this, layers](int itr) { return cells_[itr].Has(layers); });
}

// Entry k belongs to cell number k: 1 when the cell has at least one kFillMask layer, otherwise 0.
std::vector<int> Field::GetFillArray() const {
    std::vector<int> fill(cells_.size(), 0);
    for (std::size_t itr = 0; itr < cells_.size(); ++itr) fill[itr] = cells_[itr].HasAny(Layers::kFillMask) ? 1 : 0;
    return fill;
}

}  // namespace Match3
