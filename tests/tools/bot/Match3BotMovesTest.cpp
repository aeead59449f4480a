// The bot's bonus candidates and basket routes on laid boards: which moves a bonus piece offers and
// the cells each is estimated to hit, and the basket route search with its choice and its budget.
#include "../../match3/LevelFixture.h"

#include "match3/baskets/BasketData.h"
#include "tools/bot/Match3Bot.h"

#include <chrono>
#include <set>

namespace match3test {
namespace {

using Match3::Match3Bot;

class Match3BotMovesTest : public LevelTest {
protected:
    Match3BotMovesTest() {
        bot_ = board_->AddComponent<Match3Bot>();
        BasketData::Reset();
    }
    ~Match3BotMovesTest() override {
        BasketData::Executing = false;
        BasketData::Reset();
    }

    void Play(std::vector<LevelManager::StatData> goals, const char* board) {
        MakeLevel(std::move(goals));
        StartLevel();
        LoadBoard(board);
        bot_->requirements.clear();
        for (const auto& req : level_->requirements) bot_->requirements.push_back(req.get());
        bot_->steps.clear();
        bot_->CollectReqIters();
        bot_->CollectStepsByBonus();
    }

    /// The cells of the bonus candidate from `first` (to `second`, -1 for a tap); none: not offered.
    std::optional<std::set<int>> Candidate(int first, int second) const {
        for (const Match3Bot::Step& step : bot_->steps) {
            if (step.itrFirst == first && step.itrSecond == second) return step.itrMatch;
        }
        return std::nullopt;
    }

    /// Cells (i, j) by number, on the board laid last.
    std::set<int> Cells(std::initializer_list<std::pair<int, int>> cells) {
        std::set<int> out;
        for (auto [i, j] : cells) out.insert(Itr(i, j));
        return out;
    }

