// Seeded random play over boards that carry the rules' mechanics together: layers, walls, bonus
// pieces, cookies, nuts and garbage, locks and gifts of two grades, ice, bricks of several hits,
// cats, bomb-only blocks, honey, jelly and syrup, bees, the step script and paired portals.
// At each rest the model and the view agree, no cell is busy and no piece stands in two places;
// every move comes to rest within a bound, and the level ends within one.
#include "LevelFixture.h"

#include "engine/core/Random.h"
#include "match3/bees/BeeController.h"
#include "match3/bonuses/AirplaneController.h"
#include "match3/end/Match3EndGame.h"
#include "match3/hint/Match3Hint.h"
#include "match3/portals/SwapCellLogic.h"
#include "match3/portals/TruePortalController.h"
#include "match3/spread/ChocolateSyrupController.h"
#include "match3/spread/HoneyController.h"
#include "match3/spread/JellyController.h"

#include <glm/geometric.hpp>

#include <set>

namespace match3test {
namespace {

using Match3::Index;

constexpr int kSide = 7;              // cells a side
constexpr int kBudget = 12;           // moves of the level
constexpr int kTries = 10 * kBudget;  // moves tried before the level must have ended
constexpr int kRestFrames = 1200;     // 20 s: no move's cascade runs longer
constexpr int kEndFrames = 40 * 60;   // the win sequence ends by its own skip at 19 s
constexpr float kPlaceTolerance = 1e-3f;

// What may lie on a cell besides its colour, with the chance in a hundred of each.
struct Extra {
    const char* text;
    int chance;
};
// No double bonus (X): the rules make one from a swap of two bonuses and fire it at once; laid on
// the board by hand it would wait for a swap that never comes, counting as the board's move.
constexpr Extra kPieceKinds[] = {{"V", 3}, {"H", 3}, {"F", 2}, {"A", 2}, {"S", 1},
                                 {"B", 1}, {"C", 2}, {"N", 1}, {"G", 2}};
constexpr Extra kLayers[] = {{"Backing", 8},    {"Backing2", 3},   {"Jelly", 5},  {"Jelly2", 2},
                             {"Honey", 3},      {"Brick", 3},      {"Brick2", 2}, {"Brick3", 1},
                             {"Lock", 4},       {"Freeze", 3},     {"Gift", 2},   {"Syrup", 2},
                             {"Lock,Lock2", 2}, {"Gift,Gift2", 1}, {"Cats3", 2},  {"DestroyingByBomb", 2}};
constexpr Extra kMarks[] = {{"^", 4}, {"<", 4}};
constexpr const char kColours[] = "rgbyp";

class RandomPlayTest : public LevelTest, public testing::WithParamInterface<int> {
protected:
    RandomPlayTest() {
        honey_ = board_->AddComponent<HoneyController>();
        jelly_ = board_->AddComponent<JellyController>();
        syrup_ = board_->AddComponent<Match3::ChocolateSyrupController>();
        portals_ = board_->AddComponent<TruePortalController>();
        airplanes_ = board_->AddComponent<Match3::AirplaneController>();
        hint_ = board_->AddComponent<Match3::Match3Hint>();
        end_ = board_->AddComponent<Match3::Match3EndGame>();
        end_->OnHandOver.Add([this] { ++handOvers_; });
    }

    /// A board of random colours and extras. The top row is the entry; one column falls through a
    /// portal pair from its foot to the head of the next; one cell comes in by the step script.
    std::string MakeBoard(tartlet::Random& random) {
        std::string text;
        for (int j = 0; j < kSide; ++j) {
            for (int i = 0; i < kSide; ++i) {
                std::string word(1, kColours[random.Range(0, 5)]);
                for (const Extra& kind : kPieceKinds) {
                    if (random.Range(0, 100) < kind.chance) {
                        word = kind.text;
                        break;
                    }
                }
                std::string names;
                auto name = [&](const char* layer) { names += (names.empty() ? "" : ",") + std::string(layer); };
                for (const Extra& layer : kLayers) {
                    if (j > 0 && random.Range(0, 100) < layer.chance) name(layer.text);
                }
                if (j == 0) word += "+";
                for (const Extra& mark : kMarks) {
                    if (j > 0 && random.Range(0, 100) < mark.chance) word += mark.text;
                }
                if (i == kPortalColumn && j == kSide - 1) name("TruePortalEnter");
                if (i == kPortalColumn + 1 && j == 0) name("TruePortalExit");
                if (i == kHiddenCell.i && j == kHiddenCell.j) name("Hidden");
                if (!names.empty()) word += "[" + names + "]";
                text += word + (i + 1 < kSide ? " " : "");
            }
            text += "\n";
        }
        return text;
    }

    void Start(tartlet::Random& random, bool easyGoal) {
        MakeLevel({{"t_steps", kBudget}, {"t_matchElem0", easyGoal ? 6 : 500}});
        StartLevel();
        LoadBoard(MakeBoard(random));
        portals_->Clear();
        portals_->SetEnterId(Itr(kPortalColumn, kSide - 1), 1);
        portals_->SetExitId(Itr(kPortalColumn + 1, 0), 1);
        jelly_->FetchCells();
        syrup_->FetchCells();
        auto* bees = board_->AddComponent<Match3::BeeController>();
        bees->Init({2, 1});
        auto* script = board_->AddComponent<Match3::SwapCellLogic>();
        script->Init({{2, Itr(1, 3), Itr(5, 4), -1}, {4, -1, -1, Itr(kHiddenCell.i, kHiddenCell.j)}});
        Frames(3);
    }

