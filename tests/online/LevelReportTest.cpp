// The level report of the analytics fan-out against a real loopback server: what the back-office
// bridge receives for "level_setup", "level_attempts" and the attempt record, and what reaches the
// server's analytics log; plus the server's stand-in accounts kept equal to the game's.

#include "OnlineFixture.h"
#include "board/GameField.h"
#include "core/save/GameSave.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/Statistic.h"
#include "match3/level/Level.h"
#include "online/Analitics.h"
#include "platform/analytics/BackOfficeBridge.h"
#include "platform/social/SocialAccounts.h"
#include "server/SocialDirectory.h"

#include <fstream>
#include <set>
#include <sstream>

namespace tartlet::testing {
namespace {

// Accepts every call but records only sendEvent, taking its first four arguments as name, doubles,
// longs and texts.
struct RecordingBridge : BackOfficeBridge {
    bool CallStatic(std::string_view method, const std::vector<BridgeArgument>& arguments) override {
        if (method != "sendEvent") return true;
        auto text = [&](std::size_t at) {
            // An argument of another type is recorded as an empty string, while a missing one
            // makes at() throw, so a call with too few arguments fails loudly.
            const auto* held = std::get_if<std::string>(&arguments.at(at));
            return held ? *held : std::string();
        };
        events.push_back({text(0), text(1), text(2), text(3)});
        return true;
    }
    // The three value fields hold one "name=value" line for each entry, grouped by type, so tests
    // can search them as plain text.
    struct Event {
        std::string name, doubles, longs, texts;
    };
    // Returns the first event of that name, or nullptr. The pointer goes into the vector, so it
    // may dangle once another event is recorded.
    const Event* Find(const std::string& name) const {
        for (const auto& event : events) {
            if (event.name == name) return &event;
        }
        return nullptr;
    }
    std::vector<Event> events;
};

// Puts GameServer and Analitics on one object and adds a Level, through which the tests reach
// Level::current, next to the statistics and save objects that the report's values come from.
const std::string kScene =
    "objects:\n"
    "  - name: App\n"
    "    children:\n"
    "      - use: core/GameStatistic\n"
    "      - use: core/GameSave\n"
    "      - {name: Server, GameServer: {}, Analitics: {}}\n"
    "  - {name: Level, Level: {}}\n";

class LevelReport : public OnlineTest {
protected:
    void Start(TestServer& server) {
        // The fixture's first engine is dropped, and StartOnShippedAssets has to provide another
        // before the bridge is registered. The bridge goes in before the scene loads, so it is
        // there from the first event on.
        engine_.reset();
        Write("scenes/Report.yaml", kScene);
        StartOnShippedAssets(server);
        engine_->SetService<BackOfficeBridge>(&bridge_);
        engine_->LoadScene("Report");
        Frames(1);
        ASSERT_TRUE(Step([] { return GameServer::inst && GameServer::inst->isConnected; }));
    }
    static void SetStat(const char* name, float value) {
        auto* stat = GameStatistic::inst()->GetStatByName(name);
        // Leaves before the null pointer is used and names the missing statistic in the failure.
        ASSERT_NE(stat, nullptr) << name;
        stat->curVal(value);
    }
    /// The analytics log's lines naming the event, once the server wrote them.
    std::vector<std::string> ServerLines(TestServer& server, const std::string& event) {
        std::vector<std::string> found;
        // The server writes its log in its own time, so the whole file is read again on each try.
        // Clearing found first keeps lines from being counted twice, and if time runs out the
        // result is empty.
        Step([&] {
            found.clear();
            std::ifstream in(server.Dir() / "analytics.log");
            for (std::string line; std::getline(in, line);) {
                // The closing quote is part of the search, so an event whose name merely begins
                // with the wanted one does not match.
                if (line.find("\"eventName\":\"" + event + "\"") != std::string::npos) found.push_back(line);
            }
            return !found.empty();
        });
        return found;
    }
    ~LevelReport() override {
        // Unloads the scene while bridge_ still exists, since this body runs before the members
        // are destroyed. The engine may be null if Start failed after its reset.
        if (engine_) engine_->LoadScene("Empty");
    }
    RecordingBridge bridge_;
};

TEST_F(LevelReport, ALostLevelReportsItsSetupGoalsBoostersAndRecord) {
    TestServer server;
    Start(server);
    Level& level = *Level::current;
    // Two goals (the third and fourth pairs go out as 0) and a budget of which 12 moves were used.
    level.mainReq = std::make_unique<Requirement>(std::string(Level::kStepsStat), 20.0f);
    // The 12 counted here is what goes out as steps_lim, not the 20 of the requirement.
    level.mainReq->OnStatChanged(12);
    level.requirements.push_back(std::make_unique<Requirement>("t_nut", 10.0f));
    // A goal's pair is its target and its count so far: 10 and 4 here, 6 and 6 for the next one.
    level.requirements.back()->OnStatChanged(4);
    level.requirements.push_back(std::make_unique<Requirement>("t_ice", 6.0f));
    level.requirements.back()->OnStatChanged(6);
    level.addStepsCount = 5;
    level.coins_spent = 900;
    // Four boosters in all, reported one by one (the 2 of t_iSuper as booster2) and as sums: 1
    // used on the level and 3 before it.
    SetStat("t_iDel", 1);
    SetStat("t_iSuper", 2);
    SetStat("t_iDoubleLine", 1);

    Analitics::LevelAttempts(false);

    // First the setup, then the attempt, then the record, in that order.
    ASSERT_GE(bridge_.events.size(), 3u);
    // Counted from the end, because loading and connecting may have sent events of their own. The
    // size check above keeps the unsigned subtraction from wrapping.
    const std::size_t first = bridge_.events.size() - 3;
    EXPECT_EQ(bridge_.events[first].name, "level_setup");
    EXPECT_EQ(bridge_.events[first + 1].name, "level_attempts");
    EXPECT_EQ(bridge_.events[first + 2].name, "EventsLevelAttempts");

    const auto& setup = *bridge_.Find("level_setup");
    // Compares everything ahead of steps_lim, so an extra value before it or a missing ratio
    // fails.
    EXPECT_EQ(setup.longs.substr(0, setup.longs.find("steps_lim")),
              "ratio0=0\nratio1=0\nratio2=0\nratio3=0\nratio4=0\n"
              "ratio5=0\nratio6=0\n");
    EXPECT_NE(setup.longs.find("steps_lim=12\nbundle_ver=0\nlevel_ver=1\nis_tutorial=0\ntype=1\nlevel_id=1\n"
                               "x_booster_speed=1\n"),
              std::string::npos)
        << setup.longs;
    EXPECT_EQ(setup.texts, "abgroup=none\ntype_id=main\n");

    const auto& attempt = *bridge_.Find("level_attempts");
    // Each text is a run of neighbouring lines, so the order inside a run is checked, while values
    // between two runs may change without breaking the test.
    for (const char* expected :
         {"goal_1=10\ntiles_rec_1=4\ngoal_2=6\ntiles_rec_2=6\ngoal_3=0\ntiles_rec_3=0\ngoal_4=0\ntiles_rec_4=0\n"
          "steps_lim=12\n",
          "completed=0\ntype_completed=0\nadsteps=5\nboosts_onlvl=1\nboosts_beforelvl=3\nunused_steps=0\n"
          "gold_value=2936\nlevel_deposits=0\ncoins_spent=900\n",
          "booster1=1\nbooster2=2\nbooster3=0\nbooster4=1\nbooster5=0\nbooster6=0\n"}) {
        EXPECT_NE(attempt.longs.find(expected), std::string::npos) << attempt.longs;
    }
    EXPECT_EQ(attempt.doubles, "gross=0\n");

    const auto& record = *bridge_.Find("EventsLevelAttempts");
    // The record carries the same figures under its own names: adsteps=5 of the attempt is
    // AddSteps=5 here.
    for (const char* expected :
         {"Goal1=10\nGoal2=6\nGoal3=0\nGoal4=0\nTilesRec1=4\nTilesRec2=6\nTilesRec3=0\nTilesRec4=0\n",
          "StepsLim=12\nCompleted=0\nAddSteps=5\nBoostsOnLvl=1\nBoostsBeforeLvl=3\n",
          "GoldValue=2936\nCoinsSpent=900\n", "LevelVer=1\nLevelVerDate=1532908800\n"}) {
        EXPECT_NE(record.longs.find(expected), std::string::npos) << record.longs;
    }
    EXPECT_TRUE(LoggedContaining("ANALYTICS BACKOFICE EVENT 'eventlevelattemps' PARAMS: "));

    // The relay keeps texts and 32-bit numbers only; the named events' whole numbers travel as
    // 64-bit values, so the server sees the texts and its own members.
    for (const char* event : {"level_setup", "level_attempts"}) {
        const auto lines = ServerLines(server, event);
        // Exactly one line also shows that the event was not relayed twice.
        ASSERT_EQ(lines.size(), 1u) << event;
        EXPECT_NE(lines[0].find(R"("abgroup":"none")"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find("steps_lim"), std::string::npos) << lines[0];
    }
}

TEST_F(LevelReport, MoreThanFourGoalsAreAllReportedAndTheRecordKeepsFour) {
    TestServer server;
    Start(server);
    Level& level = *Level::current;
    // Targets run from 10 to 50, so each goal can be told apart in the report. No main requirement
    // is set, which is why steps_lim comes out as 0.
    for (int goal = 1; goal <= 5; ++goal) {
        level.requirements.push_back(std::make_unique<Requirement>("t_goal" + std::to_string(goal), 10.0f * goal));
    }
    Analitics::LevelAttempts(true);
    const auto& attempt = *bridge_.Find("level_attempts");
    // The fifth pair stands between the fourth and steps_lim: the attempt grows with the goals,
    // while the record has room for four.
    EXPECT_NE(attempt.longs.find("goal_4=40\ntiles_rec_4=0\ngoal_5=50\ntiles_rec_5=0\nsteps_lim=0\n"),
              std::string::npos)
        << attempt.longs;
    EXPECT_NE(attempt.longs.find("completed=1\n"), std::string::npos);
    EXPECT_EQ(bridge_.Find("EventsLevelAttempts")->longs.find("Goal5"), std::string::npos);
}

TEST(StandInAccounts, TheServerKnowsEveryTestAccountOfTheGameWithTheSameFriends) {
    // Finds the assets from the running program's own path, whatever the working directory:
    // /b/bin/tests leads to /b/assets. The /proc link exists only on Linux.
    const auto assets = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    std::string error;
    const auto game = SocialAccounts::Load(assets / "data" / "social" / "accounts.yaml", error);
    ASSERT_TRUE(game) << error;
    const server::SocialDirectory directory(true, "no-social.json", kTestSocialSecret);
    // Goes one way only: an account known to the server but not to the game passes unnoticed.
    for (const auto& account : game->all()) {
        SCOPED_TRACE(account.id);
        const server::SocialAccount* known = directory.Find(account.id);
        ASSERT_NE(known, nullptr);
        EXPECT_EQ(known->firstName, account.firstName);
        EXPECT_EQ(known->lastName, account.lastName);
        // Compared as sets, so neither the order of the friends nor a repeated entry matters.
        EXPECT_EQ(std::set<std::string>(known->friends.begin(), known->friends.end()),
                  std::set<std::string>(account.friends.begin(), account.friends.end()));
    }
}

}  // namespace
}  // namespace tartlet::testing
