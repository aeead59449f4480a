#pragma once
// The timed actions of the three board boosters that act over time: Del removes one cell's piece
// or one layer after its overlay has shown (0.6 s); the Broom sweeps the tapped cell's row and
// column from the board's edge; the Swap booster exchanges two pieces at once and completes when
// its overlay's hand animation ends. Each is queued on the rules engine, so the board is not at
// rest while it runs; none counts a move.
//
// The overlays are the board view's (UIBonusDelFx, UIBonusLineFx, UIBonusSwapFx): it sets the
// hooks of BoosterOverlays to show them. Without a swap overlay the swap completes after
// kSwapWithoutOverlay seconds, so that the board always comes to rest.

#include "match3/actions/JewelAction.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>

class Jewel;

namespace Match3 {

class Match3Logic;

/// What the board view shows while a booster acts; every hook may be empty.
struct BoosterOverlays {
    /// The single-cell overlay at a world point with the piece's picture (none for a layer).
    static inline std::function<void(glm::vec3 point, Jewel* piece)> showDel;
    /// The line overlay with the start points of the row and the column.
    static inline std::function<void(glm::vec3 rowStart, glm::vec3 columnStart)> showLine;
    /// The swap overlay from one piece to the other; it calls `done` when its animation ends.
    static inline std::function<void(glm::vec3 from, glm::vec3 to, Jewel* first, Jewel* second,
                                     std::function<void()> done)>
        showSwap;
};

class ApplyBonusDelAction : public BonusAction {
public:
    static constexpr float kDelay = 0.6f;  // seconds of the overlay before the hit
    ApplyBonusDelAction(int itr, bool isCell) : BonusAction(itr), isCell(isCell) {}
    /// Queues the action on the engine and starts its routine.
    static void Start(Match3Logic& logic, int itr, bool isCell);
    bool isCell = false;  // the target is a layer of the cell, not its piece
};

class ApplyBonusLineAction : public BonusAction {
public:
    static constexpr float kSweepDelay = 0.16f;  // seconds before the sweeps start
    static constexpr float kAfterSweep = 1.5f;   // seconds after they start
    using BonusAction::BonusAction;
    static void Start(Match3Logic& logic, int itr);
};

class ApplyBonusSwapAction : public BonusAction {
public:
    static constexpr float kSwapWithoutOverlay = 1.0f;  // seconds
    ApplyBonusSwapAction(int itr1, int itr2) : BonusAction(itr1), itr2(itr2) {}
    static void Start(Match3Logic& logic, int itr1, int itr2);
    /// The overlay's animation ended: both pieces show again.
    void OnComplete();

    int itr2 = -1;
    tartlet::Ref<Jewel> jewel1;
    tartlet::Ref<Jewel> jewel2;
};

}  // namespace Match3
