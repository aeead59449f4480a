/*
 * Holds what a match test found as runs around checkItr, and turns it into a list of cells and an
 * earned bonus. The list is built on first use, with checkItr at its head, and kept until Clear,
 * so the runs must be complete by then. Helper hands out one shared instance and wipes it on each
 * call.
 */
#include "match3/logic/MatchResult.h"

namespace Match3 {

const MatchResult MatchResult::Empty;

MatchResult& MatchResult::Helper() {
    static MatchResult helper;
    helper.Clear();
    return helper;
}

const std::vector<int>& MatchResult::indexes() const {
    if (!_indexes.empty() || !isMatch()) return _indexes;
    _indexes.push_back(checkItr);
    if (isHorizontal() || isQuad()) _indexes.insert(_indexes.end(), horizontal.begin(), horizontal.end());
    if (isVertical() || isQuad()) _indexes.insert(_indexes.end(), vertical.begin(), vertical.end());
    if (isQuad()) _indexes.push_back(quadItr);
    return _indexes;
}

std::vector<int>& MatchResult::mutableIndexes() {
    indexes();
    return _indexes;
}

BonusType MatchResult::bonusType() const {
    int count = numMatch();
    if (count < 4) return BonusType::None;
    // The square is tested before the counts, so a 2x2 gives Airplane. Five in one row has no
    // vertical part and falls through to Super.
    if (isQuad()) return BonusType::Airplane;
    if (count == 4) return isHorizontal() ? BonusType::VLine : BonusType::HLine;
    if (count <= 6 && isHorizontal() && isVertical()) return BonusType::FirstBomb;
    return BonusType::Super;
}

void MatchResult::Clear() {
    pairItr = -1;
    checkItr = -1;
    quadItr = -1;
    _indexes.clear();
    horizontal.clear();
    vertical.clear();
}

MatchResult MatchResult::Clone() const {
    MatchResult copy;
    copy.pairItr = pairItr;
    copy.checkItr = checkItr;
    copy.quadItr = quadItr;
    if (isHorizontal() || isQuad()) copy.horizontal = horizontal;
    if (isVertical() || isQuad()) copy.vertical = vertical;
    copy._indexes = indexes();
    copy.itrMatch = itrMatch;
    return copy;
}

}  // namespace Match3
