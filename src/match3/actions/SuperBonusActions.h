#pragma once
// The long bonus effects: a Super fired alone or swapped with a colour piece, a Super with a
// line, airplane or first bomb, two Supers, and an airplane's flight. Each action's constructor
// starts its routine on the rules engine at once (the first step runs inside it, before the action
// is queued); the routine marks the action complete at its end, and while it runs the queue keeps
// the board from resting. The engine's Reset stops the routines and drops the actions.
//
// The airplanes share one payload, the bonus that the first airplane to land fires at its target.

#include "engine/core/Routine.h"
#include "match3/actions/JewelAction.h"
#include "match3/model/Index.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Match3 {

class Match3Logic;

/// A Super takes away every piece of one type (`typeJewel`), after turning them into bonus pieces
/// of `bonusType` unless it is None; `ind` is the swap partner's cell, or none.
class ApplySuperBonusAction : public BonusAction {
public:
    /// Seconds of the markers' flight before the colour is hit.
    static constexpr float kFlyTime = 1.2f;

    ApplySuperBonusAction(Match3Logic& logic, int itr, int typeJewel, BonusType bonusType, Index ind);

    int typeJewel = -1;
    BonusType bonusType = BonusType::None;
    Index ind;

private:
    tartlet::Routine Run(Match3Logic& logic);
};

/// A Super turns pieces of one colour into bonus pieces of the partner's kind and fires them
/// with the partner; `anyItr` is the partner's cell.
class ApplySuperAirplaneBonusAction : public BonusAction {
public:
    ApplySuperAirplaneBonusAction(Match3Logic& logic, int itr, int anyItr, int typeJewel, BonusType bonusType);
    /// An open goal of the level asks for pieces of that colour.
    static bool IsReq(int type);

    int anyItr = -1;
    int typeJewel = -1;
    BonusType bonusType = BonusType::None;

private:
    tartlet::Routine Run(Match3Logic& logic);
    /// The colour to spread over: the largest that no goal asks for, else the most frequent.
    static std::vector<int> ChooseCells(Match3Logic& logic);
};

/// Two Supers clear the board. `superItr` is the second Super's cell; the action's own cell
/// stays -1, so no tap waits for it.
class ApplyDoubleSuperBonusAction : public BonusAction {
public:
    static constexpr float kFlyTime = 0.9f;

    ApplyDoubleSuperBonusAction(Match3Logic& logic, int itr);

    int superItr = -1;

private:
    tartlet::Routine Run(Match3Logic& logic);
};

/// An airplane's flight from one cell to another, where it lands 0.9 s later; its own cell
/// stays -1.
class ApplyAirplaneBonusAction : public BonusAction {
public:
    static constexpr float kFlyTime = 0.9f;

    ApplyAirplaneBonusAction(Match3Logic& logic, int itrStart, int itrEnd);

    /// What the first airplane to land fires at its target instead of a plain hit; None for
    /// nothing. A line or first bomb swapped with an airplane sets it.
    static inline BonusType bonustype = BonusType::None;

    int itrStart = -1;
    int itrEnd = -1;

private:
    tartlet::Routine Run(Match3Logic& logic);
};

/// Marker flights shared by the actions: a copy of the template flies over 0.8 s along an arc
/// raised by one unit from `from` to `to`, then goes `linger` seconds after arrival. The sprite,
/// when named and found, replaces the copy's picture. Nothing without the template.
void FlySuperMarker(const std::string& templateName, glm::vec3 from, glm::vec3 to, float linger,
                    const std::string& sprite = {});

}  // namespace Match3
