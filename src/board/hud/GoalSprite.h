#pragma once
// The picture of a goal statistic: the name's entry in an asset table when there is one, else
// the goal icon named like the statistic ("board/goals/t_matchBrick"); the colour goals
// "t_matchElem0" .. "t_matchElem6" show their piece.

#include "engine/render/Sprites.h"

#include <string_view>

class Assets;

tartlet::SpriteRef GoalSprite(const Assets* assets, std::string_view statName);
