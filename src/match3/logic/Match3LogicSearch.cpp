// The search for a possible move.
#include "match3/logic/Match3Logic.h"

#include "match3/model/Field.h"

namespace Match3 {

const MatchResult* Match3Logic::SearchMatch() {
    // TODO(move search): the first swap or bonus move from a random start cell. Until then a board
    // with any usable piece counts as having a move; only a board without one is shuffled.
    _searchResult.Clear();
    for (int itr = 0; itr < field->numCells(); ++itr) {
        if (field->CanUseCell(itr)) {
            _searchResult.checkItr = itr;
            return &_searchResult;
        }
    }
    return nullptr;
}

const MatchResult* Match3Logic::SearchMatchInList(const std::vector<int>& itrs) {
    // TODO(move search): the first move among the given cells; the stand-in rule as above.
    _searchResult.Clear();
    for (int itr : itrs) {
        if (field->CanUseCell(itr)) {
            _searchResult.checkItr = itr;
            return &_searchResult;
        }
    }
    return nullptr;
}

}  // namespace Match3
