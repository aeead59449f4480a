#include "match3/actions/SuperBonusActions.h"

namespace Match3 {

// TODO(bonus effects): the effects themselves, each a routine on the rules engine that completes
// the action when it ends. Until then each ends at its first update and changes nothing.
void ApplySuperBonusAction::Update(float) {
    isComplete = true;
}

void ApplySuperAirplaneBonusAction::Update(float) {
    isComplete = true;
}

void ApplyDoubleSuperBonusAction::Update(float) {
    isComplete = true;
}

}  // namespace Match3
