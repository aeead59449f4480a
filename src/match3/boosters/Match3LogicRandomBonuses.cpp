// Random bonus pieces and the Broom's flash sweeps: operations of the rules engine that belong
// with the bonus effects. TODO(bonus effects): they live here until the bonus effects bring their
// own; the end of a level, the power meter and the boosters call them.
#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"

#include <vector>

namespace Match3 {

int Match3Logic::GetRandomValidJewelItr() {
    if (!field || !gf) return -1;
    std::vector<int> cells;
    field->GetCanUseIndexes2(cells);
    tartlet::Random& random = engine().random();
    while (!cells.empty()) {
        const int at = random.Range(0, static_cast<int>(cells.size()));
        const int itr = cells[at];
        cells.erase(cells.begin() + at);
        const int type = field->GetType(itr);
        Jewel* piece = gf->GetJewel(itr);
        if (type >= 0 && type <= LAST_COLOR_TYPE && piece && !piece->isBonus() && !piece->isSpecial) return itr;
    }
    return -1;
}

BonusType Match3Logic::GetRandomBonusType() {
    const float v = engine().random().Value();
    if (v > 0.5f) return BonusType::Bomb;
    if (v > 0.25f) return BonusType::Bomb2;
    if (v > 0.125f) return BonusType::Bomb3;
    return BonusType::Bomb4;
}

bool Match3Logic::AddRandomBonus(BonusType bonusType) {
    const int itr = GetRandomValidJewelItr();
    if (itr < 0) return false;
    AddBonus(itr, bonusType == BonusType::None ? GetRandomBonusType() : bonusType);
    return true;
}

namespace {
// Seconds between two cells of a flash sweep.
constexpr float kFlashStep = 0.09f;
}  // namespace

tartlet::Routine Match3Logic::DestroyHorizontalLineFlash(Index index) {
    // TODO(bonus effects): the walls of each swept cell go too.
    for (Index cell = index; field && cell.i < field->rows(); ++cell.i) {
        const int itr = field->IndexToItr(cell);
        if (IsSkipCell(itr) || gf->IsCellBlank(itr)) continue;
        OnMatchJewel(itr, MatchType::Bonus, false, false);
        co_await tartlet::Seconds(kFlashStep);
    }
}

tartlet::Routine Match3Logic::DestroyVerticalLineFlash(Index index) {
    // TODO(bonus effects): the walls of each swept cell go too.
    for (Index cell = index; field && cell.j < field->cols(); ++cell.j) {
        const int itr = field->IndexToItr(cell);
        if (IsSkipCell(itr) || gf->IsCellBlank(itr)) continue;
        OnMatchJewel(itr, MatchType::Bonus, false, false);
        co_await tartlet::Seconds(kFlashStep);
    }
}

}  // namespace Match3
