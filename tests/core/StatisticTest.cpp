// The integer store and the counters: folds, temporary resets, change callbacks and the
// mirroring of persistent counters into the store.
#include "CoreFixture.h"

#include "core/stats/PlayerData.h"
#include "core/stats/Statistic.h"
#include "engine/core/Values.h"

namespace tartlet::testing {
namespace {

using Exp::PlayerData;
using Exp::Info::Stat;
using Exp::Info::Statistic;

// Checks two layers that hold numbers. A Statistic passes a value sent to an id on to every Stat
// registered under that id, and each Stat folds it into a float and raises OnChange when the
// result differs. Stats marked temporary return to their default on Reset, while persistent ones
// also write their integer part to PlayerData. That store is reached through static functions and
// shared by all registries of a test, but its entries and listeners end with the engine.
class Stats : public CoreTest {};

TEST_F(Stats, FoldsCombineEachValueAndAnUnchangedValueRaisesNothing) {
    struct Case {
        const char* name;
        Stat::StatDelegate fold;
        float defaultVal;
        std::vector<float> sent;
        float expected;
        int changes;
    };
    // The last two numbers are the final value and the count of OnChange calls. Summ goes 2, 5, 4,
    // three changes. Min from 10 goes 5, 5, 2, two changes, because the 7 leaves it alone. Min
    // from 0 never moves, so a minimum needs a high default to be of use.
    const Case cases[] = {
        {"Summ", Stat::Summ, 0, {2, 3, -1}, 4, 3},
        {"Min from 0 never rises", Stat::Min, 0, {5, 2}, 0, 0},
        {"Min", Stat::Min, 10, {5, 7, 2}, 2, 2},
        {"Max", Stat::Max, 0, {5, 2, 9}, 9, 2},
        {"Replace takes smaller values too", Stat::Replace, 0, {5, 2, 2}, 2, 2},
    };
    for (const Case& c : cases) {
        Statistic registry;
        // The registry owns the Stat; the returned reference is good as long as the registry
        // lives.
        Stat& stat = registry.AddStat("Id", std::make_unique<Stat>("t_x", c.fold, true, c.defaultVal));
        int changes = 0;
        stat.OnChange.Add([&](float) { ++changes; });
        for (float value : c.sent) registry.SendVar("Id", value);
        EXPECT_EQ(stat.curVal(), c.expected) << c.name;
        EXPECT_EQ(changes, c.changes) << c.name;
    }
}

TEST_F(Stats, OneIdFeedsItsCountersFirstRegisteredFirstAndUnknownNamesAreHarmless) {
    Statistic registry;
    std::vector<std::string> heard;
    registry.AddStat("Score", std::make_unique<Stat>("t_score", Stat::Summ, true, 0));
    registry.AddStat("Score", std::make_unique<Stat>("best", Stat::Max, true, 0));
    // The callbacks are registered in the opposite order to the counters, so the order heard below
    // must come from the counters.
    registry.RegisterCallback("best", [&](float v) { heard.push_back("best " + FloatText(v)); });
    registry.RegisterCallback("t_score", [&](float v) { heard.push_back("t_score " + FloatText(v)); });
    registry.SendVar("Score", 30);
    registry.SendVar("Nobody", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"t_score 30", "best 30"}));

    // 0 is the listener id that means nothing was registered.
    EXPECT_EQ(registry.RegisterCallback("missing", [](float) {}), 0u);
    EXPECT_EQ(registry.GetStatValue("missing"), 0);
    ASSERT_FALSE(logged_.empty());
    EXPECT_EQ(logged_.back(), "Stat is Null! missing");

    // A second counter under a taken name is refused; the first keeps its place.
    registry.AddStat("Other", std::make_unique<Stat>("best", Stat::Summ, true, 0));
    registry.SendVar("Other", 5);
    // The refused Summ counter would have read 5 here.
    EXPECT_EQ(registry.GetStatValue("best"), 30);
}

