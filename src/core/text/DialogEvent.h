#pragma once
// The occasions on which the game's characters say a line: the hint on the loading clouds, a cheer
// for a bomb, the pet's moods, the map's character. DialogMan keeps the lines of each occasion;
// scene data names an occasion by its name or its number.

#include "engine/data/Readers.h"

enum class DialogEvent {
    AnimalHungry,
    MatchBoom,
    LoadHint,
    AnimalEaten,
    AnimalTap,
    AnimalBuy,
    Animal5RoundNotBuy,
    DecorBuy,
    LossRound,
    FastExit,
    WinRound,
    BuyCrystalGirl,
    BuyCrystalAnimal,
    AnimalTap2,
    AnimalTap5,
    WinRoundGirl,
    OtherDialogGirl,
    OtherDialogAnimal,
    VisitFriend,
    Rate,
    NotActive2Minutes,
    NotActive5Minutes,
    PurchaseDecor,
    LacksBeautyPoints,
};

TARTLET_ENUM(DialogEvent, "AnimalHungry", "MatchBoom", "LoadHint", "AnimalEaten", "AnimalTap", "AnimalBuy",
             "Animal5RoundNotBuy", "DecorBuy", "LossRound", "FastExit", "WinRound", "BuyCrystalGirl",
             "BuyCrystalAnimal", "AnimalTap2", "AnimalTap5", "WinRoundGirl", "OtherDialogGirl", "OtherDialogAnimal",
             "VisitFriend", "Rate", "NotActive2Minutes", "NotActive5Minutes", "PurchaseDecor", "LacksBeautyPoints");
