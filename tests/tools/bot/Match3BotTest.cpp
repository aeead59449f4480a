// The bot on a running level: how it scores candidates, which goals it sees, that it plays a level
// to its end and reports it, and that it stops at the end of a game until moves come back.
#include "../../match3/LevelFixture.h"

#include "match3/end/Match3EndGame.h"
#include "match3/portals/TruePortalController.h"
#include "tools/bot/BotRunner.h"
#include "tools/bot/Match3Bot.h"

namespace match3test {
namespace {

using Match3::Match3Bot;

class RecordingRunner : public Match3::BotRunner {
public:
    bool IsRunning() const override { return true; }
    bool ShouldReport() const override { return true; }
    void ReportProgress(Match3::BotMatchResult result, int score, int left) override {
        reports.push_back({result, score, left});
    }
    bool LevelCounts(Counts& counts) const override {
        counts = run;
        return true;
    }
    Counts run;
    struct Report {
        Match3::BotMatchResult result;
        int score;
        int left;
    };
    std::vector<Report> reports;
};

class Match3BotTest : public LevelTest {
protected:
    Match3BotTest() { bot_ = board_->AddComponent<Match3Bot>(); }
    ~Match3BotTest() override { Match3::BotRunner::inst = nullptr; }

    /// A candidate that clears these cells, scored.
    int Score(std::set<int> cells, int matched = 3) {
        Match3Bot::Step step;
        step.itrMatch = cells;
        step.indexes = cells;
        Match3::MatchResult result;
        result.checkItr = *cells.begin();
        // The run holds the cells met from the tested one, which is not among them.
        for (int itr : cells) {
            if (itr != result.checkItr && static_cast<int>(result.horizontal.size()) < matched - 1) {
                result.horizontal.push_back(itr);
            }
        }
        step.matchResult = result;
        bot_->CalcBenefit(step);
        return step.benefit;
    }

    static Requirement Goal(const char* name) { return Requirement(name, 10); }