TEST_F(Stats, ResetRestoresTemporaryCountersAndAnnouncesEveryCounter) {
    PlayerData::Set("play_day", 4);
    Statistic registry;
    // The third argument marks a temporary counter: t_steps returns to 25 on Reset, while
    // play_day, marked false, keeps its value and is mirrored in the store.
    Stat& steps = registry.AddStat("Steps", std::make_unique<Stat>("t_steps", Stat::Summ, true, 25));
    Stat& days = registry.AddStat("PlayDay", std::make_unique<Stat>("play_day", Stat::Summ, false, 0));
    registry.Load();
    EXPECT_EQ(days.curVal(), 4) << "Load reads the persistent counter from the store";
    registry.SendVar("Steps", -3);
    days.curVal(6.5f);  // in memory 6.5, stored 6

    std::vector<std::string> heard;
    // The listeners are added after the set-up changes, so they hear Reset alone. It announces the
    // counters in the order they were registered, even play_day, whose 6.5 did not change.
    steps.OnChange.Add([&](float v) { heard.push_back("t_steps " + FloatText(v)); });
    days.OnChange.Add([&](float v) { heard.push_back("play_day " + FloatText(v)); });
    int storeChanges = 0;
    PlayerData::Register("play_day", [&](float) { ++storeChanges; });
    registry.Reset();
    EXPECT_EQ(heard, (std::vector<std::string>{"t_steps 25", "play_day 6.5"}));
    EXPECT_EQ(storeChanges, 0) << "Reset never writes a persistent counter";
    EXPECT_EQ(PlayerData::GetInt("play_day"), 6);
}

TEST_F(Stats, PersistentCountersTruncateIntoTheStoreBeforeTheirOwnListenersHear) {
    Statistic registry;
    Stat& gold = registry.AddStat("CollectGolden", std::make_unique<Stat>("CollectGolden", Stat::Summ, false, 0));
    std::vector<std::string> heard;
    PlayerData::Register("CollectGolden", [&](float v) { heard.push_back("store " + FloatText(v)); });
    gold.OnChange.Add([&](float v) { heard.push_back("stat " + FloatText(v)); });

    registry.SendVar("CollectGolden", 2.5f);
    EXPECT_EQ(PlayerData::GetInt("CollectGolden"), 2);
    registry.SendVar("CollectGolden", 0.25f);  // 2.75: the stored integer stays 2, the store is silent
    EXPECT_EQ(heard, (std::vector<std::string>{"store 2", "stat 2.5", "stat 2.75"}));
    // Rounding down would store -3. The counter keeps -2.7 in memory until Load replaces it with
    // the stored -2.
    gold.curVal(-2.7f);
    EXPECT_EQ(PlayerData::GetInt("CollectGolden"), -2) << "truncated toward zero";
    gold.Load();
    EXPECT_EQ(gold.curVal(), -2) << "fractions never survive a save";
}

TEST_F(Stats, TheStoreMakesMissingKeysAndRaisesOnlyOnRealChanges) {
    // Reading a missing key creates it with 0, which is why money comes first in the list below.
    EXPECT_EQ(PlayerData::GetInt("money"), 0);
    PlayerData::Set("life", 5);
    PlayerData::Set("prem", 0);
    using Entries = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(PlayerData::GetAllData(), (Entries{{"money", 0}, {"life", 5}, {"prem", 0}}))
        << "a key read once is kept, in the order keys were made";

    std::vector<std::string> heard;
    auto note = [&](const char* key) {
        return PlayerData::Register(key, [&heard, key](float v) { heard.push_back(key + (" " + FloatText(v))); });
    };
    ListenerId lifeListener = note("life");
    note("prem");
    note("money");
    PlayerData::Set("life", 5);
    PlayerData::Set("money", 800);
    PlayerData::Clear();
    // Setting life to 5 again is silent and money goes from 0 to 800. Clear then lowers money and
    // life in store order, not in the order of their listeners, and passes over prem, which was
    // already 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"money 800", "money 0", "life 0"}))
        << "an unchanged value raises nothing; Clear raises, in store order, for entries that were not 0";
    PlayerData::Unregister("life", lifeListener);
    PlayerData::Set("life", 3);
    EXPECT_EQ(heard.size(), 3u);

    struct BoolCase {
        int value;
        bool expected;
    };
    // Only values above 0 count as true, so -1 is false, unlike a C++ conversion to bool.
    for (const BoolCase c : {BoolCase{-1, false}, {0, false}, {1, true}, {7, true}}) {
        PlayerData::Set("flag", c.value);
        EXPECT_EQ(PlayerData::GetBool("flag"), c.expected) << c.value;
    }
    PlayerData::SetBool("flag", true);
    EXPECT_EQ(PlayerData::GetInt("flag"), 1);
}

TEST_F(Stats, AFreshAppStartsWithAnEmptyStore) {
    PlayerData::Set("money", 800);
    PlayerData::Register("money", [](float) { ADD_FAILURE() << "a listener of the old app"; });
    engine_.reset();
    engine_ = std::make_unique<Engine>(*assets_);
    EXPECT_TRUE(PlayerData::GetAllData().empty());
    // A change from 0 to 10 would call the old listener if it had survived the restart.
    PlayerData::Set("money", 10);
    EXPECT_EQ(PlayerData::GetInt("money"), 10);
}

}  // namespace
}  // namespace tartlet::testing
