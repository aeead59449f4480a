#pragma once
// What a player just did, as every subsystem reports it to the tutorial (TutorialMan::Notify).
// Scene data names the values (a step's showEvent and closeEvent).

#include "engine/data/Readers.h"

namespace tartlet {

enum class TutorialEvent {
    None = 0,
    EnterMap = 1,
    EnterName = 2,
    OpenShop = 3,
    SelectShopItem = 4,
    BuyShopItem = 5,
    PlayGame = 6,
    OpenShopTap = 7,
    OpenGift = 8,
    StartLevel = 9,
    Match3Step = 10,
    ShowSuperBonus = 11,
    UsePowerUp = 12,
    NewArea = 13,
    SelectMapObj = 14,
    MapObjPut = 15,
    MoveMapObjFail = 16,
    AcievementTake = 17,
    UseDelBonus = 18,
    OpenStartLevelPanel = 19,
    HappyChestAdd = 20,
    StarChestAdd = 21,
    StarChestAdd2 = 22,
    StarChestAdd3 = 23,
    UseDoubleBonus = 24,
    UseQuenburyBonus = 25,
};

}  // namespace tartlet

TARTLET_ENUM(tartlet::TutorialEvent, "None", "EnterMap", "EnterName", "OpenShop", "SelectShopItem", "BuyShopItem",
             "PlayGame", "OpenShopTap", "OpenGift", "StartLevel", "Match3Step", "ShowSuperBonus", "UsePowerUp",
             "NewArea", "SelectMapObj", "MapObjPut", "MoveMapObjFail", "AcievementTake", "UseDelBonus",
             "OpenStartLevelPanel", "HappyChestAdd", "StarChestAdd", "StarChestAdd2", "StarChestAdd3", "UseDoubleBonus",
             "UseQuenburyBonus");
