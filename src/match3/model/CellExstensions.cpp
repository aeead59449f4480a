/*
 * Turns a cell's wind into board directions and answers neighbour, wall and supply questions in
 * that frame. Neighbour queries map the wind to index steps and look the result up through
 * Field::GetCell, so the border of the board gives null, and the wall queries build on them.
 * IsFlowLocked and CheckFlow call each other up the supply chain, one judging a cell, the other a
 * single path into it. They share the memo and the depth budget by reference. Memo answers
 * describe the board as it stood when they were stored, so clear it before asking about a changed
 * board.
 */
#include "match3/model/CellExstensions.h"

#include "match3/model/Field.h"
#include "match3/portals/TruePortalController.h"

namespace Match3 {

// ---- FlowLockMemo

void FlowLockMemo::Resize(int numCells) {
    answers_.assign(numCells > 0 ? numCells : 0, -1);
    touched_.clear();
}

// On a false result `locked` keeps the caller's value, so it may be read only after true. A number
// outside the table counts as not stored.
bool FlowLockMemo::Find(int itr, bool& locked) const {
    if (itr < 0 || itr >= static_cast<int>(answers_.size()) || answers_[itr] < 0) return false;
    locked = answers_[itr] == 1;
    return true;
}

bool FlowLockMemo::Contains(int itr) const {
    bool ignored;
    return Find(itr, ignored);
}

void FlowLockMemo::Store(int itr, bool locked) {
    if (itr < 0) return;
    if (itr >= static_cast<int>(answers_.size())) answers_.resize(itr + 1, -1);
    // Listed on the first store only, so overwriting an answer does not list the cell twice.
    if (answers_[itr] < 0) touched_.push_back(itr);
    answers_[itr] = locked ? 1 : 0;
}

void FlowLockMemo::Clear() {
    // Every slot that differs from -1 is in this list, so resetting these alone restores the whole
    // table.
    for (int itr : touched_) answers_[itr] = -1;
    touched_.clear();
}

namespace CellExstensions {
namespace {

struct Step {
    int di;
    int dj;
};

Step DirectionStep(Direction direction) {
    switch (direction) {
    case Direction::Up: return {0, -1};
    case Direction::Down: return {0, 1};
    case Direction::Left: return {-1, 0};
    case Direction::Right: return {1, 0};
    }
    return {0, 0};
}

Direction Opposite(Direction direction) {
    switch (direction) {
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
    case Direction::Left: return Direction::Right;
    case Direction::Right: return Direction::Left;
    }
    return direction;
}

/// The screen direction a wind points to: its front edge.
Direction Forward(Wind wind) {
    switch (wind) {
    case Wind::WindDown: return Direction::Down;
    case Wind::WindUp: return Direction::Up;
    case Wind::WindRight: return Direction::Right;
    case Wind::WindLeft: return Direction::Left;
    }
    return Direction::Down;
}

/// Left as seen when facing forward on the screen, where j grows downwards.
Direction LeftOf(Wind wind) {
    // Facing down the screen, the left hand points to screen right: with WindDown a cell at (3, 5)
    // has its left neighbour at (4, 5) and its right one at (2, 5).
    switch (wind) {
    case Wind::WindDown: return Direction::Right;
    case Wind::WindUp: return Direction::Left;
    case Wind::WindRight: return Direction::Up;
    case Wind::WindLeft: return Direction::Down;
    }
    return Direction::Right;
}

const Cell* Offset(const Field& field, const Cell* cell, Direction first, Direction second) {
    if (!cell) return nullptr;
    Step a = DirectionStep(first);
    Step b = DirectionStep(second);
    return field.GetCell(Index(cell->index.i + a.di + b.di, cell->index.j + a.dj + b.dj));
}

bool WallOnEdge(const Field& field, const Cell* cell, Direction edge) {
    return HasWall(field, cell, edge);
}

}  // namespace

// ---- neighbours

const Cell* GetNeightbour(const Field& field, const Cell* cell, Direction direction) {
    if (!cell) return nullptr;
    Step step = DirectionStep(direction);
    return field.GetCell(Index(cell->index.i + step.di, cell->index.j + step.dj));
}

const Cell* GetForwardCellWithWind(const Field& field, const Cell* cell) {
    return cell ? GetNeightbour(field, cell, Forward(cell->windType)) : nullptr;
}

const Cell* GetBackwardCellWithWind(const Field& field, const Cell* cell) {
    return cell ? GetNeightbour(field, cell, Opposite(Forward(cell->windType))) : nullptr;
}

const Cell* GetLeftCellWithWind(const Field& field, const Cell* cell) {
    return cell ? GetNeightbour(field, cell, LeftOf(cell->windType)) : nullptr;
}

const Cell* GetRightCellWithWind(const Field& field, const Cell* cell) {
    return cell ? GetNeightbour(field, cell, Opposite(LeftOf(cell->windType))) : nullptr;
}

const Cell* GetDiagonalLeftUpWithWind(const Field& field, const Cell* cell) {
    return cell ? Offset(field, cell, LeftOf(cell->windType), Forward(cell->windType)) : nullptr;
}

const Cell* GetDiagonalRightUpWithWind(const Field& field, const Cell* cell) {
    return cell ? Offset(field, cell, Opposite(LeftOf(cell->windType)), Forward(cell->windType)) : nullptr;
}

// Backward is up the screen for WindDown, so from (3, 5) left-down is (4, 4) and right-down is (2,
// 4).
const Cell* GetDiagonalLeftDownWithWind(const Field& field, const Cell* cell) {
    return cell ? Offset(field, cell, LeftOf(cell->windType), Opposite(Forward(cell->windType))) : nullptr;
}

const Cell* GetDiagonalRightDownWithWind(const Field& field, const Cell* cell) {
    return cell ? Offset(field, cell, Opposite(LeftOf(cell->windType)), Opposite(Forward(cell->windType))) : nullptr;
}

// ---- winds

bool IsSameDirection(const Cell* cell, const Cell* other) {
    return cell && other && cell->windType == other->windType;
}

bool IsOppositeDirection(const Cell* cell, const Cell* other) {
    if (!cell || !other) return true;
    auto headOn = [](Wind a, Wind b) {
        return (a == Wind::WindDown && b == Wind::WindUp) || (a == Wind::WindLeft && b == Wind::WindRight);
    };
    return headOn(cell->windType, other->windType) || headOn(other->windType, cell->windType);
}

// ---- walls

bool HasWall(const Field& field, const Cell* cell, Direction direction) {
    if (!cell) return false;
    switch (direction) {
    case Direction::Up: return cell->Has(CellFlag::WallUp);
    case Direction::Left: return cell->Has(CellFlag::WallLeft);
    // The cell holds no flag for this edge: the lower wall of (2, 3) is WallUp on (2, 4). At the
    // board's lower border there is no such neighbour, so the border itself does not count as a
    // wall.
    case Direction::Down: {
        const Cell* below = GetNeightbour(field, cell, Direction::Down);
        return below && below->Has(CellFlag::WallUp);
    }
    case Direction::Right: {
        const Cell* right = GetNeightbour(field, cell, Direction::Right);
        return right && right->Has(CellFlag::WallLeft);
    }
    }
    return false;
}

// Only the wind comes from `other`; the edge tested is still one of `cell`. The plain wind queries
// pass the same cell twice.
bool HasWallByWindOverride(const Field& field, const Cell* cell, const Cell* other) {
    return cell && other && WallOnEdge(field, cell, Forward(other->windType));
}

bool HasWallBackByWindOverride(const Field& field, const Cell* cell, const Cell* other) {
    return cell && other && WallOnEdge(field, cell, Opposite(Forward(other->windType)));
}

bool HasWallLeftByWindOverride(const Field& field, const Cell* cell, const Cell* other) {
    return cell && other && WallOnEdge(field, cell, LeftOf(other->windType));
}

bool HasWallRightByWindOverride(const Field& field, const Cell* cell, const Cell* other) {
    return cell && other && WallOnEdge(field, cell, Opposite(LeftOf(other->windType)));
}

bool HasWallByWind(const Field& field, const Cell* cell) {
    return HasWallByWindOverride(field, cell, cell);
}

bool HasWallBackByWind(const Field& field, const Cell* cell) {
    return HasWallBackByWindOverride(field, cell, cell);
}

bool HasWallLeftByWind(const Field& field, const Cell* cell) {
    return HasWallLeftByWindOverride(field, cell, cell);
}

bool HasWallRightByWind(const Field& field, const Cell* cell) {
    return HasWallRightByWindOverride(field, cell, cell);
}

bool HasBackRightCornerInside(const Field& field, const Cell* cell) {
    return HasWallRightByWind(field, cell) && HasWallBackByWind(field, cell);
}

bool HasBackLeftCornerInside(const Field& field, const Cell* cell) {
    return HasWallLeftByWind(field, cell) && HasWallBackByWind(field, cell);
}

bool HasBackRightCornerOutside(const Field& field, const Cell* cell) {
    const Cell* right = GetRightCellWithWind(field, cell);
    if (!right || right->windType != cell->windType || !HasWallBackByWind(field, right)) return false;
    // For a WindDown cell at (3, 5), right is (2, 5) and behind is (2, 4). The corner exists when
    // (2, 5) has WallUp and (3, 4) has WallLeft, the two walls that shut (2, 4) off from a
    // diagonal slide.
    const Cell* behind = GetNeightbour(field, right, Opposite(Forward(cell->windType)));
    return behind && behind->windType == cell->windType && HasWallLeftByWind(field, behind);
}

bool HasBackLeftCornerOutside(const Field& field, const Cell* cell) {
    const Cell* left = GetLeftCellWithWind(field, cell);
    if (!left || left->windType != cell->windType || !HasWallBackByWind(field, left)) return false;
    const Cell* behind = GetNeightbour(field, left, Opposite(Forward(cell->windType)));
    return behind && behind->windType == cell->windType && HasWallRightByWind(field, behind);
}

// ---- feeding and flow

const Cell* GetCellFlowingToThisCell(const Field& field, const Cell* cell) {
    if (!cell) return nullptr;
    // A portal exit is fed by its entrance before any neighbour. With no controller, or no
    // entrance on the board, the neighbours are asked instead.
    if (cell->Has(CellFlag::TruePortalExit)) {
        if (TruePortalController* portals = TruePortalController::inst.get()) {
            if (const Cell* entrance = field.GetCell(portals->GetEnterFor(field.IndexToItr(cell->index)))) {
                return entrance;
            }
        }
    }
    struct Feeder {
        Direction side;
        Wind wind;
    };
    static constexpr Feeder kFeeders[] = {
        {Direction::Up, Wind::WindDown},
        {Direction::Down, Wind::WindUp},
        {Direction::Left, Wind::WindRight},
        {Direction::Right, Wind::WindLeft},
    };
    // The neighbours' winds decide, not this cell's, and the first hit in table order wins: if the
    // cells above and to the left both blow in, the upper one feeds.
    for (const Feeder& feeder : kFeeders) {
        const Cell* neighbour = GetNeightbour(field, cell, feeder.side);
        if (neighbour && neighbour->windType == feeder.wind) return neighbour;
    }
    return nullptr;
}

const Cell* GetCellFlowingToThisCellRecursive(const Field& field, const Cell* cell, int& steps) {
    steps = 0;
    const int bound = field.numCells();
    // The start cell's own Empty layer is not tested, so a gap cell can ask too. One gap on the
    // way gives steps = 2; CheckFlow relies on 1 meaning a direct feeder.
    do {
        cell = GetCellFlowingToThisCell(field, cell);
        ++steps;
    } while (cell && cell->Has(CellFlag::Empty) && steps <= bound);
    // The walk stops on a gap only when the bound ended it, so a ring of gaps reports no source.
    return cell && cell->Has(CellFlag::Empty) ? nullptr : cell;
}

bool CheckFlags(const Field& field, const Cell* cell) {
    return cell && cell->HasAny(kFlowBlockingLayers);
}

namespace {

/// Stores the answer of a flow question; a cell answered already keeps its first answer, and the
/// question then counts it as locked (its supply leads back to a cell being answered).
bool StoreAnswer(FlowLockMemo& memo, int itr, bool locked) {
    // Answers are stored when a question ends, not when it starts, so a supply ring can enter the
    // same cell again and store it first; the outer call then finds that answer here.
    if (memo.Contains(itr)) return true;
    memo.Store(itr, locked);
    return locked;
}

}  // namespace

bool IsFlowLocked(const Field& field, const Cell* cell, FlowLockMemo& memo, int& depth) {
    // The budget is spent before the memo lookup, so even a remembered answer costs one. Running
    // out counts as locked, and this cell gets no stored answer for it.
    if (depth <= 0) return true;
    --depth;
    if (!cell) return true;
    const int itr = field.IndexToItr(cell->index);
    bool known;
    if (memo.Find(itr, known)) return known;

    if (field.IsBrickTile(itr) || !field.IsValidCellNoEmpty(itr) || CheckFlags(field, cell) ||
        HasWallByWind(field, cell)) {
        return StoreAnswer(memo, itr, true);
    }
    if (cell->isEnterPoint) return StoreAnswer(memo, itr, false);

    // Counts the blocked supplies: straight, right, left. One open supply ends the question with
    // false, so each stage that carries on has added exactly one.
    int count = 0;
    int steps = 0;
    const Cell* source = GetCellFlowingToThisCellRecursive(field, cell, steps);

    // Straight supply, from the cell that feeds this one.
    if (!source) {
        ++count;
    } else {
        if (HasWallBackByWind(field, cell)) {
            ++count;
        } else if (!CheckFlow(field, cell, count, source, false, memo, depth, steps)) {
            return StoreAnswer(memo, itr, false);
        }
        if (count == 1 && cell->Has(CellFlag::TruePortalExit)) return StoreAnswer(memo, itr, true);
    }
    // A gap cell takes only straight supply, so once that is blocked it is locked without trying
    // the diagonals.
    if (count == 1 && cell->Has(CellFlag::Empty)) return StoreAnswer(memo, itr, true);

    // Supplies from behind on the right and on the left, sliding in diagonally.
    const Cell* feeder = GetCellFlowingToThisCell(field, cell);
    if (HasWallRightByWind(field, cell)) {
        ++count;
    } else {
        // Taken beside the feeder, in the feeder's own wind; without a feeder it is null and the
        // side counts as blocked. For a cell at (3, 5) fed from (3, 4), all WindDown, this is (2,
        // 4).
        const Cell* diagonal = GetRightCellWithWind(field, feeder);
        if (!diagonal || HasWallByWind(field, diagonal) || HasBackRightCornerInside(field, cell) ||
            HasBackRightCornerOutside(field, cell)) {
            ++count;
        } else if (!CheckFlow(field, cell, count, diagonal, true, memo, depth, steps)) {
            return StoreAnswer(memo, itr, false);
        }
    }
    if (HasWallLeftByWind(field, cell)) {
        ++count;
    } else {
        const Cell* diagonal = GetLeftCellWithWind(field, feeder);
        if (!diagonal || HasWallByWind(field, diagonal) || HasBackLeftCornerInside(field, cell) ||
            HasBackLeftCornerOutside(field, cell)) {
            ++count;
        } else if (!CheckFlow(field, cell, count, diagonal, true, memo, depth, steps)) {
            return StoreAnswer(memo, itr, false);
        }
    }
    // All three supplies are blocked here, so count is 3 and IsEmpty decides: a busy cell or one
    // holding a piece is stored as not locked.
    return StoreAnswer(memo, itr, count == 3 && field.IsEmpty(itr));
}

bool CheckFlow(const Field& field, const Cell* cell, int& count, const Cell* source, bool isDiagonal,
               FlowLockMemo& memo, int& depth, int stepsTaken) {
    auto blocked = [&count] {
        ++count;
        return true;
    };
    if (!cell || !source || source == cell) return blocked();

    if (isDiagonal) {
        const Cell* feeder = GetCellFlowingToThisCell(field, cell);
        if (!feeder) return blocked();
        const bool sourceIsGap = source->Has(CellFlag::Empty);
        const bool allOneWind = feeder->windType == cell->windType && source->windType == cell->windType;
        // If the feeder's wind differs from the cell's, or all three agree, the source must stand
        // directly beside the feeder by the source's own wind. If only the source's wind differs,
        // it must blow into the feeder, as WindRight at (2, 4) does into (3, 4). A gap source is
        // refused either way.
        if (feeder->windType != cell->windType || allOneWind) {
            if (feeder == GetRightCellWithWind(field, source)) {
                if (sourceIsGap) return blocked();
            } else if (sourceIsGap || feeder != GetLeftCellWithWind(field, source)) {
                return blocked();
            }
        } else if (sourceIsGap || feeder != GetForwardCellWithWind(field, source)) {
            return blocked();
        }
    } else if (stepsTaken == 1 && !source->Has(CellFlag::TruePortalEnter) && IsOppositeDirection(source, cell)) {
        // Direct neighbours blowing at each other, such as WindDown above WindUp, pass nothing on.
        // Across gaps, or from a portal entrance, the two winds are not compared.
        return blocked();
    }

    const int sourceItr = field.IndexToItr(source->index);
    // An empty source has no piece to give yet, so it helps only if something can flow into it in
    // turn. This is the step that recurses and uses up the shared budget.
    if (field.IsEmpty(sourceItr)) {
        if (IsFlowLocked(field, source, memo, depth)) return blocked();
        return false;
    }
    // Any other source is judged by its front wall and blocking layers alone. A busy one lands
    // here too, since IsEmpty refuses busy cells.
    if (HasWallByWind(field, source) || CheckFlags(field, source)) return blocked();
    return false;
}

}  // namespace CellExstensions
}  // namespace Match3
