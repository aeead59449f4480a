#pragma once
// The board model of one level: rows * cols cells of numbers only (piece type, layers, busy flag,
// fall direction, entry flag), and every query on them. The visible pieces and tiles belong to the
// board view (GameField), which owns the single Field of the level scene, calls Init when it builds
// a level and keeps the cells in step with what it shows. The rules engine, the editor and the bot
// read and change the board only through this class.
//
// Names follow the level data: `rows` counts the i values (the board's extent along screen x) and
// `cols` the j values (along screen y), and cell number itr = i * cols + j.
//
// Most queries come by cell number and by Index; an Index outside the board answers false, -1 or
// none. Queries that list cells fill a list the caller passes (cleared first) and return it, so a
// caller that asks every frame reuses one buffer.

#include "match3/Match3Types.h"
#include "match3/model/Cell.h"
#include "match3/model/Index.h"

#include <vector>

namespace Match3 {

/// Layer groups of the board queries.
namespace Layers {
/// Drawn over the piece: it can be neither matched nor moved.
inline constexpr CellFlag kCover = CellFlag::Gift | CellFlag::Syrup | CellFlag::Hidden | CellFlag::Jelly;
/// The cell is taken by an obstacle; no piece enters it.
inline constexpr CellFlag kBrickTiles = CellFlag::Brick | CellFlag::Pizza | CellFlag::MoreStep | CellFlag::Gift |
                                        CellFlag::Syrup | CellFlag::Apple | CellFlag::GrowingByBomb |
                                        CellFlag::DestroyingByBomb | CellFlag::Basket | CellFlag::Jelly |
                                        CellFlag::Cats3 | CellFlag::Cats2 | CellFlag::Cats | CellFlag::Toster;
inline constexpr CellFlag kEditorBrickTiles = kBrickTiles & ~(CellFlag::Gift | CellFlag::Toster);
/// A hit on the cell can damage a layer.
inline constexpr CellFlag kDestructible = kBrickTiles | CellFlag::Lock | CellFlag::Backing | CellFlag::Freeze;
/// The piece stays in place and can be neither swapped nor used.
inline constexpr CellFlag kHolding = CellFlag::Lock | CellFlag::Freeze | CellFlag::Jelly;
/// The cell takes no part in play.
inline constexpr CellFlag kHoles = CellFlag::Blank | CellFlag::Empty | CellFlag::Stone;
/// Cells that are not filled.
inline constexpr CellFlag kFillMask = CellFlag::Blank | CellFlag::Empty | CellFlag::Portal;
/// Cells that are no usable cell.
inline constexpr CellFlag kUnusable =
    CellFlag::Blank | CellFlag::Portal | CellFlag::Empty | CellFlag::Hidden | CellFlag::Stone;
}  // namespace Layers

class Field {
public:
    Field();

