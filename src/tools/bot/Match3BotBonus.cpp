// The bot's bonus candidates: a tap on each bonus piece that a tap fires, and the swap of each
// bonus piece with each usable neighbour. The cells a move hits are estimated from the rules
// engine's own area queries, centred on the cell that the moved piece lands on; the board is not
// changed. The table of swaps follows what the rules do with two bonus pieces swapped together.
#include "tools/bot/Match3Bot.h"

#include "board/GameField.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <algorithm>

namespace Match3 {
namespace {

bool IsLine(BonusType kind) {
    return kind == BonusType::HLine || kind == BonusType::VLine;
}

/// The bonus kinds that a tap fires.
bool FiresByTap(BonusType kind) {
    return IsLine(kind) || kind == BonusType::Super || kind == BonusType::Airplane || kind == BonusType::FirstBomb;
}

/// The kinds that fire where they stand after a swap that made no match. The others (a twist or a
/// double airplane riding on a colour, a cross, ...) fire only when matched or hit: swapped with
/// a piece they make no combination with, the rules swap them back unless the swap makes a match,
/// which the plain swaps already hold.
bool FiresAlone(BonusType kind) {
    switch (kind) {
    case BonusType::HLine:
    case BonusType::VLine:
    case BonusType::Bomb:
    case BonusType::Bomb2:
    case BonusType::Bomb3:
    case BonusType::Bomb4:
    case BonusType::Super:
    case BonusType::Airplane:
    case BonusType::FirstBomb: return true;
    default: return false;
    }
}

/// The kinds that combine with another bonus piece by a table of their own.
bool Combines(BonusType kind) {
    return IsLine(kind) || kind == BonusType::Airplane || kind == BonusType::FirstBomb || kind == BonusType::Super;
}

void Append(std::vector<int>& to, const std::vector<int>& cells) {
    to.insert(to.end(), cells.begin(), cells.end());
}

}  // namespace

void Match3Bot::CollectStepsByBonus() {
    const Field& field = *gf->field;
    std::vector<int> next;
    for (int a : logic->GetAllBonusJewel()) {
        const Jewel* piece = gf->GetJewel(a);
        if (!piece || !field.CanUseCell(a)) continue;
        const BonusType t = piece->bonusType;
        if (FiresByTap(t)) {
            std::vector<int> hits = logic->GetCellsByBomb(field.ItrToIndex(a), t);
            hits.push_back(a);
            CollectBonusIters(hits, t, a, -1);
        }
        field.GetNext(a, next);
        for (int b : next) {
            if (field.IsBlockedByWall(a, b) || !field.CanUseCell(b)) continue;
            const Jewel* other = gf->GetJewel(b);
            if (!other) continue;
            CollectBonusIters(SwapHits(a, t, b, other->bonusType), t, a, b);
        }
    }
}

std::vector<int> Match3Bot::SwapHits(int a, BonusType t, int b, BonusType u) const {
    const Field& field = *gf->field;
    const bool goals = !reqIters.empty();
    const int firstGoal = goals ? reqIters.front() : -1;
    auto hits = [&](BonusType kind, int at) { return logic->GetCellsByBomb(field.ItrToIndex(at), kind); };
    // Rows, or squares, around every piece of the most common colour, each cell once.
    auto aroundMostCommon = [&](auto area) {
        std::vector<int> cells;
        std::vector<int> part;
        for (int c : gf->GetMostElements()) {
            for (int n : area(c, part)) {
                if (std::find(cells.begin(), cells.end(), n) == cells.end()) cells.push_back(n);
            }
        }
        return cells;
    };
    auto rows = [&] {
        return aroundMostCommon([&](int c, std::vector<int>& part) -> std::vector<int>& {
            return field.GetHLine(field.ItrToIndex(c), part);
        });
    };
    auto squares = [&] {
        return aroundMostCommon([&](int c, std::vector<int>& part) -> std::vector<int>& {
            part = hits(BonusType::DoubleBomb, c);
            return part;
        });
    };
    auto mostCommonAndPlane = [&] {
        std::vector<int> cells = gf->GetMostElements();
        Append(cells, hits(BonusType::Airplane, b));
        return cells;
    };
    // A bomb or a plane that flies on to the first goal cell.
    auto thenGoal = [&](std::vector<int> cells, BonusType atGoal) {
        Append(cells, hits(atGoal, firstGoal));
        cells.push_back(firstGoal);
        return cells;
    };
    std::vector<int> none;

    if (!Combines(u)) {
        if (t == BonusType::Super) {
            if (!logic->CheckSwapUnmatchableBonus(a, b)) return none;
            std::vector<int> same;
            return field.GetIndexesByType(field.GetType(b), same);
        }
        // A swap the rules would take back is no move: played, it would be chosen again and again.
        if (!FiresAlone(t) && !FiresAlone(u)) return none;
        std::vector<int> cells = hits(t, b);
        if (t == BonusType::Airplane && goals) cells.push_back(firstGoal);
        return cells;
    }
    if (IsLine(u)) {
        if (IsLine(t)) {
            std::vector<int> cells = hits(BonusType::VLine, b);
            Append(cells, hits(BonusType::HLine, b));
            return cells;
        }
        if (t == BonusType::Super) return rows();
        if (t == BonusType::Airplane) return goals ? hits(BonusType::Airplane, b) : none;
        if (t == BonusType::FirstBomb) return hits(BonusType::TwistBomb, b);
        return none;
    }
    if (u == BonusType::Airplane) {
        if (IsLine(t)) return goals ? hits(t, b) : none;
        if (t == BonusType::Super) return mostCommonAndPlane();
        if (t == BonusType::Airplane) return goals ? hits(BonusType::DoubleAirplane, b) : none;
        if (t == BonusType::FirstBomb) {
            return goals ? thenGoal(hits(BonusType::FirstBomb, b), BonusType::Airplane) : none;
        }
        return none;
    }
    if (u == BonusType::FirstBomb) {
        if (IsLine(t)) return hits(BonusType::TwistBomb, b);
        if (t == BonusType::Super) return squares();
        if (t == BonusType::Airplane)
            return goals ? thenGoal(hits(BonusType::Airplane, b), BonusType::FirstBomb) : none;
        if (t == BonusType::FirstBomb) return hits(BonusType::DoubleBomb2, b);
        return none;
    }
    // u is Super.
    if (IsLine(t)) return rows();
    if (t == BonusType::Super) {
        std::vector<int> every(static_cast<std::size_t>(field.numCells()));
        for (int c = 0; c < field.numCells(); ++c) every[static_cast<std::size_t>(c)] = c;
        return every;
    }
    if (t == BonusType::Airplane) return mostCommonAndPlane();
    if (t == BonusType::FirstBomb) return squares();
    return none;
}

void Match3Bot::CollectBonusIters(const std::vector<int>& iters, BonusType bonusType, int itrFirst, int itrSecond) {
    const Field& field = *gf->field;
    Step step;
    step.bonusType = bonusType;
    step.itrFirst = itrFirst;
    step.itrSecond = itrSecond;
    for (int itr : iters) {
        if (field.IsValidItr(itr)) step.itrMatch.insert(itr);
    }
    if (step.itrMatch.empty()) return;
    step.indexes = step.itrMatch;
    steps.push_back(std::move(step));
}

}  // namespace Match3
