#pragma once
// The bonus effects that a swap of two bonus pieces starts (Match3LogicSwaps.cpp queues them):
// a Super with a colour piece, a Super with a line, airplane or first bomb, and two Supers. Each
// is a long effect that marks itself complete when it ends; the airplanes share one payload, the
// bonus that the first airplane to land fires at its target.

#include "match3/actions/JewelAction.h"
#include "match3/model/Index.h"

namespace Match3 {

/// A Super takes away every piece of one colour (`typeJewel`); `ind` is the partner's cell, or
/// none for the Cross booster.
class ApplySuperBonusAction : public BonusAction {
public:
    ApplySuperBonusAction(int itr, int typeJewel, BonusType bonusType, Index ind)
        : BonusAction(itr), typeJewel(typeJewel), bonusType(bonusType), ind(ind) {}
    void Update(float dt) override;

    int typeJewel = -1;
    BonusType bonusType = BonusType::None;
    Index ind;
};

/// A Super turns pieces of one colour into bonus pieces of the partner's kind and fires them;
/// `anyItr` is the partner's cell.
class ApplySuperAirplaneBonusAction : public BonusAction {
public:
    ApplySuperAirplaneBonusAction(int itr, int anyItr, int typeJewel, BonusType bonusType)
        : BonusAction(itr), anyItr(anyItr), typeJewel(typeJewel), bonusType(bonusType) {}
    void Update(float dt) override;

    int anyItr = -1;
    int typeJewel = -1;
    BonusType bonusType = BonusType::None;
};

/// Two Supers clear the board.
class ApplyDoubleSuperBonusAction : public BonusAction {
public:
    explicit ApplyDoubleSuperBonusAction(int itr) : BonusAction(itr) {}
    void Update(float dt) override;
};

/// An airplane's flight to a goal cell.
class ApplyAirplaneBonusAction : public BonusAction {
public:
    using BonusAction::BonusAction;
    /// What the first airplane to land fires at its target, besides its own hit; None for nothing.
    /// A line or first bomb swapped with an airplane sets it.
    static inline BonusType bonustype = BonusType::None;
};

}  // namespace Match3
