#pragma once
// One match test: the cells met from the tested cell along i (`horizontal`) and along j
// (`vertical`), the fourth cell of a 2 x 2 square, and what follows from them: whether it is a
// match, its cells and the bonus it earns. The move search fills `pairItr` and `itrMatch` for a
// move. Tests work in one shared instance (Helper) and hand out a copy only when they find a match;
// a test that finds nothing answers Empty.

#include "match3/Match3Types.h"

#include <vector>

namespace Match3 {

class MatchResult {
public:
    /// Never a match.
    static const MatchResult Empty;
    /// The shared working instance, cleared.
    static MatchResult& Helper();

    bool isHorizontal() const { return horizontal.size() > 1; }
    bool isVertical() const { return vertical.size() > 1; }
    bool isOnlyHorizontal() const { return isHorizontal() && !isVertical(); }
    bool isOnlyVertical() const { return isVertical() && !isHorizontal(); }
    bool isQuad() const { return quadItr != -1; }
    bool isMatch() const { return isQuad() || isHorizontal() || isVertical(); }

    /// The matched cells: the tested cell, the runs that count, then the square's fourth cell.
    /// Built once, on first use.
    const std::vector<int>& indexes() const;
    std::vector<int>& mutableIndexes();
    int numMatch() const { return static_cast<int>(indexes().size()); }
    bool isBonus() const { return numMatch() > 3; }
    /// A square makes an airplane, a horizontal four a VLine and a vertical four an HLine, five or
    /// six cells in both directions a FirstBomb, every other match of five or more a Super.
    BonusType bonusType() const;

    /// Forgets the cells (not `itrMatch`).
    void Clear();
    /// A copy that keeps only the runs that count.
    MatchResult Clone() const;

    std::vector<int> itrMatch;  // the bot's record of every cell a move matches
    int pairItr = -1;           // the other cell of a move
    int checkItr = -1;          // the tested cell
    int quadItr = -1;           // the fourth cell of a square, -1 for none
    std::vector<int> horizontal;
    std::vector<int> vertical;

private:
    mutable std::vector<int> _indexes;
};

}  // namespace Match3
