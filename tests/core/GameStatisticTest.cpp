// The shipped statistic definitions and the senders that every subsystem reports through.
#include "CoreFixture.h"

#include "core/stats/GameStatistic.h"
#include "core/stats/PlayerData.h"

namespace tartlet::testing {
namespace {

using Match3::CellFlag;

/// A start-up scene with the game's own counter definitions (the shipped template).
class GameStats : public CoreTest {
protected:
    // Tests call this themselves, so one can fill the store before the registry loads from it and
    // another can run with no registry at all.
    void Start() { LoadScene("Preloader", "objects:\n  - {use: core/GameStatistic}\n"); }

    // A missing counter fails the test here without ending it, and -1 stands in for its value, so
    // no null pointer is read and the later checks still run.
    static float Value(std::string_view name) {
        Exp::Info::Stat* stat = GameStatistic::GetStat(name);
        EXPECT_TRUE(stat) << name;
        return stat ? stat->curVal() : -1;
    }
};

TEST_F(GameStats, TheShippedDefinitionsHoldEveryCounterTheGameReads) {
    // The store must hold the 3 before Start, since the counter reads it while it is being
    // created. Set afterwards, it would need a Load, as Champion does further down.
    Exp::PlayerData::Set("play_day", 3);
    Start();
    // Ends the test on failure, because the named sends below go through inst() and would use a
    // null pointer.
    ASSERT_TRUE(GameStatistic::inst());
    for (const char* name :
         {"t_steps",         "t_time",        "t_score",      "t_stars",          "t_downElem",    "t_matchElem0",
          "t_matchElem6",    "t_matchElems",  "t_matchUnder", "t_matchBrick",     "t_matchApple",  "t_matchCookie",
          "t_matchJewelNut", "t_matchCherry", "t_matchHoney", "t_matchSyrup",     "t_matchCats",   "t_matchMoreStep",
          "t_matchPizza",    "t_nuts",        "t_special",    "UseLine",          "UseFirstBomb",  "UseSuper",
          "UseAirPlane",     "UseAnyBomb",    "play_day",     "Champion",         "CollectGolden", "t_iSteps",
          "t_iDoubleBomb",   "t_bHLine",      "t_bFirstBomb", "t_\xD0\xA1rystal", "MyTask"}) {
        EXPECT_TRUE(GameStatistic::GetStat(name)) << name;
    }
    // The t_i and t_b prefixes do not create counters on demand: a name without a definition gives
    // null.
    EXPECT_FALSE(GameStatistic::GetStat("t_iNone"));
    EXPECT_FALSE(GameStatistic::GetStat("t_bNone"));
    EXPECT_EQ(Value("play_day"), 3) << "persistent counters load from the store at creation";

    // The ties the rules rely on.
    GameStatistic::SendVar(StatID::Steps, 1);
    GameStatistic::SendVar(StatID::LevelTime, 0.5f);
    // Enum values and counters are tied by definition, not by spelling: MatchSyrop raises
    // t_matchSyrup and MatchNut raises t_nuts.
    GameStatistic::SendVar(StatID::MatchSyrop, 1);
    GameStatistic::SendVar(StatID::MatchNut, 1);
    GameStatistic::SendVar(StatID::MatchSpecial, 1);
    GameStatistic::SendVar(StatID::PlayDay, 1);
    // Named sends reach counters under another name: item_Broom raises t_iBroom and bonus_Super
    // raises t_bSuper.
    GameStatistic::inst()->SendVar("item_Broom", 1);
    GameStatistic::inst()->SendVar("bonus_Super", 1);
    GameStatistic::inst()->SendVar("\xD0\xA1rystal", 12);
    // play_day shows that a send adds to the loaded value: 3 + 1 = 4. The other counters start at
    // 0 and so equal what was sent. Exact comparison works because 0.5 and small whole numbers
    // have exact float forms.
    for (auto [name, expected] : {std::pair{"t_steps", 1.0f},
                                  {"t_time", 0.5f},
                                  {"t_matchSyrup", 1.0f},
                                  {"t_nuts", 1.0f},
                                  {"t_special", 1.0f},
                                  {"play_day", 4.0f},
                                  {"t_iBroom", 1.0f},
                                  {"t_bSuper", 1.0f},
                                  {"t_\xD0\xA1rystal", 12.0f}}) {
        EXPECT_EQ(Value(name), expected) << name;
    }
    // The store holds the sum with no save call in between, so a persistent counter writes its
    // change through.
    EXPECT_EQ(Exp::PlayerData::GetInt("play_day"), 4);

    // A level start brings the level counters back; the persistent ones keep their values.
    GameStatistic::inst()->Reset();
    EXPECT_EQ(Value("t_steps"), 0);
    EXPECT_EQ(Value("play_day"), 4);
}

TEST_F(GameStats, ABombCountsAsAnyBombFirstAndBecomesTheLastBomb) {
    Start();
    std::vector<std::string> heard;
    // Both callbacks append to one list, so the check covers their order as well as the fact that
    // they ran.
    GameStatistic::inst()->RegisterCallback("UseAnyBomb", [&](float) { heard.push_back("UseAnyBomb"); });
    GameStatistic::inst()->RegisterCallback("UseSuper", [&](float) { heard.push_back("UseSuper"); });
    GameStatistic::SendVar(StatID::UseSuper, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"UseAnyBomb", "UseSuper"}));
    EXPECT_EQ(GameStatistic::lastBomb(), StatID::UseSuper);
    GameStatistic::SendVar(StatID::UseLine, 2);
    // The sum takes the amounts sent, not the number of sends: 1 from UseSuper plus 2 from
    // UseLine.
    EXPECT_EQ(Value("UseAnyBomb"), 3);
    EXPECT_EQ(GameStatistic::lastBomb(), StatID::UseLine);
    // The sum over all kinds is not a bomb kind itself, and asking about it must leave the last
    // bomb as it was.
    EXPECT_FALSE(GameStatistic::IsUseBomb(StatID::UseAnyBomb));
    EXPECT_EQ(GameStatistic::lastBomb(), StatID::UseLine);
}