    Match3Bot* bot_ = nullptr;
};

// A plain board of 8 rows: row j is the line, cell i the word.
constexpr const char* kPlain =
    "r g b y p r g b\n"
    "g b y p r g b y\n"
    "b y p r g b y p\n"
    "y p r g b y p r\n"
    "p r g b y p r g\n"
    "r g b y p r g b\n"
    "g b y p r g b y\n"
    "b y p r[Lock,Freeze] g b y p\n";

TEST_F(Match3BotTest, ScoresSizeLowRowsAndBlocksAsWeighted) {
    MakeLevel({{"t_steps", 20}});
    StartLevel();
    LoadBoard(kPlain);
    const int row5 = Itr(0, 5), row6 = Itr(0, 6);
    struct Case {
        const char* what;
        std::set<int> cells;
        int matched;
        int expected;
    };
    const Case cases[] = {
        {"three cells high up", {Itr(0, 0), Itr(1, 0), Itr(2, 0)}, 3, 3},
        {"four cells add four times the bonus weight", {Itr(0, 0), Itr(1, 0), Itr(2, 0), Itr(3, 0)}, 4, 4 + 40},
        {"row 5 is not low", {row5}, 1, 1},
        {"row 6 is low", {row6}, 1, 1 + 5},
        {"Lock and Freeze block once", {Itr(3, 7)}, 1, 1 + 5 + 33},
    };
    for (const Case& c : cases) EXPECT_EQ(Score(c.cells, c.matched), c.expected) << c.what;
}

TEST_F(Match3BotTest, AGoalCellsFallPathEndsAtAnEntranceWithoutExit) {
    engine_->scene().CreateObject("Portals")->AddComponent<TruePortalController>();
    MakeLevel({{"t_steps", 20}, {"t_matchUnder", 1}});
    StartLevel();
    struct Case {
        const char* board;
        int expected;
    };
    // The cell under the goal cell is on its fall path (5) unless the goal cell is an entrance
    // with no exit, where the path ends.
    for (const Case& c : {Case{"r[Backing]\ng\nb\ny\n", 1 + 5}, Case{"r[Backing,TruePortalEnter]\ng\nb\ny\n", 1}}) {
        SCOPED_TRACE(c.board);
        LoadBoard(c.board);
        bot_->requirements.clear();
        for (const auto& req : level_->requirements) bot_->requirements.push_back(req.get());
        bot_->CollectReqIters();
        ASSERT_EQ(bot_->reqIters, std::vector<int>{Itr(0, 0)});
        EXPECT_EQ(Score({Itr(0, 1)}, 1), c.expected);
    }
}

TEST_F(Match3BotTest, ListsBonusTapsFirstAndKeepsTheFirstOfEqualScores) {
    MakeLevel({{"t_steps", 20}});
    StartLevel();
    LoadBoard(
        "r g b y p r g b\n"
        "g b y V r g b y\n"
        "b y p r g b y p\n"
        "y p r g b y p r\n"
        "p r g b y p r g\n");
    bot_->StepBot();
    ASSERT_FALSE(bot_->steps.empty());
    const Match3Bot::Step& tap = bot_->steps.front();
    EXPECT_EQ(tap.bonusType, Match3::BonusType::VLine);
    EXPECT_EQ(tap.itrFirst, Itr(3, 1));
    EXPECT_EQ(tap.itrSecond, -1);
    EXPECT_TRUE(tap.itrMatch.count(Itr(3, 1))) << "the tapped piece is among the cells it clears";
    const int chosen = bot_->lastChosen();
    ASSERT_GE(chosen, 0);
    for (int k = 0; k < static_cast<int>(bot_->steps.size()); ++k) {
        if (k < chosen) EXPECT_LT(bot_->steps[k].benefit, bot_->steps[chosen].benefit) << "candidate " << k;
        if (k > chosen) EXPECT_LE(bot_->steps[k].benefit, bot_->steps[chosen].benefit) << "candidate " << k;
    }
}

TEST_F(Match3BotTest, GoalTestsReadTheStatisticName) {
    MakeLevel({{"t_steps", 20}});
    StartLevel();
    LoadBoard("r g[Backing] C\n");
    EXPECT_TRUE(bot_->IsUseElem(Itr(0, 0), Goal("t_matchElem0")));
    EXPECT_FALSE(bot_->IsUseElem(Itr(1, 0), Goal("t_matchElem0")));
    // The count of every colour names no colour: it wants no particular piece.
    EXPECT_FALSE(bot_->IsUseElem(Itr(0, 0), Goal("t_matchElems")));
    EXPECT_FALSE(bot_->IsUseElem(Itr(0, 0), Goal("t_matchElem")));
    EXPECT_TRUE(bot_->IsRequirement(Itr(1, 0), Goal("t_matchUnder")));
    EXPECT_FALSE(bot_->IsRequirement(Itr(0, 0), Goal("t_matchUnder")));
    EXPECT_TRUE(bot_->IsRequirement(Itr(2, 0), Goal("t_matchCookie")));
    EXPECT_TRUE(Match3Bot::IsFlagRequirement(Goal("t_matchBrick")));
    EXPECT_FALSE(Match3Bot::IsFlagRequirement(Goal("t_matchUnder")));
}

TEST_F(Match3BotTest, PlaysTheLevelToItsEndAndReportsIt) {
    RecordingRunner runner;
    Match3::BotRunner::inst = &runner;
    auto* end = board_->AddComponent<Match3::Match3EndGame>();
    MakeLevel({{"t_steps", 3}, {"t_matchElem0", 500}});
    StartLevel();
    LoadBoard(kPlain);
    bot_->enabled(true);
    for (int frame = 0; frame < 60 * 60 && runner.reports.empty(); ++frame) Frames(1);
    ASSERT_EQ(runner.reports.size(), 1u) << "no game ended\n" << Board();
    EXPECT_EQ(runner.reports[0].result, Match3::BotMatchResult::Fail);
    EXPECT_EQ(runner.reports[0].score, -1);
    EXPECT_EQ(bot_->gameCount, 1);
    EXPECT_EQ(bot_->lose, 1);
    EXPECT_GE(moves_, 3);
    EXPECT_NE(bot_->botText().find("percent win: 0% \n"), std::string::npos) << bot_->botText();
    (void)end;
}

TEST_F(Match3BotTest, StopsAtTheEndOfAGameUntilMovesComeBack) {
    MakeLevel({{"t_steps", 20}});
    StartLevel();
    LoadBoard(kPlain);
    int botMoves = 0;
    bot_->OnBotMove.Add([&] { ++botMoves; });
    bot_->EndGame();
    bot_->StepBot();
    EXPECT_EQ(botMoves, 0) << "a move after the end of the game";
    // An extra-moves tile in the last cascade gives the moves back: the bot plays on.
    bot_->ResumeGame();
    bot_->StepBot();
    EXPECT_EQ(botMoves, 1);
}

TEST_F(Match3BotTest, CountsGamesIntoTheToolbarText) {
    bot_->win = 1;
    bot_->gameCount = 3;
    bot_->lose = 2;
    bot_->RefreshStats();
    EXPECT_EQ(bot_->botText(), "Game count: 3 \nwin: 1 \nlose: 2 \npercent win: 33% \n");
}

TEST_F(Match3BotTest, ABotOfANewTryCountsOnFromTheRun) {
    // Three games of the run on this level before this scene's bot: one won, two not.
    RecordingRunner runner;
    runner.run = {3, 1, 2};
    Match3::BotRunner::inst = &runner;
    MakeLevel({{"t_steps", 20}, {"t_matchElem0", 500}});
    StartLevel();
    LoadBoard(kPlain);
    bot_->enabled(true);
    EXPECT_EQ(bot_->botText(), "Game count: 3 \nwin: 1 \nlose: 2 \npercent win: 33% \n");
    bot_->CalcStats();
    EXPECT_EQ(bot_->botText(), "Game count: 4 \nwin: 1 \nlose: 3 \npercent win: 25% \n");
}

TEST_F(Match3BotTest, ADestroyedBotHearsNoMoreMoves) {
    engine_->Destroy(bot_);
    Frames(1);
    // Under the sanitizers a listener left in the registry would call freed memory here.
    Send("Steps", 1);
    SUCCEED();
}

}  // namespace
}  // namespace match3test
