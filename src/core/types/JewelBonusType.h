#pragma once
// The bonus kinds a piece can carry, as the statistics name their counters ("t_bHLine"). The kinds
// themselves belong to the rules' vocabulary (Match3::BonusType, also Jewel::BonusType).

#include "match3/Match3Readers.h"
#include "match3/Match3Types.h"

using JewelBonusType = Match3::BonusType;
