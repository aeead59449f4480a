// Falls, refill and the shuffle.
#include "match3/logic/Match3Logic.h"

#include "match3/actions/JewelAction.h"

namespace Match3 {

void Match3Logic::CheckFallAll() {
    // TODO(falls): straight falls, refill at the entry cells and diagonal slides.
}

bool Match3Logic::MixField() {
    if (haveActions()) return false;
    object().SendMessage("OnMixField");
    // TODO(falls): exchange the usable pieces at random (those that CanMixItr allows), each moving
    // to its new cell in 0.5 s.
    AddAction<MixFieldAction>(kMixTime);
    return true;
}

void Match3Logic::HideWinds() {
    // TODO(winds): end every wind marker.
}

}  // namespace Match3
