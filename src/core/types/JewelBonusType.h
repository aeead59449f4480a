#pragma once
// The bonus kinds a piece can carry. The statistics name a counter after each kind ("t_bHLine"),
// so the kinds are declared here, before the piece itself; the piece class takes them over as
// Jewel::BonusType. The level file writes a kind as its number.

#include "engine/data/Readers.h"

enum class JewelBonusType {
    None,
    HLine,
    VLine,
    Cross,
    Bomb,
    Bomb2,
    Bomb3,
    Bomb4,
    Super,
    PizzaBomb,
    DoubleBomb,
    TwistBomb,
    DoubleBomb2,
    Airplane,
    DoubleAirplane,
    FirstBomb,
};

TARTLET_ENUM(JewelBonusType, "None", "HLine", "VLine", "Cross", "Bomb", "Bomb2", "Bomb3", "Bomb4", "Super", "PizzaBomb",
             "DoubleBomb", "TwistBomb", "DoubleBomb2", "Airplane", "DoubleAirplane", "FirstBomb");
