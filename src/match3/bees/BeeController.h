#pragma once
// Bees: after the player's moves bees fly onto the board and sit on cells of possible moves. A
// cell with a bee carries the Bee layer, which makes it unusable, so the bee blocks the move it
// sits on. In their turn the bees act only while at least two moves exist, and never take the
// first move found. A bee leaves when its cell is released (its piece hit or removed), when the
// board is shuffled, and when the level ends.
//
// The board view adds it to the board object when the level's bee settings are valid and calls
// Init with them. When started it arms itself on the rules engine's move event, takes its turn in
// the engine's board-rest receiver and hears queued swaps; the level and the engine reach it by
// the messages "OnReleaseCell"(cell), "OnMixField", "EndGame", "ResumeGame", "Pause"(flag) and
// "Reset".

#include "engine/core/Component.h"
#include "match3/levels/LevelManager.h"
#include "match3/logic/MatchResult.h"

#include <glm/vec3.hpp>

#include <vector>

class Bee;
class GameField;

namespace Match3 {

class BeeController : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BeeController>& schema);

    /// Chance that a bee on the board moves, and that a further new bee comes, in one turn.
    static constexpr float kMoveChance = 0.3f;
    /// Bees come from and leave to a circle of this radius around the world origin.
    static constexpr float kOffBoardRadius = 12.0f;

    void Init(const LevelManager::BeeData& data);

    // ---- messages
    /// The bee on the cell flies away.
    void OnReleaseCell(int itr);
    /// The shuffle begins: every bee flies away.
    void OnMixField();
    /// The level ends: no more turns, and every bee flies away.
    void EndGame();
    /// Bought moves: the bees play on.
    void ResumeGame();
    void Pause(bool pause);
    /// Every bee back to the pool at once, and no move pending.
    void Reset();

    /// The board-rest receiver: the bees' turn after a move.
    void OnCompleteAllAction();
    /// A swap was queued on the two cells: a bee there moves on, or leaves.
    void OnAddSwapAction(int itr1, int itr2);

    float timeFx = 1.5f;  // seconds of one flight
    int maxCount = 4;
    int minCount = 1;
    std::vector<tartlet::Ref<Bee>> beeList;  // on or flying to the board, in arrival order

protected:
    void OnStarted() override;

private:
    /// Sends the bee to a random move of the list (which loses it), or away when none is left.
    void ReFlyBee(Bee& bee, std::vector<MatchResult>& moves);
    void Fly(Bee& bee, int target);
    void FlyAway(Bee& bee);
    void FreeCell(Bee& bee);
    void AddFlyFx(tartlet::Object& obj, glm::vec3 target, bool death);
    Bee* NewBee();
    Bee* BeeOnCell(int itr) const;
    /// A point of the off-board circle on the right (comingIn) or the left side.
    glm::vec3 OffBoardPoint(bool comingIn);
    void FlyAwayAll();

    tartlet::Ref<GameField> gf;
    bool _isStep = false;
    bool _ended = false;  // "EndGame" came and no bought moves followed
};

}  // namespace Match3
