// The search for a possible move, and the recolouring that gives a fresh board one. A swap is
// tried by exchanging two cells' types in the model, testing for a match and exchanging them back;
// piece objects are never touched, and the answers reuse the engine's buffers.
#include "match3/logic/Match3Logic.h"

#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "match3/search/MoveMatchTest.h"

#include <algorithm>

namespace Match3 {

bool Match3Logic::IsBonusMove(int itr, bool superIsMove) const {
    // Only a piece that a tap really fires counts: a hidden or covered piece, one under a bee or
    // held by a lock, and a kind that only rides on a colour, would leave a dead board unshuffled.
    if (!field->CanUseCell(itr)) return false;
    const Jewel* piece = gf ? gf->GetJewel(itr) : nullptr;
    if (!piece || piece->isDestroy) return false;
    // An armed double bomb counts whatever superIsMove says; the flag shuts out only a Super.
    if (piece->type == DOUBLE_BONUS_TYPE) return true;
    if (!piece->isBonusBomb()) return false;
    return superIsMove || piece->bonusType != BonusType::Super;
}

// Leaves its answer in _swapResult and the model as it found it. Only next is tested for being
// swappable, so the search loops test cur with CanUseCell first. An empty next is accepted, as
// CanSwapCell lets empty cells through.
bool Match3Logic::SwapAndCheck(Index cur, Index next) {
    _swapResult.Clear();
    if (!field->IsNext(cur, next) || !CanSwapCell(next)) return false;
    const int curItr = field->IndexToItr(cur);
    const int nextItr = field->IndexToItr(next);
    if (field->IsBlockedByWall(curItr, nextItr)) return false;
    field->Swap(curItr, nextItr);
    int other = nextItr;
    bool matched = MoveMatchTest::TestMatchAt(*field, curItr, _swapResult);
    // The second cell is tested only if the first makes no match, so a swap that matches at both
    // ends reports just the one at cur.
    if (!matched) {
        matched = MoveMatchTest::TestMatchAt(*field, nextItr, _swapResult);
        other = curItr;
    }
    field->Swap(curItr, nextItr);
    if (!matched) return false;
    // The match's cells as they lie before the swap: the moving piece is still on the other cell.
    _swapResult.mutableIndexes().front() = other;
    // With cur 10 and next 11, a match at 10 is made by the piece that still lies on 11, so 11
    // heads the list and is the pair.
    _swapResult.pairItr = other;
    return true;
}

// cellAt turns a position into a cell, so one loop serves the whole board and a list. It wraps
// around: count 5 and start 3 visit 3, 4, 0, 1, 2. A count of 0 skips the loop, so the remainder
// is never taken by zero.
template <typename CellAt>
const MatchResult* Match3Logic::SearchFirstMove(int count, int start, bool superIsMove, CellAt cellAt) {
    for (int step = 0; step < count; ++step) {
        const int itr = cellAt((start + step) % count);
        if (!field->IsValidItr(itr)) continue;
        if (IsBonusMove(itr, superIsMove)) {
            // A tap needs no second cell: pairItr stays -1 and the runs stay empty, so a caller
            // has to go by the pointer.
            _searchResult.Clear();
            _searchResult.checkItr = itr;
            return &_searchResult;
        }
        if (!field->CanUseCell(itr)) continue;
        const Index at = field->ItrToIndex(itr);
        if (SwapAndCheck(at, Index(at.i + 1, at.j)) || SwapAndCheck(at, Index(at.i, at.j + 1))) {
            // The copy survives further SwapAndCheck calls, which clear _swapResult, but the next
            // search overwrites it.
            _searchResult = _swapResult;
            return &_searchResult;
        }
    }
    return nullptr;
}

const MatchResult* Match3Logic::SearchMatch() {
    const int count = field->numCells();
    if (count == 0) return nullptr;
    const int start = engine().random().Range(0, count);
    return SearchFirstMove(count, start, true, [](int itr) { return itr; });
}

const MatchResult* Match3Logic::SearchMatchInList(const std::vector<int>& itrs) {
    // A Super alone is no move here: the shown screen of a multi-screen level needs a swap.
    return SearchFirstMove(static_cast<int>(itrs.size()), 0, false, [&itrs](int k) { return itrs[k]; });
}

MatchResult Match3Logic::SwapAndCheckIndexes(Index cur, Index next) {
    return SwapAndCheck(cur, next) ? _swapResult.Clone() : MatchResult::Empty;
}

// Unlike SwapAndCheck, this tests both ends and keeps two lists: itrMatch has the cells as they
// lie after the swap, indexes() as they lie before it. With cur 10, next 11 and matches 10, 9, 8
// and 11, 12, 13, itrMatch becomes 10, 9, 8, 11, 12, 13 and indexes() 11, 9, 8, 10, 12, 13.
MatchResult Match3Logic::SwapAndCheckIndexes1(Index cur, Index next) {
    if (!field->IsNext(cur, next) || !CanSwapCell(next)) return MatchResult::Empty;
    const int curItr = field->IndexToItr(cur);
    const int nextItr = field->IndexToItr(next);
    if (field->IsBlockedByWall(curItr, nextItr)) return MatchResult::Empty;
    field->Swap(curItr, nextItr);
    MatchResult first;
    MatchResult second;
    const bool matchedCur = MoveMatchTest::TestMatchAt(*field, curItr, first);
    const bool matchedNext = MoveMatchTest::TestMatchAt(*field, nextItr, second);
    field->Swap(curItr, nextItr);
    if (matchedCur) {
        first.itrMatch.assign(first.indexes().begin(), first.indexes().end());
        first.mutableIndexes().front() = nextItr;
        first.pairItr = nextItr;
        if (matchedNext) {
            first.itrMatch.insert(first.itrMatch.end(), second.indexes().begin(), second.indexes().end());
            second.mutableIndexes().front() = curItr;
            first.mutableIndexes().insert(first.mutableIndexes().end(), second.indexes().begin(),
                                          second.indexes().end());
        }
        return first;
    }
    if (!matchedNext) return MatchResult::Empty;
    second.itrMatch.assign(second.indexes().begin(), second.indexes().end());
    second.mutableIndexes().front() = curItr;
    second.pairItr = curItr;
    return second;
}

std::vector<MatchResult> Match3Logic::SearchMatchList() {
    std::vector<MatchResult> moves;
    for (int itr = 0; itr < field->numCells(); ++itr) {
        if (!field->CanUseCell(itr)) continue;
        const Index at = field->ItrToIndex(itr);
        for (Index next : {Index(at.i + 1, at.j), Index(at.i, at.j + 1)}) {
            MatchResult move = SwapAndCheckIndexes1(at, next);
            if (move.isMatch()) moves.push_back(std::move(move));
        }
    }
    return moves;
}

std::vector<MatchResult> Match3Logic::SearchMatchAll() {
    std::vector<MatchResult> moves;
    _usedCells.assign(field->numCells(), 0);
    for (int itr = 0; itr < field->numCells(); ++itr) {
        if (_usedCells[itr] || !field->CanUseCell(itr)) continue;
        _usedCells[itr] = 1;
        const Index at = field->ItrToIndex(itr);
        if (SwapAndCheck(at, Index(at.i + 1, at.j)) || SwapAndCheck(at, Index(at.i, at.j + 1))) {
            moves.push_back(_swapResult.Clone());
            // If swapping 10 and 11 matches, both are marked, so 11 starts no move of its own.
            // SearchMatchList keeps no such marks.
            _usedCells[_swapResult.checkItr] = 1;
            _usedCells[_swapResult.pairItr] = 1;
        }
    }
    return moves;
}

const MatchResult* Match3Logic::CheckSwapMatch(int itr) {
    if (!field->CanUseCell(itr)) return nullptr;
    const Index at = field->ItrToIndex(itr);
    // Four directions are needed here, since no other cell is visited that would try the left and
    // upper pairs.
    for (Index next : {Index(at.i - 1, at.j), Index(at.i, at.j - 1), Index(at.i + 1, at.j), Index(at.i, at.j + 1)}) {
        if (SwapAndCheck(at, next)) {
            _searchResult = _swapResult;
            return &_searchResult;
        }
    }
    return nullptr;
}

// Tries the other types on this cell in random order until one makes no match where it stands but
// does after one swap with a neighbour. A bonus piece is refused.
bool Match3Logic::GenerateCombo(int curItr, std::vector<int>& typesJewel) {
    const Jewel* piece = gf ? gf->GetJewel(curItr) : nullptr;
    if (!gf || (piece && piece->isBonus())) return false;
    const int oldType = field->GetType(curItr);
    gf->GetTypesJewelAll(typesJewel);
    std::erase(typesJewel, oldType);
    while (!typesJewel.empty()) {
        const int pick = engine().random().Range(0, static_cast<int>(typesJewel.size()));
        const int type = typesJewel[pick];
        typesJewel.erase(typesJewel.begin() + pick);
        field->SetType(curItr, type);
        if (!MoveMatchTest::TestMatchAt(*field, curItr, _swapResult) && CheckSwapMatch(curItr)) {
            // The tries changed only the model's type; the piece is replaced once a type has
            // passed.
            gf->RemoveJewel(curItr);
            gf->AddJewel(curItr, type);
            return true;
        }
    }
    // Without this the model would keep the last type tried under a piece of the old one.
    field->SetType(curItr, oldType);
    return false;
}

bool Match3Logic::GenerateRandomCombo() {
    field->GetValidMatchIndexes(_candidates);
    return GenerateRandomComboInList(_candidates);
}

bool Match3Logic::GenerateRandomComboInList(const std::vector<int>& itrs) {
    // GenerateRandomCombo passes _candidates itself, and a vector must not be assigned from its
    // own range.
    if (&itrs != &_candidates) _candidates.assign(itrs.begin(), itrs.end());
    std::erase_if(_candidates, [this](int itr) { return !field->CanMatchCellCookie(itr); });
    while (!_candidates.empty()) {
        const int pick = engine().random().Range(0, static_cast<int>(_candidates.size()));
        const int itr = _candidates[pick];
        // A drawn cell leaves the list, so the loop ends at the latest when the list is empty.
        _candidates.erase(_candidates.begin() + pick);
        if (GenerateCombo(itr, _searchTypes)) return true;
    }
    return false;
}

}  // namespace Match3
