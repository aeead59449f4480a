/*
 * Holds one app-scoped set of events and hands out references to its members, so those who raise
 * and those who listen meet on the same object. BuySuccess is the one function here that raises an
 * event itself, between counting the purchase and reporting it.
 */
#include "core/startup/GameEvents.h"

#include "core/AppScoped.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/StatID.h"
#include "online/Analitics.h"

namespace {

struct Events {
    tartlet::Event<> endMoveMapObject, animalEat, openMapGift, appearMapGift, giveFood, buySuccess, tapGirl,
        removeMapObject;
};

Events& All() {
    return AppScoped<Events>::Get();
}

}  // namespace

tartlet::Event<>& GameEvents::OnEndMoveMapObject() {
    return All().endMoveMapObject;
}
tartlet::Event<>& GameEvents::OnAnimalEat() {
    return All().animalEat;
}
tartlet::Event<>& GameEvents::OnOpenMapGift() {
    return All().openMapGift;
}
tartlet::Event<>& GameEvents::OnAppearMapGift() {
    return All().appearMapGift;
}
tartlet::Event<>& GameEvents::OnGiveFood() {
    return All().giveFood;
}
tartlet::Event<>& GameEvents::OnBuySuccess() {
    return All().buySuccess;
}
tartlet::Event<>& GameEvents::OnTapGirl() {
    return All().tapGirl;
}
tartlet::Event<>& GameEvents::OnRemoveMapObject() {
    return All().removeMapObject;
}

void GameEvents::BuySuccess(const ShopItem& item) {
    // Counted before the event is raised, so the statistic is sent before any listener runs.
    GameStatistic::SendVar(StatID::SpendCoins, static_cast<float>(item.cost));
    OnBuySuccess().Raise();
    // The cost goes out twice: an item costing 50 sends 50 under its type name and 50 under
    // "coins".
    tartlet::Analitics::SendEvent("ResourceEventSink", {{item.typeName, item.cost}, {"coins", item.cost}});
}
