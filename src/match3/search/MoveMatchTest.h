#pragma once
// The match test of the move search: would the piece type now on a cell make a match there? It
// reads only the board model, so the search can exchange two cells' types, ask, and exchange them
// back without touching a piece object. A run counts from three equal colours along i or along j
// (the tested cell included); two equal neighbours in both directions with an equal fourth cell
// make a 2 x 2 square. Cells under a cover layer never take part.
//
// The rules engine's move search (Match3LogicSearch.cpp) is its caller.

namespace Match3 {

class Field;
class MatchResult;

namespace MoveMatchTest {

/// Fills `result` (cleared first) with the runs and the square that meet at the cell; true when
/// they make a match.
bool TestMatchAt(const Field& field, int itr, MatchResult& result);

}  // namespace MoveMatchTest
}  // namespace Match3
