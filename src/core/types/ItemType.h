#pragma once
// The booster kinds. Their counts live in the integer store under "item_" + name, and the
// statistics count each one spent in a level ("t_iSteps"), so the kinds are declared here, before
// the booster manager, which takes them over as ItemManager::ItemType. None comes last.

#include "engine/data/Readers.h"

enum class ItemType {
    Steps,
    Twist,
    Mix,
    Bomb1,
    Bomb2,
    Super,
    Del,
    Cross,
    Swap,
    Broom,
    DoubleLine,
    DoubleBomb,
    None,
};

TARTLET_ENUM(ItemType, "Steps", "Twist", "Mix", "Bomb1", "Bomb2", "Super", "Del", "Cross", "Swap", "Broom",
             "DoubleLine", "DoubleBomb", "None");
