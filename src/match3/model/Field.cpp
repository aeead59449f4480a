// Addressing, piece types, layers, the busy flag and the usable-cell tests of the board model.
#include "match3/model/Field.h"

#include "board/GameField.h"
#include "match3/logic/Match3Logic.h"

#include <limits>
#include <utility>

namespace Match3 {
namespace {

// The diagonal cache key of a fresh board: no real cell has it.
constexpr Index kNoDiagonalsKey{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};

}  // namespace

Field::Field() : diagonalsKey_(kNoDiagonalsKey) {}

void Field::Init(int rows, int cols) {
    rows_ = rows > 0 ? rows : 0;
    cols_ = cols > 0 ? cols : 0;
    // Pointers obtained from GetCell before this call must not be used afterwards, since every
    // cell is replaced. If either size is zero or negative the board has no cells and all lookups
    // by number or Index find nothing.
    cells_.assign(static_cast<std::size_t>(rows_) * cols_, Cell{});
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < cols_; ++j) cells_[i * cols_ + j].index = Index(i, j);
    }
    // The same index means another number once cols changes: (2, 3) is 21 with 9 columns but 19
    // with 8.
    diagonalsKey_ = kNoDiagonalsKey;
    diagonals_.clear();
}

Index& Field::ItrToIndex(int itr, Index& result) const {
    if (cols_ == 0) {
        result = Index::None();
        return result;
    }
    // The number is not range-tested. With 9 columns, -1 truncates to (0, -1), which
    // GetCell(Index) then refuses.
    result.Set(itr / cols_, itr % cols_);
    return result;
}

Index Field::ItrToIndex(int itr) const {
    Index result;
    return ItrToIndex(itr, result);
}

// ---- piece type

int Field::GetType(int itr) const {
    const Cell* cell = GetCell(itr);
    return cell ? cell->type : -1;
}

int Field::GetType(Index index) const {
    const Cell* cell = GetCell(index);
    return cell ? cell->type : -1;
}

void Field::SetType(int itr, int value) {
    if (Cell* cell = GetCell(itr)) cell->type = value;
}

void Field::SetType(Index index, int value) {
    if (Cell* cell = GetCell(index)) cell->type = value;
}

// Both types are read before either is written. If one cell lies outside, the inside one receives
// -1 and so loses its piece.
void Field::Swap(int itr1, int itr2) {
    int type1 = GetType(itr1);
    int type2 = GetType(itr2);
    SetType(itr1, type2);
    SetType(itr2, type1);
}

void Field::Swap(Index index0, Index index1) {
    int type0 = GetType(index0);
    int type1 = GetType(index1);
    SetType(index0, type1);
    SetType(index1, type0);
}

// Unlike Swap, this changes nothing unless both cells exist.
void Field::SwapAll(int itr1, int itr2) {
    Cell* a = GetCell(itr1);
    Cell* b = GetCell(itr2);
    if (!a || !b) return;
    std::swap(a->type, b->type);
    std::swap(a->flag, b->flag);
}

// A cell outside has no cover and reads as -1, so it compares equal to an empty cell; equality
// alone does not prove that there are pieces.
bool Field::CheckType(int itr1, int itr2) const {
    if (IsUpJewelTile(itr1) || IsUpJewelTile(itr2)) return false;
    return GetType(itr1) == GetType(itr2);
}

bool Field::CheckType(Index index0, Index index1) const {
    return CheckType(IndexToItr(index0), IndexToItr(index1));
}

// ---- layers

void Field::AddState(int itr, CellFlag layers) {
    if (Cell* cell = GetCell(itr)) cell->flag |= layers;
}

void Field::AddState(Index index, CellFlag layers) {
    if (Cell* cell = GetCell(index)) cell->flag |= layers;
}

void Field::RemoveState(int itr, CellFlag layers) {
    Cell* cell = GetCell(itr);
    // Has needs the full set: asking to remove Lock and Freeze together from a cell that has only
    // Lock leaves Lock in place.
    if (cell && cell->Has(layers))
        cell->flag =
            static_cast<CellFlag>(static_cast<std::uint64_t>(cell->flag) & ~static_cast<std::uint64_t>(layers));
}

void Field::RemoveState(Index index, CellFlag layers) {
    // The range test must come before the conversion, because an outside index can give a real
    // number: with 9 columns (0, 9) becomes 9, which is cell (1, 0).
    if (IsValidIndex(index)) RemoveState(IndexToItr(index), layers);
}

bool Field::IsState(int itr, CellFlag layers) const {
    const Cell* cell = GetCell(itr);
    return cell && cell->Has(layers);
}

bool Field::IsState(Index index, CellFlag layers) const {
    const Cell* cell = GetCell(index);
    return cell && cell->Has(layers);
}

bool Field::IsStateOnly(int itr, CellFlag layers) const {
    const Cell* cell = GetCell(itr);
    return cell && cell->flag == layers;
}

bool Field::IsHaveState(int itr) const {
    const Cell* cell = GetCell(itr);
    return cell && Any(cell->flag);
}

