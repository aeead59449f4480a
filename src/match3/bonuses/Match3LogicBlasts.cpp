// The areas of the bonus kinds, the blasts over them, the line sweeps and the walls they break.
// A wall lies on one edge: WallUp of a cell on its edge towards (i, j - 1), WallLeft on its edge
// towards (i - 1, j); so a cell's bottom wall is its Down neighbour's WallUp and its right wall
// its Right neighbour's WallLeft. Only bonuses break walls.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "engine/core/Routine.h"
#include "match3/model/CellExstensions.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace Match3 {
namespace {

/// Seconds between two cells of a line sweep; its last step ends 1.6 s after the start.
constexpr float kSweepStep = 0.08f;
constexpr int kSweepSteps = 19;
/// Seconds between two candidate cells of a flash sweep.
constexpr float kFlashStep = 0.09f;

bool IsCookie(const Jewel* piece) {
    return piece &&
           (piece->type == Match3Constants::FIRST_JEWEL_COOKIE || piece->type == Match3Constants::NEXT_JEWEL_COOKIE);
}

/// 1 for every candidate cell of the board (the shown screen on a level with several).
std::vector<char> CandidateMask(const Field& field) {
    std::vector<int> cells;
    field.GetValidIndexes(cells);
    std::vector<char> mask(field.numCells(), 0);
    for (int itr : cells) mask[itr] = 1;
    return mask;
}

}  // namespace

std::vector<int> Match3Logic::GetCellsByBomb(Index index, BonusType bombType) const {
    std::vector<int> cells;
    if (!field) return cells;
    switch (bombType) {
    case BonusType::HLine: field->GetHLine(index, cells); break;
    case BonusType::VLine: field->GetVLine(index, cells); break;
    case BonusType::Bomb: field->GetNextCross(index, 3, cells); break;
    case BonusType::Bomb2: field->GetNextQuadNotAngle(index, 5, cells); break;
    case BonusType::Bomb3:
    case BonusType::DoubleBomb:
    case BonusType::DoubleAirplane:
    case BonusType::FirstBomb: field->GetNextQuad(index, 3, cells); break;
    case BonusType::Bomb4: field->GetNextCross(index, 9, cells); break;
    case BonusType::Super: field->GetIndexesByType(MostFrequentColour(), cells); break;
    case BonusType::TwistBomb: field->GetTwist(index, cells); break;
    case BonusType::DoubleBomb2: field->GetNextQuad(index, 5, cells); break;
    case BonusType::Airplane: field->GetNext(index, cells); break;
    default: break;
    }
    return cells;
}

void Match3Logic::DestroyBomb(Index index, BonusType bombType) {
    if (!field || !field->IsValidIndex(index)) return;
    const std::vector<int> cells = GetCellsByBomb(index, bombType);
    if (bombType == BonusType::Airplane) {
        const int itr = field->IndexToItr(index);
        DestroyHorizontalWallsForCell(itr);
        DestroyVerticalWallsForCell(itr);
    } else {
        RemoveWalls(cells);
    }
    for (int itr : cells) OnMatchJewel(itr, MatchType::Bonus, false, false);
}

void Match3Logic::DestroyNextQuad(Index index, int count) {
    if (!field || !field->IsValidIndex(index)) return;
    // The twelve edges inside the 3 x 3 square, whatever the size of the blast.
    const int itr = field->IndexToItr(index);
    DestroyHorizontalWallsForCell(itr);
    DestroyVerticalWallsForCell(itr);
    for (Index side : {Index(index.i - 1, index.j), Index(index.i + 1, index.j)}) {
        if (field->IsValidIndex(side)) DestroyVerticalWallsForCell(field->IndexToItr(side));
    }
    for (Index side : {Index(index.i, index.j - 1), Index(index.i, index.j + 1)}) {
        if (field->IsValidIndex(side)) DestroyHorizontalWallsForCell(field->IndexToItr(side));
    }
    std::vector<int> cells;
    field->GetNextQuad(index, count, cells);
    for (int hit : cells) OnMatchJewel(hit, MatchType::Bonus, false, false);
}

tartlet::Routine Match3Logic::DestroyHorizontalLine(Index index) {
    return SweepLine(index, true);
}

tartlet::Routine Match3Logic::DestroyVerticalLine(Index index) {
    return SweepLine(index, false);
}