TEST_F(GameStats, RemovedLayersCountOneByOneAndOthersNotAtAll) {
    Start();
    GameStatistic::DestroyTile(CellFlag::Lock);
    GameStatistic::DestroyTile(CellFlag::Backing);
    GameStatistic::DestroyTile(CellFlag::Syrup);
    GameStatistic::DestroyTile(CellFlag::Cats);
    // A combined value such as Lock | Brick equals neither of its flags, so it counts for neither.
    // A caller that removes several layers has to report them one at a time.
    for (CellFlag ignored : {CellFlag::Lock | CellFlag::Brick, CellFlag::Brick3, CellFlag::Jelly, CellFlag::Cats2,
                             CellFlag::Backing2, CellFlag::None}) {
        GameStatistic::DestroyTile(ignored);
    }
    EXPECT_EQ(Value("t_matchUnder"), 1) << "Backing2 feeds MatchUnder2, not the goal";
    EXPECT_EQ(Value("t_matchBrick"), 0);
    EXPECT_EQ(Value("t_matchSyrup"), 1);
    EXPECT_EQ(Value("t_matchCats"), 1);
}

TEST_F(GameStats, ScoreHandsChampionTheWholeLevelScore) {
    Start();
    Exp::PlayerData::Set("Champion", 100);
    // Champion was put in the store after Start, so the registry has to read the store again
    // before it knows the 100.
    GameStatistic::inst()->Load();
    GameStatistic::SendScore(60);
    EXPECT_EQ(Value("t_score"), 60);
    EXPECT_EQ(Exp::PlayerData::GetInt("Champion"), 100) << "Max keeps the better total";
    // The second 60 brings the level to 120, which beats 100. Were Champion given just the amount
    // sent, max(100, 60) would leave it at 100.
    GameStatistic::SendScore(60);
    EXPECT_EQ(Exp::PlayerData::GetInt("Champion"), 120) << "the total so far, not the 60 just sent";

    // The first argument picks the element's own counter and the second is the amount. The shared
    // t_matchElems takes both sends: 3 + 2 = 5.
    GameStatistic::SendMatchElem(6, 3);
    GameStatistic::SendMatchElem(0, 2);
    EXPECT_EQ(Value("t_matchElem6"), 3);
    EXPECT_EQ(Value("t_matchElem0"), 2);
    EXPECT_EQ(Value("t_matchElems"), 5);
}

TEST_F(GameStats, ALaterComponentLeavesTheRegistryAlone) {
    Start();
    Exp::Info::Statistic* first = GameStatistic::inst();
    GameStatistic::SendVar(StatID::Steps, 7);
    // This scene's component ties t_steps to Score instead of Steps. If its definitions replaced
    // or joined the first ones, the Score send below would change the 7.
    LoadScene("Map", "objects:\n  - {GameStatistic: {stats: [{name: t_steps, id: Score}]}}\n");
    EXPECT_EQ(GameStatistic::inst(), first);
    EXPECT_EQ(Value("t_steps"), 7);
    GameStatistic::SendVar(StatID::Score, 1);
    EXPECT_EQ(Value("t_steps"), 7);
}

// Without Start there is no registry. The static senders must then do nothing, neither failing nor
// creating one.
TEST_F(GameStats, NothingIsSentBeforeTheRegistryExists) {
    GameStatistic::SendVar(StatID::Steps, 1);
    GameStatistic::SendScore(10);
    EXPECT_FALSE(GameStatistic::inst());
    EXPECT_FALSE(GameStatistic::GetStat("t_steps"));
}

}  // namespace
}  // namespace tartlet::testing
