/*
 * Turns game reports into counter updates. A report arrives as a StatID, and its enum name is the
 * text id under which OnCreated registers the scene's counters and SendVar finds them, so both
 * sides must go through EnumName. The registry and the last bomb kind sit in one app-scoped state
 * rather than in the component, which lets the static senders work without a component at hand.
 * Reports sent before the registry exists are dropped.
 */
#include "core/stats/GameStatistic.h"

#include "core/AppScoped.h"
#include "core/types/ItemType.h"
#include "core/types/JewelBonusType.h"
#include "engine/Log.h"

#include <memory>
#include <utility>

using tartlet::EnumName;

namespace {

// The registry stays null until the first component is created. lastBomb starts as Steps, which is
// no bomb kind, so that value means none has been recorded yet.
struct StatisticState {
    std::unique_ptr<Exp::Info::Statistic> registry;
    StatID lastBomb = StatID::Steps;
};

StatisticState& State() {
    return AppScoped<StatisticState>::Get();
}

// Premium currency spent in the level. The first letter of "Сrystal" is the Cyrillic capital Es
// (U+0421), not a Latin C: the save and the summary read the counter by exactly this name.
constexpr std::string_view kCrystalId = "Сrystal";
constexpr std::string_view kCrystalStat = "t_Сrystal";
constexpr std::string_view kMyTask = "MyTask";
// A counter name, not an id: SendScore reads the level total by it, so the scene's definitions
// have to contain this name.
constexpr std::string_view kLevelScore = "t_score";

/// The report kind of each obstacle layer that counts when it is removed.
constexpr std::pair<Match3::CellFlag, StatID> kLayerReports[] = {
    {Match3::CellFlag::Lock, StatID::MatchLock},
    {Match3::CellFlag::Backing, StatID::MatchUnder},
    {Match3::CellFlag::Brick, StatID::MatchBrick},
    {Match3::CellFlag::Brick2, StatID::MatchBrick2},
    {Match3::CellFlag::Lock2, StatID::MatchLock2},
    {Match3::CellFlag::Backing2, StatID::MatchUnder2},
    {Match3::CellFlag::Backing3, StatID::MatchUnder3},
    {Match3::CellFlag::Nut, StatID::MatchNut},
    {Match3::CellFlag::Freeze, StatID::MatchFreeze},
    {Match3::CellFlag::MoreStep, StatID::MatchMoreStep},
    {Match3::CellFlag::Pizza, StatID::MatchPizza},
    {Match3::CellFlag::Syrup, StatID::MatchSyrop},
    {Match3::CellFlag::GrowingByBomb, StatID::MatchGrowing},
    {Match3::CellFlag::Apple, StatID::MatchApple},
    {Match3::CellFlag::DestroyingByBomb, StatID::MatchDestroingByBomb},
    {Match3::CellFlag::Basket, StatID::MatchBasket},
    {Match3::CellFlag::Honey, StatID::MatchHoney},
    {Match3::CellFlag::Cherry, StatID::MatchCherry},
    {Match3::CellFlag::Toster, StatID::MatchToster},
    {Match3::CellFlag::Cats, StatID::MatchCats},
};

}  // namespace

void GameStatistic::StatDef::Describe(tartlet::Schema<StatDef>& schema) {
    schema.Field("name", &StatDef::name).Required();
    schema.Field("id", &StatDef::id).Required();
    schema.Field("defaultVal", &StatDef::defaultVal);
    schema.Field("temporary", &StatDef::temporary);
    schema.Field("incType", &StatDef::incType);
}

void GameStatistic::Describe(tartlet::Schema<GameStatistic>& schema) {
    schema.Field("stats", &GameStatistic::stats);
}

Exp::Info::Statistic* GameStatistic::inst() {
    return State().registry.get();
}

StatID GameStatistic::lastBomb() {
    return State().lastBomb;
}

