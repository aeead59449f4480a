#pragma once
// A set of cell numbers that keeps the order in which they were added, with no repeats: the cells
// waiting for the match pass. Membership is a flag per cell, so adding and clearing allocate
// nothing once the board's size is known.

#include <vector>

namespace Match3 {

class CellSet {
public:
    void Resize(int numCells) {
        Clear();
        member_.assign(numCells > 0 ? numCells : 0, false);
    }
    /// Ignores a cell already in the set and a negative number.
    void Add(int itr) {
        if (itr < 0) return;
        if (itr >= static_cast<int>(member_.size())) member_.resize(itr + 1, false);
        if (member_[itr]) return;
        member_[itr] = true;
        order_.push_back(itr);
    }
    bool Contains(int itr) const { return itr >= 0 && itr < static_cast<int>(member_.size()) && member_[itr]; }
    void Clear() {
        for (int itr : order_) member_[itr] = false;
        order_.clear();
    }
    bool empty() const { return order_.empty(); }
    int size() const { return static_cast<int>(order_.size()); }
    /// In the order added. Adding during a walk may move the storage: walk by position.
    int operator[](int position) const { return order_[position]; }
    const std::vector<int>& items() const { return order_; }

private:
    std::vector<int> order_;
    std::vector<bool> member_;
};

}  // namespace Match3
