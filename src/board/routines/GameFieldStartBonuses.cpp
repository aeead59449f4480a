// The start boosters: when a level begins, the boosters chosen on the start panel and the crown
// streak's reward arrive as sparks that turn random plain pieces into bonus pieces. The flights
// are started, not awaited: each takes about 1 s, the 0.1 s waits stagger them, and the last 1 s
// wait covers the last one before input comes back, 1.1 s after the last spark started. All flights share one list of
// taken cells, so they land on different pieces while there are enough.
#include "board/GameField.h"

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

/// Seconds before the first spark, between two sparks, and from the last start to input.
constexpr float kFirstWait = 0.2f;
constexpr float kStagger = 0.1f;
constexpr float kLastWait = 1.0f;
/// More kinds than this chosen at once count as using them all.
constexpr std::size_t kAllPowerUps = 2;

/// The crown streak's reward by crowns collected: a line, then a double bomb, then a Super.
std::vector<BonusType> CrownBonuses(int crowns, tartlet::Random& random) {
    if (crowns <= 0) return {};
    if (crowns == 1) return {random.Range(0, 2) == 0 ? BonusType::VLine : BonusType::HLine};
    if (crowns == 2) return {BonusType::FirstBomb};
    return {BonusType::Super};
}

/// The bonus pieces a start booster places; none for a kind that acts otherwise.
std::vector<BonusType> StartBonuses(ItemType type) {
    switch (type) {
    case ItemType::DoubleBomb: return {BonusType::FirstBomb, BonusType::FirstBomb};
    case ItemType::DoubleLine: return {BonusType::HLine, BonusType::VLine};
    case ItemType::Super: return {BonusType::Super};
    default: return {};
    }
}

bool CrownStreakRuns() {
    return GameSave::inst && GameSave::inst->isCrownActive() && GameSave::inst->crownCurrent() >= 1;
}

}  // namespace

tartlet::Routine GameField::EmitStartBonuses() {
    auto taken = std::make_shared<std::vector<int>>();
    ItemManager* items = ItemManager::inst.get();
    const bool chosen = items && !items->startItems.empty();
    if (!chosen && !CrownStreakRuns()) co_return;
    co_await tartlet::Seconds(kFirstWait);
    // TODO(multi-screen): also wait while the level's screens glide in (DisplayLogic::Animating).
    while (Animating) co_await tartlet::NextFrame();
    while (tartlet::TutorialMan::inst && tartlet::TutorialMan::inst->isShowStep()) co_await tartlet::NextFrame();
    useInput = false;
    if (items && items->startItems.size() > kAllPowerUps) GameStatistic::SendVar(StatID::UseAllPowerUps, 1);
    if (GameSave::inst && GameSave::inst->isCrownActive()) {
        for (BonusType kind : CrownBonuses(GameSave::inst->crownCurrent(), engine().random())) {
            StartRoutine(ShowBomb(kind, taken));
            co_await tartlet::Seconds(kStagger);
        }
    }
    // The set may change under the waits (the panel is gone, but a tutorial may hand one out).
    const std::vector<ItemType> picked = items ? items->startItems : std::vector<ItemType>{};
    for (ItemType type : picked) {
        if (!ItemManager::CanUse(type)) continue;  // not owned: neither shown nor spent
        for (BonusType kind : StartBonuses(type)) {
            StartRoutine(ShowBomb(kind, taken));
            co_await tartlet::Seconds(kStagger);
        }
        if (ItemManager::inst) ItemManager::inst->IncBonus(type);
    }
    co_await tartlet::Seconds(kLastWait);
    useInput = true;
    if (ItemManager::inst) ItemManager::inst->startItems.clear();
}
