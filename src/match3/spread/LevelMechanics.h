#pragma once
// The level build's calls into the between-move rules: the board view calls AddControllers once
// it has laid a level's cells and before its first gravity pass. It pairs the true portals, has
// the jelly controller collect its cells, hides the cells the step script brings in later, and
// adds to the board object the rules the level needs: bees (valid bee settings), the step script
// (steps), syrup (a Syrup cell) and syrup sources (a Portal cell). A component that is there
// already is kept and set up again.

#include "match3/levels/LevelManager.h"

class GameField;

namespace Match3 {

struct LevelMechanics {
    static void AddControllers(GameField& gf, const LevelManager::LevelData& level);
    /// Empties both id maps of the true portals, then gives every entrance and exit its id.
    static void PairPortals(const LevelManager::LevelData& level);
    /// The cells the step script reveals: out of play (Hidden) and their objects hidden, until
    /// their move comes.
    static void HideStepCells(GameField& gf, const LevelManager::LevelData& level);
};

}  // namespace Match3