void GameStatistic::OnCreated() {
    StatisticState& state = State();
    if (state.registry) return;
    tartlet::Log::Info("GameStatistic enter");
    state.registry = std::make_unique<Exp::Info::Statistic>();
    Exp::Info::Statistic& registry = *state.registry;
    auto add = [&](std::string_view id, std::string name, Exp::Info::Stat::StatDelegate fold, bool temporary,
                   float defaultVal) {
        registry.AddStat(id, std::make_unique<Exp::Info::Stat>(std::move(name), fold, temporary, defaultVal));
    };
    // Scene definitions go first, so when a generated counter has the same name, AddStat keeps the
    // scene's one.
    for (const StatDef& def : stats)
        add(EnumName(def.id), def.name, GetFun(def.incType), def.temporary, def.defaultVal);
    // Relies on the kinds between the two ends being consecutive, both ends included. A kind named
    // X is fed through the id "item_X" and read as "t_iX"; being temporary, it returns to 0 on
    // Reset.
    for (int kind = static_cast<int>(ItemType::Steps); kind <= static_cast<int>(ItemType::DoubleBomb); ++kind) {
        std::string name = EnumName(static_cast<ItemType>(kind));
        add("item_" + name, "t_i" + name, Exp::Info::Stat::Summ, true, 0);
    }
    for (int kind = static_cast<int>(JewelBonusType::HLine); kind <= static_cast<int>(JewelBonusType::FirstBomb);
         ++kind) {
        std::string name = EnumName(static_cast<JewelBonusType>(kind));
        add("bonus_" + name, "t_b" + name, Exp::Info::Stat::Summ, true, 0);
    }
    add(kCrystalId, std::string(kCrystalStat), Exp::Info::Stat::Summ, true, 0);
    add(kMyTask, std::string(kMyTask), Exp::Info::Stat::Summ, true, 0);
    // Comes last because it fills the counters that are registered by now.
    registry.Load();
}

bool GameStatistic::IsUseBomb(StatID id) {
    switch (id) {
    case StatID::UseLine:
    case StatID::UseFirstBomb:
    case StatID::UseSuper:
    case StatID::UseAirPlane: State().lastBomb = id; return true;
    default: return false;
    }
}

void GameStatistic::SendVar(StatID id, float val) {
    Exp::Info::Statistic* registry = inst();
    if (!registry) return;
    // The check stores lastBomb before a counter changes, so a listener on an any-bomb counter
    // already sees the new kind. UseLine with 1 sends 1 to UseAnyBomb, then 1 to UseLine.
    if (IsUseBomb(id)) registry->SendVar(EnumName(StatID::UseAnyBomb), val);
    registry->SendVar(EnumName(id), val);
}

void GameStatistic::SendMatchElem(int type, float count) {
    // Needs the colour kinds to follow MatchElem0 in order: type 2 gives the value two after it.
    // The sum is not range-checked, so the caller must keep to the valid colours.
    SendVar(static_cast<StatID>(static_cast<int>(StatID::MatchElem0) + type), count);
    SendVar(StatID::MatchElems, count);
}

void GameStatistic::SendScore(float score) {
    SendVar(StatID::Score, score);
    // Read after Score has been folded in. With a summing t_score at 300, a score of 50 makes it
    // 350, and Champion is sent 350, not 50.
    if (Exp::Info::Statistic* registry = inst()) SendVar(StatID::Champion, registry->GetStatValue(kLevelScore));
}

void GameStatistic::DestroyTile(Match3::CellFlag flag) {
    for (const auto& [layer, id] : kLayerReports) {
        if (flag == layer) {
            SendVar(id, 1);
            return;
        }
    }
}

Exp::Info::Stat* GameStatistic::GetStat(std::string_view name) {
    Exp::Info::Statistic* registry = inst();
    return registry ? registry->GetStatByName(name) : nullptr;
}

Exp::Info::Stat::StatDelegate GameStatistic::GetFun(StatIncType incType) {
    switch (incType) {
    case StatIncType::Min: return Exp::Info::Stat::Min;
    case StatIncType::Max: return Exp::Info::Stat::Max;
    case StatIncType::Replace: return Exp::Info::Stat::Replace;
    case StatIncType::Summ: break;
    }
    // Summ leaves the switch and ends here, as would a value outside the enum.
    return Exp::Info::Stat::Summ;
}

TARTLET_COMPONENT(GameStatistic)
