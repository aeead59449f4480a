#include "match3/search/MoveMatchTest.h"

#include "match3/logic/MatchResult.h"
#include "match3/model/Field.h"

#include <array>

namespace Match3::MoveMatchTest {
namespace {

// Cells in a run, the tested one included, that make a match.
constexpr int kRunForMatch = 3;

/// The cell at (i + di, j + dj) holds the same colour as `itr`, uncovered.
bool SameColour(const Field& field, int itr, int i, int j) {
    const Index at(i, j);
    if (!field.IsValidIndex(at)) return false;
    const int other = field.IndexToItr(at);
    return Match3Constants::IsColor(field.GetType(other)) && field.CheckType(itr, other);
}

/// Appends the cells of the run from the cell towards (di, dj), the cell itself left out.
void CollectRun(const Field& field, int itr, Index from, int di, int dj, std::vector<int>& run) {
    for (Index at(from.i + di, from.j + dj); SameColour(field, itr, at.i, at.j); at.Offset(di, dj)) {
        run.push_back(field.IndexToItr(at));
    }
}

}  // namespace

bool TestMatchAt(const Field& field, int itr, MatchResult& result) {
    result.Clear();
    result.checkItr = itr;
    if (!field.IsValidItr(itr) || !Match3Constants::IsColor(field.GetType(itr)) || field.IsUpJewelTile(itr)) {
        return false;
    }
    const Index at = field.ItrToIndex(itr);
    CollectRun(field, itr, at, -1, 0, result.horizontal);
    CollectRun(field, itr, at, 1, 0, result.horizontal);
    CollectRun(field, itr, at, 0, -1, result.vertical);
    CollectRun(field, itr, at, 0, 1, result.vertical);
    const bool horizontalRun = static_cast<int>(result.horizontal.size()) + 1 >= kRunForMatch;
    const bool verticalRun = static_cast<int>(result.vertical.size()) + 1 >= kRunForMatch;
    if (!horizontalRun && !verticalRun) {
        // A square: an equal neighbour along i, one along j and the cell between them.
        static constexpr std::array<std::array<int, 2>, 4> kCorners{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
        for (const auto& corner : kCorners) {
            const int di = corner[0];
            const int dj = corner[1];
            if (SameColour(field, itr, at.i + di, at.j) && SameColour(field, itr, at.i, at.j + dj) &&
                SameColour(field, itr, at.i + di, at.j + dj)) {
                result.horizontal.assign({field.IndexToItr(Index(at.i + di, at.j))});
                result.vertical.assign({field.IndexToItr(Index(at.i, at.j + dj))});
                result.quadItr = field.IndexToItr(Index(at.i + di, at.j + dj));
                return true;
            }
        }
    }
    // A run too short to count is dropped, so that isHorizontal and isVertical tell what matched.
    if (!horizontalRun) result.horizontal.clear();
    if (!verticalRun) result.vertical.clear();
    return result.isMatch();
}

}  // namespace Match3::MoveMatchTest
