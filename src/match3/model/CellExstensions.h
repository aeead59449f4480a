#pragma once
// Questions about a cell that depend on its wind: pieces fall along each cell's own direction, so
// "below", "behind", "left" and "right" of a cell are taken in the frame of its wind. Walls are the
// layers WallUp and WallLeft; the wall on a cell's Down or Right edge is stored on that neighbour.
// The gravity pass asks whether an empty cell can still be reached by flowing (IsFlowLocked), to
// let a neighbour's piece slide into it diagonally; the bonus sweeps, the spreading obstacles, the
// down items and the airplanes use the neighbour and wall queries.
//
// Every query takes the board it looks at and a cell of it; a missing cell (null) is allowed and
// gives null or false. None keeps state: the flow-lock memo belongs to the rules engine.

#include "match3/Match3Types.h"

#include <cstdint>
#include <vector>

namespace Match3 {

class Field;
struct Cell;

/// Answers of the flow-lock question for one source cell of the slide step, by cell number. The
/// rules engine owns one and clears it after each source cell; clearing costs only what was stored.
class FlowLockMemo {
public:
    void Resize(int numCells);
    /// Whether an answer is stored, and which.
    bool Find(int itr, bool& locked) const;
    bool Contains(int itr) const;
    void Store(int itr, bool locked);
    void Clear();
    bool empty() const { return touched_.empty(); }

private:
    std::vector<std::int8_t> answers_;  // -1 none, 0 open, 1 locked
    std::vector<int> touched_;
};

namespace CellExstensions {

/// Cells examined by one flow question, over all its calls.
inline constexpr int kFlowDepthBudget = 20;

// ---- neighbours; null when the cell is null or the neighbour lies outside
const Cell* GetNeightbour(const Field& field, const Cell* cell, Direction direction);
const Cell* GetForwardCellWithWind(const Field& field, const Cell* cell);
const Cell* GetBackwardCellWithWind(const Field& field, const Cell* cell);
const Cell* GetLeftCellWithWind(const Field& field, const Cell* cell);
const Cell* GetRightCellWithWind(const Field& field, const Cell* cell);
/// Up means forward and Down backward: left-up is left + forward.
const Cell* GetDiagonalLeftUpWithWind(const Field& field, const Cell* cell);
const Cell* GetDiagonalRightUpWithWind(const Field& field, const Cell* cell);
const Cell* GetDiagonalLeftDownWithWind(const Field& field, const Cell* cell);
const Cell* GetDiagonalRightDownWithWind(const Field& field, const Cell* cell);

// ---- winds
bool IsSameDirection(const Cell* cell, const Cell* other);
/// True when either is missing, else only for the head-on pairs (down and up, left and right).
bool IsOppositeDirection(const Cell* cell, const Cell* other);

// ---- walls on the cell's edges; false for a null cell
bool HasWall(const Field& field, const Cell* cell, Direction direction);
bool HasWallByWind(const Field& field, const Cell* cell);
bool HasWallBackByWind(const Field& field, const Cell* cell);
bool HasWallLeftByWind(const Field& field, const Cell* cell);
bool HasWallRightByWind(const Field& field, const Cell* cell);
/// The same edges of `cell`, taken in the frame of `other`'s wind.
bool HasWallByWindOverride(const Field& field, const Cell* cell, const Cell* other);
bool HasWallBackByWindOverride(const Field& field, const Cell* cell, const Cell* other);
bool HasWallLeftByWindOverride(const Field& field, const Cell* cell, const Cell* other);
bool HasWallRightByWindOverride(const Field& field, const Cell* cell, const Cell* other);
bool HasBackRightCornerInside(const Field& field, const Cell* cell);
bool HasBackLeftCornerInside(const Field& field, const Cell* cell);
/// Two walls meet at the cell's back-right corner from outside (on its right neighbour and that
/// neighbour's backward neighbour, both of the cell's wind).
bool HasBackRightCornerOutside(const Field& field, const Cell* cell);
bool HasBackLeftCornerOutside(const Field& field, const Cell* cell);

// ---- feeding and flow
/// The cell that feeds this one: the paired entrance of a portal exit, else the first neighbour
/// whose wind points into it, looked at up, down, left, right.
const Cell* GetCellFlowingToThisCell(const Field& field, const Cell* cell);
/// The first feeding cell up the chain that has no Empty layer, or null; `steps` counts the links.
/// The walk ends after as many links as the board has cells, so a ring of gap cells ends too.
const Cell* GetCellFlowingToThisCellRecursive(const Field& field, const Cell* cell, int& steps);
/// The cell has a layer that stops a flow.
bool CheckFlags(const Field& field, const Cell* cell);
/// No piece can come into the cell by flowing. `depth` is the budget of cells, shared by reference
/// by all the calls of one question; `memo` keeps answers for the source cell being tested.
bool IsFlowLocked(const Field& field, const Cell* cell, FlowLockMemo& memo, int& depth);
/// Tests one supply path of `cell` from `source`; a blocked path adds 1 to `count` and answers true.
bool CheckFlow(const Field& field, const Cell* cell, int& count, const Cell* source, bool isDiagonal,
               FlowLockMemo& memo, int& depth, int stepsTaken);

}  // namespace CellExstensions

/// Layers that stop a flow into a cell.
inline constexpr CellFlag kFlowBlockingLayers =
    CellFlag::Blank | CellFlag::Lock | CellFlag::Brick | CellFlag::Gift | CellFlag::Freeze | CellFlag::Stone |
    CellFlag::Syrup | CellFlag::Hidden | CellFlag::Apple | CellFlag::Portal | CellFlag::Jelly | CellFlag::Toster |
    CellFlag::Cats | CellFlag::Cats2 | CellFlag::Cats3;

}  // namespace Match3
