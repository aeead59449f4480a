#pragma once
// The basket gesture's selection, shared by the board's input (which selects a basket and draws
// a diagonal path of one colour from it) and the basket rules (which collect the path when the
// basket's layer is destroyed). One per app: the board resets it when it is created, enabled or
// restarted. While a collection runs (`Executing`) the selection is held and Reset does nothing;
// the collection resets it itself when it ends.

#include <vector>

struct BasketData {
    /// The basket's cell; -1 for none.
    static inline int SelectedBasket = -1;
    /// The path's colour; -1 before its first cell.
    static inline int JewelType = -1;
    /// The path's cells in order, from the basket's diagonal neighbour on.
    static inline std::vector<int> ItrWayPoints;
    /// True while the basket collects its path.
    static inline bool Executing = false;

    static bool IsSelected() { return SelectedBasket != -1; }
    static void Select(int itr) { SelectedBasket = itr; }
    /// Clears the selection, colour and path, unless a collection runs.
    static void Reset() {
        if (Executing) return;
        SelectedBasket = -1;
        JewelType = -1;
        ItrWayPoints.clear();
    }
};