    Match3Bot* bot_ = nullptr;
};

TEST_F(Match3BotMovesTest, ALinePieceOffersItsTapAndASwapWithEachUsableNeighbour) {
    Play({{"t_steps", 20}},
         "r g b y\n"
         "g V y p\n"
         "b y^ p r\n");
    const int v = Itr(1, 1);
    EXPECT_EQ(Candidate(v, -1), Cells({{1, 0}, {1, 1}, {1, 2}})) << "its column and itself";
    EXPECT_EQ(Candidate(v, Itr(2, 1)), Cells({{2, 0}, {2, 1}, {2, 2}})) << "the column through the neighbour";
    EXPECT_EQ(Candidate(v, Itr(0, 1)), Cells({{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(Candidate(v, Itr(1, 0)));
    EXPECT_FALSE(Candidate(v, Itr(1, 2))) << "a neighbour across a wall is never used";
}

TEST_F(Match3BotMovesTest, BonusSwapsHitTheAreaOfTheirPair) {
    struct Case {
        const char* what;
        const char* board;
        std::vector<LevelManager::StatData> goals;
        std::pair<int, int> first, second;  // second (-1, -1): a tap
        std::vector<std::pair<int, int>> cells;
        bool offered;
    };
    const Case cases[] = {
        {"a bomb has no tap", "r g b\ng B y\nb y p\n", {{"t_steps", 20}}, {1, 1}, {-1, -1}, {}, false},
        {"a bomb swapped hits the plus around the neighbour",
         "r g b\ng B y\nb y p\n",
         {{"t_steps", 20}},
         {1, 1},
         {2, 1},
         {{2, 1}, {2, 0}, {2, 2}, {1, 1}},
         true},
        {"a super swapped onto red takes every red",
         "r g b\nr S r\nb y r\n",
         {{"t_steps", 20}},
         {1, 1},
         {2, 1},
         {{0, 0}, {0, 1}, {2, 1}, {2, 2}},
         true},
        {"a super is refused a cookie", "r C b\nr S r\nb y r\n", {{"t_steps", 20}}, {1, 1}, {1, 0}, {}, false},
        {"two lines cross at the neighbour",
         "r g b\ng V H\nb y p\n",
         {{"t_steps", 20}},
         {1, 1},
         {2, 1},
         {{2, 0}, {2, 1}, {2, 2}, {0, 1}, {1, 1}},
         true},
        // Kinds that ride on a colour fire only when matched or hit; the rules swap them back.
        {"a twist swapped onto a plain piece is no move",
         "r g b\ng r[TwistBomb] y\nb y p\n",
         {{"t_steps", 20}},
         {1, 1},
         {2, 1},
         {},
         false},
        {"nor a double airplane",
         "r g b\ng r[DoubleAirplane] y\nb y p\n",
         {{"t_steps", 20}},
         {1, 1},
         {0, 1},
         {},
         false},
        {"a twist swapped onto a bomb, which fires",
         "r g b\ng r[TwistBomb] B\nb y p\n",
         {{"t_steps", 20}},
         {1, 1},
         {2, 1},
         {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
         true},
        {"a plane onto a line wants a goal cell",
         "r g b\ng A H\nb y p\n",
         {{"t_steps", 20}},
         {1, 1},
         {2, 1},
         {},
         false},
        {"a plane onto a line with a goal cell",
         "r g b[Backing]\ng A H\nb y p\n",
         {{"t_steps", 20}, {"t_matchUnder", 1}},
         {1, 1},
         {2, 1},
         {{2, 0}, {1, 1}, {2, 2}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.goals, c.board);
        const int second = c.second.first < 0 ? -1 : Itr(c.second.first, c.second.second);
        const auto found = Candidate(Itr(c.first.first, c.first.second), second);
        ASSERT_EQ(found.has_value(), c.offered);
        if (!c.offered) continue;
        std::set<int> expected;
        for (auto [i, j] : c.cells) expected.insert(Itr(i, j));
        EXPECT_EQ(*found, expected);
    }
}

/// A board of `size` x `size` with a basket at (0, 0) and red on the diagonal from (1, 1) for
/// `chain` cells; the rest never matches and has no red.
std::string DiagonalBoard(int size, int chain) {
    static constexpr const char* kOthers[] = {"g", "b", "y", "p"};
    std::string text;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            if (i == 0 && j == 0) {
                text += ".[Basket]";
            } else if (i == j && i <= chain) {
                text += "r";
            } else {
                text += kOthers[(i + 2 * j) % 4];
            }
            text += i + 1 < size ? " " : "\n";
        }
    }
    return text;
}

TEST_F(Match3BotMovesTest, ABasketRouteFromDepthFiveIsPlayedBeforeAnyCandidate) {
    MakeLevel({{"t_steps", 20}});
    StartLevel();
    for (int chain : {5, 6}) {
        SCOPED_TRACE(chain);
        LoadBoard(DiagonalBoard(8, chain));
        bot_->steps.clear();
        bot_->basketSteps.clear();
        bot_->CollectBaskets();
        bot_->PopulateBaskets();
        ASSERT_EQ(bot_->basketSteps.size(), 1u);
        const Match3Bot::BasketStep& route = *bot_->basketSteps.front();
        EXPECT_EQ(route.MaxDepth, chain - 1) << "a route of depth d holds d + 1 pieces";
        std::vector<int> expected;
        for (int k = 1; k <= chain; ++k) expected.push_back(Itr(k, k));
        EXPECT_EQ(route.MaxDepthNode->ConstuctRoute(), expected);
    }
    // Depth 5: the basket collects it (its layer goes) and no candidate is looked for.
    bot_->StepBot();
    EXPECT_FALSE(field().IsState(Itr(0, 0), Match3::CellFlag::Basket));
    EXPECT_TRUE(bot_->steps.empty());
    // Depth 4 is ignored: the basket stays and the bot moves otherwise.
    logic_->Reset();
    BasketData::Executing = false;
    BasketData::Reset();
    LoadBoard(DiagonalBoard(8, 5));
    int moves = 0;
    bot_->OnBotMove.Add([&] { ++moves; });
    bot_->StepBot();
    EXPECT_EQ(moves, 1);
    EXPECT_TRUE(field().IsState(Itr(0, 0), Match3::CellFlag::Basket));
}

TEST_F(Match3BotMovesTest, ATwoColourBoardEndsTheRouteSearchWithinItsBudget) {
    MakeLevel({{"t_steps", 20}});
    StartLevel();
    // Every diagonal neighbour has the same colour: the number of routes is astronomical.
    std::string text;
    for (int j = 0; j < 9; ++j) {
        for (int i = 0; i < 9; ++i) {
            text += (i == 0 && j == 0) ? ".[Basket]" : ((i + j) % 2 == 0 ? "r" : "g");
            text += i < 8 ? " " : "\n";
        }
    }
    LoadBoard(text);
    const auto start = std::chrono::steady_clock::now();
    bot_->CollectBaskets();
    bot_->PopulateBaskets();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(bot_->basketSteps.size(), 1u);
    const Match3Bot::BasketStep& route = *bot_->basketSteps.front();
    EXPECT_LE(route.nodes, Match3Bot::kRouteNodeBudget);
    EXPECT_GE(route.MaxDepth, 5) << "the walk still finds a long route";
    EXPECT_LT(elapsed, std::chrono::seconds(1));
}

}  // namespace
}  // namespace match3test
