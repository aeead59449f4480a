#pragma once
// What the level build sets up for the obstacles and spawn sources, once the cells are laid and
// before the first fill: no basket run survives a build, the factories of the level, the
// toasters, the apple boxes' cells, the down items with their exit arrows and the special pieces.
// GameField::LoadLevel calls it.

#include "match3/levels/LevelManager.h"

#include <string_view>

class GameField;

namespace Match3 {

/// The level's values the obstacles read.
struct ObstacleLevel {
    int downNeed = 0;  // the "t_downElem" goal's count
    int jdMin = 0, jdMax = 0, jdNum = 0;
    int specialNeed = 0;  // the "t_special" goal's count
    int specialChance = 0;
    std::string_view specialIndexes;  // cells of preset special pieces, joined by spaces
};

void BuildObstacles(GameField& gf, const ObstacleLevel& level);
/// The same with the values of a level of the catalogue.
void BuildObstacles(GameField& gf, const LevelManager::LevelData& level);

}  // namespace Match3
