// Bonus effects and the making of bonus pieces.
#include "match3/logic/Match3Logic.h"

namespace Match3 {

void Match3Logic::ApplyBonus(Index index, BonusType bonusType) {
    // TODO(bonus effects): lines, bombs, airplanes and the super bonus; until then a bonus fires
    // nothing.
}

void Match3Logic::AddBonus(int itr, BonusType bonusType) {
    // TODO(bonus effects): make the cell's piece a bonus piece of that kind.
}

}  // namespace Match3