tartlet::Routine Match3Logic::SweepLine(Index start, bool horizontal) {
    if (!field || !field->IsValidIndex(start)) co_return;
    const std::vector<char> candidates = CandidateMask(*field);
    auto breakWalls = [this, horizontal](int itr) {
        if (horizontal) {
            DestroyHorizontalWallsForCell(itr);
        } else {
            DestroyVerticalWallsForCell(itr);
        }
    };
    const int startItr = field->IndexToItr(start);
    breakWalls(startItr);
    OnMatchJewel(startItr, MatchType::Bonus, false, false);
    co_await tartlet::Seconds(kSweepStep);

    bool stopped[2] = {false, false};  // the forward side, then the backward side
    for (int k = 1; k <= kSweepSteps; ++k) {
        for (int side = 0; side < 2; ++side) {
            if (stopped[side]) continue;
            const int step = side == 0 ? k : -k;
            const Index at = horizontal ? Index(start.i + step, start.j) : Index(start.i, start.j + step);
            if (!field->IsValidIndex(at)) continue;
            const int itr = field->IndexToItr(at);
            if (!candidates[itr]) continue;
            // A cookie takes the hit and stops its side, keeping its walls.
            if (IsCookie(gf ? gf->GetJewel(itr) : nullptr)) {
                stopped[side] = true;
            } else {
                breakWalls(itr);
            }
            OnMatchJewel(itr, MatchType::Bonus, false, false);
        }
        co_await tartlet::Seconds(kSweepStep);
    }
}

tartlet::Routine Match3Logic::DestroyHorizontalLineFlash(Index index) {
    return SweepFlash(index, true);
}

tartlet::Routine Match3Logic::DestroyVerticalLineFlash(Index index) {
    return SweepFlash(index, false);
}

tartlet::Routine Match3Logic::SweepFlash(Index start, bool horizontal) {
    if (!field || !field->IsValidIndex(start)) co_return;
    const std::vector<char> candidates = CandidateMask(*field);
    const int end = horizontal ? field->rows() : field->cols();
    for (int k = horizontal ? start.i : start.j; k < end; ++k) {
        const Index at = horizontal ? Index(k, start.j) : Index(start.i, k);
        const int itr = field->IndexToItr(at);
        if (!candidates[itr]) continue;
        if (horizontal) {
            DestroyHorizontalWallsForCell(itr);
        } else {
            DestroyVerticalWallsForCell(itr);
        }
        OnMatchJewel(itr, MatchType::Bonus, false, false);
        co_await tartlet::Seconds(kFlashStep);
    }
}

void Match3Logic::DestroyHorizontalWallsForCell(int itr) {
    if (!field || !gf || !field->IsValidItr(itr)) return;
    if (field->IsState(itr, CellFlag::WallLeft)) gf->DestroyTile(itr, CellFlag::WallLeft);
    const Index index = field->ItrToIndex(itr);
    const Index right(index.i + 1, index.j);
    if (field->IsState(right, CellFlag::WallLeft)) gf->DestroyTile(field->IndexToItr(right), CellFlag::WallLeft);
}

void Match3Logic::DestroyVerticalWallsForCell(int itr) {
    if (!field || !gf || !field->IsValidItr(itr)) return;
    if (field->IsState(itr, CellFlag::WallUp)) gf->DestroyTile(itr, CellFlag::WallUp);
    const Index index = field->ItrToIndex(itr);
    const Index down(index.i, index.j + 1);
    if (field->IsState(down, CellFlag::WallUp)) gf->DestroyTile(field->IndexToItr(down), CellFlag::WallUp);
}

bool Match3Logic::ExistInList(const Cell& cell, Direction direction, const std::vector<const Cell*>& cells) const {
    const Cell* neighbour = CellExstensions::GetNeightbour(*field, &cell, direction);
    return neighbour && std::find(cells.begin(), cells.end(), neighbour) != cells.end();
}

void Match3Logic::RemoveWalls(const std::vector<int>& itrs) {
    if (!field) return;
    std::vector<const Cell*> cells;
    for (int itr : itrs) {
        if (const Cell* cell = field->GetCell(itr)) cells.push_back(cell);
    }
    auto has = [&](const Cell& cell, Direction direction) { return ExistInList(cell, direction, cells); };
    auto horizontal = [&](const Cell& cell) { DestroyHorizontalWallsForCell(field->IndexToItr(cell.index)); };
    auto vertical = [&](const Cell& cell) { DestroyVerticalWallsForCell(field->IndexToItr(cell.index)); };
    // Cells inside the area lose all four walls.
    for (auto at = cells.rbegin(); at != cells.rend(); ++at) {
        const Cell& cell = **at;
        if (has(cell, Direction::Up) && has(cell, Direction::Left) && has(cell, Direction::Down) &&
            has(cell, Direction::Right)) {
            horizontal(cell);
            vertical(cell);
        }
    }
    // Cells on the outline lose the walls that run between two cells of the area.
    for (auto at = cells.rbegin(); at != cells.rend(); ++at) {
        const Cell& cell = **at;
        const bool up = has(cell, Direction::Up), down = has(cell, Direction::Down);
        const bool left = has(cell, Direction::Left), right = has(cell, Direction::Right);
        if (!left && up && down) vertical(cell);
        if (!up && left && right) horizontal(cell);
        if (!right && up && down) vertical(cell);
        if (!down && left && right) horizontal(cell);
    }
}

}  // namespace Match3
