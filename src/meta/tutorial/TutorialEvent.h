#pragma once
// What a player just did, as every subsystem reports it to the tutorial (TutorialMan::Notify).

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