    /// What must hold whenever the board rests.
    void ExpectSound(int move) {
        std::set<const Jewel*> seen;
        for (int itr = 0; itr < field().numCells(); ++itr) {
            SCOPED_TRACE(testing::Message() << "move " << move << ", cell " << itr << "\n" << Board());
            EXPECT_FALSE(field().IsLock(itr)) << "a cell stays busy at rest";
            const Jewel* piece = view_->GetJewel(itr);
            if (!piece) {
                EXPECT_LT(field().GetType(itr), 0) << "the model holds a piece the view lacks";
                continue;
            }
            EXPECT_EQ(piece->type, field().GetType(itr)) << "model and view disagree";
            EXPECT_TRUE(seen.insert(piece).second) << "one piece on two cells";
            EXPECT_FALSE(piece->isDestroy) << "a piece being removed stays on the board";
            const glm::vec3 place = view_->IndexToWorldPoint(field().ItrToIndex(itr));
            EXPECT_LT(glm::distance(piece->object().localPosition(), place), kPlaceTolerance)
                << "the piece rests off its cell: " << piece->object().localPosition().x << ","
                << piece->object().localPosition().y << " for " << place.x << "," << place.y;
        }
    }

    /// A listed move, or now and then a tap on a bonus piece or a swap that may be refused.
    void PlayOne(tartlet::Random& random) {
        const int roll = random.Range(0, 10);
        if (roll == 0) {
            const int itr = random.Range(0, field().numCells());
            if (const Jewel* piece = view_->GetJewel(itr); piece && piece->isBonus()) {
                logic_->CheckBonus(field().ItrToIndex(itr));
                return;
            }
        }
        std::vector<Match3::MatchResult> moves = logic_->SearchMatchAll();
        if (moves.empty()) {
            // A board whose only moves are bonus pieces to tap is not shuffled.
            std::vector<int> bonuses;
            for (int itr = 0; itr < field().numCells(); ++itr) {
                if (const Jewel* piece = view_->GetJewel(itr); piece && piece->isBonus()) bonuses.push_back(itr);
            }
            if (!bonuses.empty()) {
                const int itr = bonuses[random.Range(0, static_cast<int>(bonuses.size()))];
                logic_->CheckBonus(field().ItrToIndex(itr));
                return;
            }
        }
        if (roll == 1 || moves.empty()) {
            const Index from(random.Range(0, kSide), random.Range(0, kSide - 1));
            Drag(from, Index(from.i, from.j + 1));
            return;
        }
        const Match3::MatchResult& move = moves[random.Range(0, static_cast<int>(moves.size()))];
        Drag(field().ItrToIndex(move.pairItr), field().ItrToIndex(move.checkItr));
    }

    bool AnyBusy() {
        for (int itr = 0; itr < field().numCells(); ++itr) {
            if (field().IsLock(itr)) return true;
        }
        return false;
    }

    /// Frames until the board rests; false when it did not within the bound.
    bool Rest() {
        for (int frame = 0; frame < kRestFrames; ++frame) {
            if (!logic_->haveActions() && logic_->isFreeState() && !AnyBusy()) return true;
            Frames(1);
        }
        std::string busy;
        for (int itr = 0; itr < field().numCells(); ++itr) {
            if (field().IsLock(itr)) busy += " " + std::to_string(itr);
        }
        ADD_FAILURE() << "actions " << logic_->haveActions() << ", free " << logic_->isFreeState() << ", busy cells"
                      << busy;
        return false;
    }

    static constexpr int kPortalColumn = 2;
    static constexpr Index kHiddenCell{4, 2};
    HoneyController* honey_ = nullptr;
    JellyController* jelly_ = nullptr;
    Match3::ChocolateSyrupController* syrup_ = nullptr;
    TruePortalController* portals_ = nullptr;
    Match3::AirplaneController* airplanes_ = nullptr;
    Match3::Match3Hint* hint_ = nullptr;
    Match3::Match3EndGame* end_ = nullptr;
    int handOvers_ = 0;
};

TEST_P(RandomPlayTest, EveryRestIsSoundAndTheLevelEnds) {
    tartlet::Random random(static_cast<std::uint64_t>(GetParam()));
    engine_->random().Seed(static_cast<std::uint64_t>(GetParam()));
    Start(random, GetParam() % 2 == 0);
    ASSERT_TRUE(Rest()) << "the first rest";
    ExpectSound(-1);
    if (HasFailure()) return;
    // Refused swaps and bonus taps use no move; the bound is on tries.
    for (int move = 0; move < kTries && !end_->enabled() && handOvers_ == 0; ++move) {
        PlayOne(random);
        Frames(1);
        ASSERT_TRUE(Rest()) << "move " << move << " never came to rest\n" << Board();
        ExpectSound(move);
        if (HasFailure()) return;
    }
    for (int frame = 0; frame < kEndFrames && handOvers_ == 0; ++frame) Frames(1);
    EXPECT_TRUE(end_->endGame || Stat("t_steps") == kBudget) << "a win or every move spent";
    EXPECT_EQ(handOvers_, 1) << "the level did not end after " << Stat("t_steps") << " moves, "
                             << logic_->SearchMatchAll().size() << " moves left\n"
                             << Board();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 301));

}  // namespace
}  // namespace match3test
