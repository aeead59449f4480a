#pragma once
// The moves fixture with a catalogue of one level (whose goals a test sets), for the rules that act
// between moves: a move counted and the board run to rest, with the resting frames in which those
// rules take their turn.

#include "../MovesFixture.h"

#include "match3/levels/LevelManager.h"

#include <algorithm>

namespace match3test {

class BetweenMovesTest : public MovesTest {
protected:
    BetweenMovesTest() {
        // The board's first start builds the catalogue's level when there is a catalogue; the tests
        // lay their own boards, so the catalogue comes after that start.
        Frames(2);
        levels_ = engine_->scene().CreateObject("Levels")->AddComponent<LevelManager>();
    }

    LevelManager::LevelData& level() { return *levels_->selectLevelData(); }
    void Goal(const char* stat, int count) { level().requirements.push_back({stat, count}); }

    /// Frames until the board rests and the resting frame queued nothing but a shuffle (the
    /// between-move rules may queue a short wait, after which the board rests again; a board
    /// without a move is shuffled at every rest).
    void Settle() {
        for (int round = 0; round < kSettleRounds; ++round) {
            RunToRest();
            Frames(1);
            const auto& queued = logic_->actions();
            if (std::all_of(queued.begin(), queued.end(), [](const auto& action) {
                    return dynamic_cast<const Match3::MixFieldAction*>(action.get()) != nullptr;
                })) {
                return;
            }
        }
    }
    /// A move counted with nothing else on the board, as after a swap whose pieces are gone.
    void Move() {
        logic_->PlayerStep();
        Settle();
    }

    static constexpr int kSettleRounds = 20;
    LevelManager* levels_ = nullptr;
};

}  // namespace match3test
