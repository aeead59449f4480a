// The start of a level's bonus pieces: the boosters chosen on the start panel and the crown
// streak's reward arrive as sparks (ShowBomb) on random plain pieces. The flights are started,
// not awaited: 0.1 s apart they overlap, and the last second covers the last of them. The group
// shares one list of taken cells, so its flights avoid each other's pieces.
#include "board/GameField.h"

#include "board/screens/DisplayLogic.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "match3/boosters/ItemManager.h"
#include "meta/tutorial/TutorialMan.h"

#include <memory>
#include <vector>

namespace {

using Match3::BonusType;

constexpr float kFirstWait = 0.2f;  // seconds before anything flies
constexpr float kBetweenFlights = 0.1f;
constexpr float kLastFlight = 1.0f;      // a flight's time: input returns after it
constexpr std::size_t kAllPowerUps = 2;  // more boosters than this count as all of them

/// The bonus pieces a start booster places, in order; none for a booster of the level itself.
std::vector<BonusType> StartBonuses(ItemType type) {
    switch (type) {
    case ItemType::DoubleBomb: return {BonusType::FirstBomb, BonusType::FirstBomb};
    case ItemType::DoubleLine: return {BonusType::HLine, BonusType::VLine};
    case ItemType::Super: return {BonusType::Super};
    default: return {};
    }
}

/// The crown streak's reward by the streak's length; none without a streak.
std::vector<BonusType> CrownBonuses(int crowns, tartlet::Random& random) {
    if (crowns <= 0) return {};
    if (crowns == 1) return {random.Range(0, 2) == 0 ? BonusType::VLine : BonusType::HLine};
    if (crowns == 2) return {BonusType::FirstBomb};
    return {BonusType::Super};
}

}  // namespace

tartlet::Routine GameField::EmitStartBonuses() {
    ItemManager* items = ItemManager::inst.get();
    const GameSave* save = GameSave::inst.get();
    const bool crownStreak = save && save->isCrownActive() && save->crownCurrent() >= 1;
    if (!crownStreak && (!items || items->startItems.empty())) co_return;
    co_await tartlet::Seconds(kFirstWait);
    while (DisplayLogic::Animating) co_await tartlet::NextFrame();
    while (tartlet::TutorialMan::inst && tartlet::TutorialMan::inst->isShowStep()) co_await tartlet::NextFrame();

    useInput = false;
    // Taken again after the waits: the scene's objects may have gone meanwhile.
    items = ItemManager::inst.get();
    save = GameSave::inst.get();
    if (items && items->startItems.size() > kAllPowerUps) GameStatistic::SendVar(StatID::UseAllPowerUps, 1);
    auto used = std::make_shared<std::vector<int>>();
    auto fly = [&](BonusType kind) { StartRoutine(ShowBomb(kind, used)); };
    if (save && save->isCrownActive()) {
        for (BonusType kind : CrownBonuses(save->crownCurrent(), engine().random())) {
            fly(kind);
            co_await tartlet::Seconds(kBetweenFlights);
        }
    }
    if (items) {
        const std::vector<ItemType> chosen = items->startItems;
        for (ItemType type : chosen) {
            // A booster the player no longer owns is neither shown nor spent.
            if (!ItemManager::CanUse(type)) continue;
            for (BonusType kind : StartBonuses(type)) {
                fly(kind);
                co_await tartlet::Seconds(kBetweenFlights);
            }
            if (ItemManager* still = ItemManager::inst.get()) still->IncBonus(type);
        }
    }
    co_await tartlet::Seconds(kLastFlight);
    useInput = true;
    if (ItemManager* still = ItemManager::inst.get()) still->startItems.clear();
}
