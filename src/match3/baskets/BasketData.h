#pragma once
// The basket selection, shared by the board view's input (which selects a basket and draws its
// path of same-coloured pieces in diagonal steps), the cell-damage rules (which start the run when
// the Basket layer goes) and the run itself (Match3::ApplyBasketAction). While a run is under way
// (`Executing`) Reset leaves the path alone; the level build clears `Executing` first, so that a
// run cut short by leaving or restarting a level cannot keep the baskets dead.

#include <vector>

struct BasketData {
    static inline int SelectedBasket = -1;  // the selected basket cell
    static inline int JewelType = -1;       // the colour of the path
    static inline std::vector<int> ItrWayPoints;
    static inline bool Executing = false;

    static bool IsSelected() { return SelectedBasket != -1; }
    static void Select(int itr) { SelectedBasket = itr; }
    /// Forgets the selection and its path, unless a run is under way.
    static void Reset() {
        if (Executing) return;
        JewelType = -1;
        SelectedBasket = -1;
        ItrWayPoints.clear();
    }
    /// At a level build: no run survives it.
    static void ResetForLevel() {
        Executing = false;
        Reset();
    }
};