    /// Makes rows * cols fresh cells; cell i * cols + j gets the index (i, j). Replaces every cell.
    void Init(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int numCells() const { return static_cast<int>(cells_.size()); }
    const std::vector<Cell>& cells() const { return cells_; }

    // ---- size and addressing
    bool IsValidIndex(Index index) const { return index.i >= 0 && index.i < rows_ && index.j >= 0 && index.j < cols_; }
    bool IsValidItr(int itr) const { return itr >= 0 && itr < numCells(); }
    /// j + cols * i, with no range test.
    int IndexToItr(Index index) const { return index.j + cols_ * index.i; }
    /// i = itr / cols, j = itr % cols (truncating), into `result`.
    Index& ItrToIndex(int itr, Index& result) const;
    Index ItrToIndex(int itr) const;
    /// The cell, or none outside the board.
    Cell* GetCell(int itr) { return IsValidItr(itr) ? &cells_[itr] : nullptr; }
    const Cell* GetCell(int itr) const { return IsValidItr(itr) ? &cells_[itr] : nullptr; }
    Cell* GetCell(Index index) { return IsValidIndex(index) ? &cells_[IndexToItr(index)] : nullptr; }
    const Cell* GetCell(Index index) const { return IsValidIndex(index) ? &cells_[IndexToItr(index)] : nullptr; }
    Cell* SafeGetCell(int itr) { return GetCell(itr); }
    const Cell* SafeGetCell(int itr) const { return GetCell(itr); }
    Cell* SafeGetCell(Index index) { return GetCell(index); }
    const Cell* SafeGetCell(Index index) const { return GetCell(index); }

    // ---- piece type
    /// -1 outside the board and for an empty cell.
    int GetType(int itr) const;
    int GetType(Index index) const;
    /// Ignored outside.
    void SetType(int itr, int value);
    void SetType(Index index, int value);
    bool IsType(int itr, int type) const { return GetType(itr) == type; }
    /// Exchanges the piece types; a cell outside reads as -1 and is not written.
    void Swap(int itr1, int itr2);
    void Swap(Index index0, Index index1);
    /// Exchanges piece type and layers; busy flag, wind and entry flag stay with their cells.
    void SwapAll(int itr1, int itr2);
    /// False when either cell has a cover layer; else whether the types are equal (two empty cells are).
    bool CheckType(int itr1, int itr2) const;
    bool CheckType(Index index0, Index index1) const;

    // ---- layers
    void AddState(int itr, CellFlag layers);
    void AddState(Index index, CellFlag layers);
    /// Clears the given layers only when every one of them is set; otherwise changes nothing.
    void RemoveState(int itr, CellFlag layers);
    void RemoveState(Index index, CellFlag layers);
    /// Every given layer is set (None: any cell inside); false outside.
    bool IsState(int itr, CellFlag layers) const;
    bool IsState(Index index, CellFlag layers) const;
    /// The cell's set is exactly the given one.
    bool IsStateOnly(int itr, CellFlag layers) const;
    bool IsHaveState(int itr) const;
    /// No layers, no entry cell, and the board view drops its entry marker.
    void ClearState(int itr);
    void ClearCell(int itr);
    bool IsHidden(int itr) const { return IsState(itr, CellFlag::Hidden); }
    /// True outside.
    bool IsBlankCell(int itr) const;
    bool IsBlankCell(Index index) const;
    /// True outside.
    bool IsPortalCell(int itr) const;
    bool IsAnyEmpty(int itr) const { return HasAny(itr, CellFlag::Blank | CellFlag::Empty); }
    bool IsUpJewelTile(int itr) const { return HasAny(itr, Layers::kCover); }
    bool IsUpJewelTile(Index index) const { return HasAny(index, Layers::kCover); }
    bool IsBrickTile(int itr) const { return HasAny(itr, Layers::kBrickTiles); }
    bool IsBrickTile(Index index) const { return HasAny(index, Layers::kBrickTiles); }
    bool IsBrickTileEditor(int itr) const { return HasAny(itr, Layers::kEditorBrickTiles); }
    bool IsDestructibleTile(Index index) const { return HasAny(index, Layers::kDestructible); }
    bool IsStateLock(int itr) const { return HasAny(itr, Layers::kHolding); }
    bool IsStateLock(Index index) const { return HasAny(index, Layers::kHolding); }
    /// False outside.
    bool IsEnterPoint(int itr) const;
    bool IsEnterPoint(Index index) const;
    /// Any of the given layers is set; false outside.
    bool HasAny(int itr, CellFlag layers) const;
    bool HasAny(Index index, CellFlag layers) const;

    // ---- busy flag
    /// True outside (an outside cell is never free).
    bool IsLock(int itr) const;
    bool IsLock(Index index) const;
    void SetLock(int itr, bool value);
    void SetLock(Index index, bool value);

    // ---- usable cells
    /// Inside, not busy, none of Blank, Portal, Empty, Hidden, Stone, no brick tile.
    bool IsValidCell(int itr) const;
    bool IsValidCell(Index index) const;
    /// Inside, none of Blank, Portal, Hidden, Stone, no brick tile (busy and Empty cells pass).
    bool IsValidCellNoEmpty(int itr) const;
    bool IsValidCellNoEmpty(Index index) const;
    bool IsCanFlow(int itr) const { return IsValidCellNoEmpty(itr); }
    /// IsValidCell and no piece.
    bool IsEmpty(int itr) const;
    bool IsEmpty(Index index) const;
    /// IsValidCell and a piece.
    bool IsNotEmpty(int itr) const;
    bool IsNotEmpty(Index index) const;
    /// Not busy, a piece, no cover layer.
    bool CanMatchCell(int itr) const;
    bool CanMatchCell(Index index) const;
    /// Not busy, a plain colour, no cover layer.
    bool CanMatchCellCookie(int itr) const;
    bool CanMatchCellCookie(Index index) const;
    /// CanMatchCell, no holding layer and no Bee.
    bool CanUseCell(int itr) const;
    bool CanUseCell(Index index) const;

    // ---- neighbourhood
    /// Both inside and orthogonal neighbours.
    bool IsNext(Index index0, Index index1) const;
    bool IsNext(int itr1, int itr2) const;
    /// Both inside, i and j each differ by exactly 1.
    bool IsDiagonal(Index index0, Index index1) const;
    /// (i + 1, j), (i - 1, j), (i, j - 1), (i, j + 1), those inside.
    std::vector<int>& GetNext(Index index, std::vector<int>& list) const;
    std::vector<int>& GetNext(int itr, std::vector<int>& list) const;
    /// (i + 1, j + 1), (i - 1, j + 1), (i - 1, j - 1), (i + 1, j - 1), those inside. The answer for
    /// the last cell asked is kept and handed out again (callers only read it).
    const std::vector<int>& GetDiagonals(Index index) const;
    const std::vector<int>& GetDiagonals(int itr) const;
    /// The 2 x 2 block (i, j), (i + 1, j), (i, j + 1), (i + 1, j + 1), those inside.
    std::vector<int>& GetQuad(Index index, std::vector<int>& list) const;
    /// The square of count / 2 around the cell, by i then j, those inside.
    std::vector<int>& GetNextQuad(Index index, int count, std::vector<int>& list) const;
    /// The same square without its four corners.
    std::vector<int>& GetNextQuadNotAngle(Index index, int count, std::vector<int>& list) const;
    /// The cells at a Manhattan distance of at most count / 2 (for odd counts), line by line.
    std::vector<int>& GetNextCross(Index index, int count, std::vector<int>& list) const;
    /// The cell first, then the rest of its screen row.
    std::vector<int>& GetHLine(Index index, std::vector<int>& list) const;
    /// The cell first, then the rest of its screen column.
    std::vector<int>& GetVLine(Index index, std::vector<int>& list) const;
    /// The cell, then GetHLine, then GetVLine: the centre stands in it three times.
    std::vector<int>& GetCross(Index index, std::vector<int>& list) const;
    /// The three screen columns and three screen rows through the cell, every cell once, centre first.
    std::vector<int>& GetTwist(Index index, std::vector<int>& list) const;
    /// A wall lies on the edge between two orthogonal neighbours.
    bool IsBlockedByWall(int itr1, int itr2) const;

    // ---- cell lists. On a level with several screens (shownScreenCells not empty) the candidates
    // are the cells of the shown screen in that list's order; otherwise every cell in number order.
    std::vector<int>& GetValidIndexes(std::vector<int>& list) const;
    std::vector<int>& GetValidMatchIndexes(std::vector<int>& list) const;
    std::vector<int>& GetCanUseIndexes2(std::vector<int>& list) const;
    /// Every cell passing CanUseCell, whatever the screens.
    std::vector<int>& GetCanUseIndexes(std::vector<int>& list) const;
    /// Cells of that type with no cover layer.
    std::vector<int>& GetIndexesByType(int type, std::vector<int>& list) const;
    /// Cells of that type, no cover layer, passing CanMatchCell.
    std::vector<int>& GetValidIndexesByType(int type, std::vector<int>& list) const;
    /// Cells of that type.
    std::vector<int>& GetValidIndexesByTypeRaw(int type, std::vector<int>& list) const;
    /// Cells with every given layer.
    std::vector<int>& GetIndexesByFlag(CellFlag layers, std::vector<int>& list) const;
    /// 1 where the cell has Blank, Empty or Portal, else 0.
    std::vector<int> GetFillArray() const;

    /// The cells of the screen shown now, in that screen's own order, on a level with several
    /// screens; empty on a level with one. The multi-screen controller keeps it up to date.
    std::vector<int> shownScreenCells;

private:
    template <typename Test>
    std::vector<int>& CollectScreenCells(std::vector<int>& list, Test test) const;
    template <typename Test>
    std::vector<int>& CollectCells(std::vector<int>& list, Test test) const;
    void AddIfInside(int i, int j, std::vector<int>& list) const;

    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
    // The last GetDiagonals answer; Init drops it, since its cell numbers depend on cols.
    mutable Index diagonalsKey_;
    mutable std::vector<int> diagonals_;
};

}  // namespace Match3