void Field::ClearState(int itr) {
    Cell* cell = GetCell(itr);
    if (!cell) return;
    cell->flag = CellFlag::None;
    cell->isEnterPoint = false;
    // The model is cleared first and works without a view; the entry marker is dropped only when
    // both the logic instance and its board view exist. Piece type, busy flag and wind stay as
    // they were.
    if (Match3Logic* logic = Match3Logic::inst.get(); logic && logic->gf) logic->gf->RemoveEnterPoint(itr);
}

void Field::ClearCell(int itr) {
    SetType(itr, -1);
    ClearState(itr);
}

bool Field::IsBlankCell(int itr) const {
    // HasAny answers false outside the board, so the range test is what makes the surroundings
    // count as holes.
    return !IsValidItr(itr) || HasAny(itr, Layers::kHoles);
}

bool Field::IsBlankCell(Index index) const {
    return !IsValidIndex(index) || HasAny(index, Layers::kHoles);
}

bool Field::IsPortalCell(int itr) const {
    return !IsValidItr(itr) || HasAny(itr, CellFlag::Portal);
}

bool Field::IsEnterPoint(int itr) const {
    const Cell* cell = GetCell(itr);
    return cell && cell->isEnterPoint;
}

bool Field::IsEnterPoint(Index index) const {
    const Cell* cell = GetCell(index);
    return cell && cell->isEnterPoint;
}

bool Field::HasAny(int itr, CellFlag layers) const {
    const Cell* cell = GetCell(itr);
    return cell && cell->HasAny(layers);
}

bool Field::HasAny(Index index, CellFlag layers) const {
    const Cell* cell = GetCell(index);
    return cell && cell->HasAny(layers);
}

// ---- busy flag

bool Field::IsLock(int itr) const {
    const Cell* cell = GetCell(itr);
    return !cell || cell->isLock;
}

bool Field::IsLock(Index index) const {
    const Cell* cell = GetCell(index);
    return !cell || cell->isLock;
}

// A plain flag, not a counter: the first SetLock(false) frees the cell however many times it was
// set.
void Field::SetLock(int itr, bool value) {
    if (Cell* cell = GetCell(itr)) cell->isLock = value;
}

void Field::SetLock(Index index, bool value) {
    if (Cell* cell = GetCell(index)) cell->isLock = value;
}

// ---- usable cells

bool Field::IsValidCell(int itr) const {
    const Cell* cell = GetCell(itr);
    // The busy flag isLock and the layer CellFlag::Lock are separate things: a cell with the Lock
    // or Freeze layer still passes here if it is not busy.
    return cell && !cell->isLock && !cell->HasAny(Layers::kUnusable | Layers::kBrickTiles);
}

bool Field::IsValidCell(Index index) const {
    return IsValidIndex(index) && IsValidCell(IndexToItr(index));
}

bool Field::IsValidCellNoEmpty(int itr) const {
    // Empty is left out and the busy flag is not tested, because IsFlowLocked must be able to
    // follow a supply through gap cells and cells in motion.
    constexpr CellFlag kRefused =
        CellFlag::Blank | CellFlag::Portal | CellFlag::Hidden | CellFlag::Stone | Layers::kBrickTiles;
    const Cell* cell = GetCell(itr);
    return cell && !cell->HasAny(kRefused);
}

bool Field::IsValidCellNoEmpty(Index index) const {
    return IsValidIndex(index) && IsValidCellNoEmpty(IndexToItr(index));
}

bool Field::IsEmpty(int itr) const {
    // IsValidCell has to run first, since it keeps the direct access to cells_ in range. Busy,
    // blocked and outside cells fail both this and IsNotEmpty, so one being false does not imply
    // the other.
    return IsValidCell(itr) && cells_[itr].type == -1;
}

bool Field::IsEmpty(Index index) const {
    return IsValidIndex(index) && IsEmpty(IndexToItr(index));
}

bool Field::IsNotEmpty(int itr) const {
    return IsValidCell(itr) && cells_[itr].type >= 0;
}

bool Field::IsNotEmpty(Index index) const {
    return IsValidIndex(index) && IsNotEmpty(IndexToItr(index));
}

bool Field::CanMatchCell(int itr) const {
    const Cell* cell = GetCell(itr);
    return cell && !cell->isLock && cell->type >= 0 && !cell->HasAny(Layers::kCover);
}

bool Field::CanMatchCell(Index index) const {
    return IsValidIndex(index) && CanMatchCell(IndexToItr(index));
}

bool Field::CanMatchCellCookie(int itr) const {
    const Cell* cell = GetCell(itr);
    // Stricter than CanMatchCell only in the type: a piece whose type is not a colour passes there
    // and fails here.
    return cell && !cell->isLock && Match3Constants::IsColor(cell->type) && !cell->HasAny(Layers::kCover);
}

bool Field::CanMatchCellCookie(Index index) const {
    return IsValidIndex(index) && CanMatchCellCookie(IndexToItr(index));
}

bool Field::CanUseCell(int itr) const {
    // A piece under Lock or Freeze passes CanMatchCell but is refused here, so it can take part in
    // a match without being usable itself.
    return CanMatchCell(itr) && !HasAny(itr, Layers::kHolding | CellFlag::Bee);
}

bool Field::CanUseCell(Index index) const {
    return IsValidIndex(index) && CanUseCell(IndexToItr(index));
}

}  // namespace Match3
