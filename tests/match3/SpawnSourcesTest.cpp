// Down items brought to the exits, the down-item spawn rule, factories that drop their pieces,
// special pieces, toasters of six hits and the basket run.
#include "ObstaclesFixture.h"

#include "match3/baskets/ApplyBasketAction.h"
#include "match3/baskets/BasketData.h"
#include "match3/obstacles/TosterController.h"
#include "match3/spawns/FactoryController.h"
#include "match3/spawns/FactoryData.h"
#include "match3/spawns/JewelDownLogic.h"
#include "match3/spawns/SpecialController.h"

#include <algorithm>

namespace match3test {
namespace {

using Match3::CellFlag;
using Match3::Index;
using Match3::MatchType;
using C = Match3::Match3Constants;

/// A level with a down-item goal.
Match3::ObstacleLevel DownLevel(int need, int min = 0, int max = 0, int num = 0) {
    // Fields that are not arguments keep their defaults, so DownLevel(1) is a goal of one item
    // with min, max and num all 0.
    Match3::ObstacleLevel level;
    level.downNeed = need;
    level.jdMin = min;
    level.jdMax = max;
    level.jdNum = num;
    return level;
}

// Shares the basket and down-item helpers among these tests. BasketData is static and outlives a
// test, so the destructor clears it; otherwise a run left in the middle would leak into the next
// test.
class SpawnSourcesTest : public ObstaclesTest {
protected:
    ~SpawnSourcesTest() override {
        // Executing has to be cleared first: Reset leaves the path of a running basket alone, as
        // the basket run test checks.
        BasketData::Executing = false;
        BasketData::Reset();
    }
    /// Releasing a drawn path, as the board's input does: the basket's layer goes, with its points
    /// shown at the basket, and that starts the run.
    void ExecuteBasket() {
        // Needs a basket chosen with BasketData::Select and its way points filled in beforehand,
        // since all the calls work on the selected cell.
        logic_->StartScoreFunnel(BasketData::SelectedBasket);
        view_->OnDestroyTile(BasketData::SelectedBasket, CellFlag::Basket, false, false);
        logic_->StopScoreFunnel();
    }

    // Counts in the model's field, not among the pieces the view draws.
    int CountType(int type) {
        std::vector<int> cells;
        field().GetValidIndexesByTypeRaw(type, cells);
        return static_cast<int>(cells.size());
    }
    Match3::JewelDownLogic& down() { return *logic_->jdLogic; }
};

TEST_F(SpawnSourcesTest, DownItemsLeaveAtTheExitsOfTheirWind) {
    struct Case {
        const char* name;
        const char* board;
        // Exits expected on the loaded board. The last case has two columns but one exit: the
        // second column ends in a blank cell, and the cell above it is closed with NotDown.
        int arrows;
    };
    const Case cases[] = {
        {"down to the bottom row", "r D\ng .\nb .", 2},
        {"right to the last column", "D[WindRight] .[WindRight] .[WindRight]\ng[WindRight] b[WindRight] .[WindRight]",
         2},
        {"onto a blank cell", "D\n.\n.#", 1},
        {"not through a closed exit", "r D\ng .[NotDown]\n. .#", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one running statistic, so each is judged by what it adds to it.
        const float before = Stat("DownElem");
        LoadObstacles(c.board, DownLevel(1));
        // Checked before the first fall, so the outlines have to come from the level build itself.
        EXPECT_EQ(static_cast<int>(down().downOutlineList.size()), c.arrows);
        logic_->CheckFallAll();
        RunToRest();
        // The expectation hangs on the case's name: one that starts with "not" must keep its item
        // on the board. Renaming a case can therefore change what it checks.
        const bool closed = std::string_view(c.name).starts_with("not");
        EXPECT_EQ(Stat("DownElem") - before, closed ? 0 : 1);
        EXPECT_EQ(CountType(C::JEWEL_DOWN_TYPE), closed ? 1 : 0);
    }
}

TEST_F(SpawnSourcesTest, AnItemLeavingIsCountedOnce) {
    // The goal is two while the board has one item, so a second count of the same item would not
    // be hidden by a goal already met.
    LoadObstacles("r\nD", DownLevel(2));
    const Index exit(0, 1);
    EXPECT_TRUE(down().CheckDown(exit));
    EXPECT_FALSE(down().CheckDown(exit)) << "already on its way out";
    // A sweep over the whole board must skip the leaving item too. No frame runs between these
    // calls, so the statistic and curNum change when the item starts to leave, not when its flight
    // ends.
    down().CheckAll();
    EXPECT_EQ(Stat("DownElem"), 1);
    EXPECT_EQ(down().curNum, 0);
}

// A spawn needs a goal that the items so far do not cover. Below min it comes at once; from min
// on, it waits until more than num pieces are destroyed. With min 1, num 10 and one item on the
// board, 10 destroyed pieces give no spawn and 11 do.
TEST_F(SpawnSourcesTest, TheSpawnRuleKeepsTheLevelsCounts) {
    struct Case {
        const char* name;
        Match3::JewelDownLogic::Settings settings;
        // Only zero or not matters here: the board is loaded with one down item or with none.
        int onBoard;
        int destroyed;
        bool spawns;
    };
    const Case cases[] = {
        {"fewer than min spawn at once", {.need = 4, .min = 2, .max = 3, .num = 10}, 1, 0, true},
        {"the num-th destroyed piece is not enough", {.need = 4, .min = 1, .max = 3, .num = 10}, 1, 10, false},
        {"one more is", {.need = 4, .min = 1, .max = 3, .num = 10}, 1, 11, true},
        {"max 0 stands for the goal's count", {.need = 2, .min = 3, .max = 0, .num = 10}, 1, 0, true},
        {"never more than the goal in all", {.need = 1, .min = 3, .max = 0, .num = 10}, 1, 20, false},
        {"no goal, no spawn", {.need = 0, .min = 3, .max = 3, .num = 0}, 1, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadObstacles(c.onBoard ? "D\nr" : ".\nr");
        down().Init(*view_, c.settings);
        // Written directly, so that a case of 11 or 20 destroyed pieces needs no play.
        down().countDestroyJewels = c.destroyed;
        EXPECT_EQ(down().CanSpawn(), c.spawns);
    }
}

TEST_F(SpawnSourcesTest, AnEntryDropsTheDownItemsTheGoalNeeds) {
    // With no item on the board and min 1, the entry owes one at once. It falls through the three
    // rows and leaves at the bottom; numSpawn then equals the goal of 1, so the pieces that refill
    // the column are plain colours.
    LoadObstacles(".+\n.\n.", DownLevel(1, 1, 1, 5));
    logic_->CheckFallAll();
    RunToRest();
    EXPECT_EQ(Stat("DownElem"), 1);
    EXPECT_EQ(down().numSpawn, 1);
    EXPECT_EQ(CountType(C::JEWEL_DOWN_TYPE), 0);
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(C::IsColor(field().GetType(Itr(0, j))));
}

// Adds a factory controller with two rows of data: one with a single piece type, one with a choice
// of two. There is deliberately no row for Super, which the chance test relies on.
class FactoryTest : public SpawnSourcesTest {
protected:
    // This runs before SetUp, so the base fixture has to create engine_ in its own constructor.
    FactoryTest() {
        tartlet::Object* holder = engine_->scene().CreateObject("Factories");
        auto* data = holder->AddComponent<FactoryData>();
        data->factoryLevelData = {{FactoryType::Airplane, {}, {C::AIRPLANE_TYPE}},
                                  {FactoryType::VerticalBomb, {}, {C::VLINE_TYPE, C::HLINE_TYPE}}};
        factory_ = holder->AddComponent<FactoryController>();
        factory_->factoryData = data;
    }
    FactoryController* factory_ = nullptr;
};

TEST_F(FactoryTest, AFactoryEntryDropsItsPieces) {
    LoadObstacles(".+[Factory] .+\n. .\n. .");
    // A chance of 100 fires on every draw, so the whole column must be airplanes. Column 1 has an
    // entry too but no Factory flag, and shows that the factory stays on its own cell.
    factory_->AddFactory(Itr(0, 0), static_cast<int>(FactoryType::Airplane), 100);
    logic_->CheckFallAll();
    RunToRest();
    for (int j = 0; j < 3; ++j) EXPECT_EQ(field().GetType(Itr(0, j)), C::AIRPLANE_TYPE) << "row " << j;
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(C::IsColor(field().GetType(Itr(1, j)))) << "a plain entry";
}

TEST_F(FactoryTest, AFactoryFiresByItsChance) {
    LoadObstacles(".");
    factory_->AddFactory(0, static_cast<int>(FactoryType::VerticalBomb), 30);
    factory_->AddFactory(0, static_cast<int>(FactoryType::Airplane), 100);  // the first record counts
    int fired = 0;
    for (int draw = 0; draw < 400; ++draw) {
        int type = -1;
        if (factory_->IsSpawnItem(0, type)) {
            ++fired;
            EXPECT_TRUE(type == C::VLINE_TYPE || type == C::HLINE_TYPE);
        } else {
            // A draw that does not fire must leave the caller's type untouched.
            EXPECT_EQ(type, -1);
        }
    }
    // 400 draws at 30 percent give 120 on average with a deviation of about 9, so bounds 40 away
    // on either side hardly ever fail by chance. They still exclude the second record, whose 100
    // percent would give 400.
    EXPECT_GT(fired, 80);
    EXPECT_LT(fired, 160);
    factory_->SetTypeFactoryToItr(0, static_cast<int>(FactoryType::Super));  // no row: never fires
    int type = 0;
    EXPECT_FALSE(factory_->IsSpawnItem(0, type));
    // Changing the type keeps the record's chance. A cell without a record answers -1.
    EXPECT_EQ(factory_->GetChanceToItr(0), 30);
    EXPECT_EQ(factory_->GetChanceToItr(1), -1);
    // Removes only the first record of the cell; the Airplane record added second then becomes the
    // one that counts.
    factory_->RemoveFactory(0);
    EXPECT_EQ(factory_->GetTypeToItr(0), FactoryType::Airplane);
}

TEST_F(SpawnSourcesTest, SpecialPiecesArePresetThenGivenToEveryNthNewPiece) {
    // Added before the level is loaded, because the build hands out the preset pieces.
    auto* special = board_->AddComponent<Match3::SpecialController>();
    Match3::ObstacleLevel level;
    level.specialNeed = 5;
    level.specialChance = 2;
    level.specialIndexes = "0 4 x";
    LoadObstacles("r g b\ny p o\n.+ . .", level);
    EXPECT_TRUE(view_->GetJewel(0)->isSpecial);
    EXPECT_TRUE(view_->GetJewel(4)->isSpecial);
    EXPECT_TRUE(logged_.size() == 1 && logged_.front().find("'x'") != std::string::npos) << "a bad cell is logged";
    // The unreadable entry "x" still uses up one of the five, so 5 - 3 = 2 are left to give.
    EXPECT_EQ(special->numSpawnSpecial, 2) << "five less three preset entries";
    int made = 0;
    for (int k = 0; k < 5; ++k) {
        Jewel* piece = view_->GetNewJewel(k % 5);
        made += piece->isSpecial ? 1 : 0;
    }
    EXPECT_EQ(made, 2) << "the 2nd and the 4th";
    EXPECT_EQ(special->numSpawnSpecial, 0);
    // Gives one special piece back to be handed out again. The fifth piece above does not carry
    // over into the new count: the next plain piece is the first and the one after it the second,
    // which is special.
    special->ReturnSpecial();
    view_->GetNewJewel(C::AIRPLANE_TYPE);  // not a plain piece: not counted
    // && evaluates left to right, so the two pieces are surely made in this order.
    EXPECT_TRUE(view_->GetNewJewel(1)->isSpecial == false && view_->GetNewJewel(2)->isSpecial);
}

TEST_F(SpawnSourcesTest, AToasterTakesSixHitsAndCountsItsFourCells) {
    auto* tosters = engine_->scene().CreateObject("Tosters")->AddComponent<TosterController>();
    // The top two rows hold two blocks of 2 x 2 side by side; the fifth Toster cell of the first
    // row has no block to belong to.
    LoadObstacles(
        ".[Toster] .[Toster] .[Toster] .[Toster] .[Toster]\n.[Toster] .[Toster] .[Toster] .[Toster] r\ng b y p o");
    ASSERT_NE(tosters->Find(Itr(0, 0)), nullptr);
    EXPECT_EQ(tosters->Find(Itr(0, 0)), tosters->Find(Itr(1, 1)));
    EXPECT_NE(tosters->Find(Itr(0, 0)), tosters->Find(Itr(2, 0))) << "two toasters side by side";
    EXPECT_EQ(tosters->Find(Itr(4, 0)), nullptr) << "a single cell is no toaster";
    // Five bonus hits on its cells and a match beside it.
    for (int hit = 0; hit < 5; ++hit) view_->OnMatchJewel(Itr(hit % 2, 0), MatchType::Bonus, false, false, false);
    // Three hits fell on (0, 0) and two on (1, 0): the toaster adds them up as a whole, and one
    // short of six all is still in place.
    EXPECT_TRUE(Has(0, 0, CellFlag::Toster));
    // The sixth hit comes from a plain match in the row below, next to the toaster's lower cell.
    logic_->OnMatchJewel(Itr(0, 2), MatchType::Normal, false, false);
    for (int i : {0, 1}) {
        for (int j : {0, 1}) EXPECT_FALSE(Has(i, j, CellFlag::Toster)) << i << ", " << j;
    }
    EXPECT_TRUE(Has(2, 0, CellFlag::Toster));
    // One for each cell of the toaster, not one for the toaster.
    EXPECT_EQ(Stat("MatchToster"), 4);
    EXPECT_EQ(tosters->Find(Itr(0, 0)), nullptr);
    EXPECT_EQ(TosterController::PlayAnim(2), "two");
}

TEST_F(SpawnSourcesTest, ABasketRunCollectsItsPathAndEndsAfterSevenTenthsMore) {
    LoadObstacles(
        ".[Basket] g b y p o\n"
        "g r y b o p\n"
        "b y r p g o\n"
        "y b p r o g\n"
        "p o g y r b\n"
        "o p b g y r");
    BasketData::Select(Itr(0, 0));
    BasketData::JewelType = 0;
    // The path is the diagonal of red pieces, type 0 like JewelType above. The basket's own cell
    // is not part of it.
    for (int k = 1; k <= 5; ++k) BasketData::ItrWayPoints.push_back(Itr(k, k));
    ExecuteBasket();
    EXPECT_TRUE(BasketData::Executing);
    EXPECT_FALSE(Has(0, 0, CellFlag::Basket));
    EXPECT_EQ(Stat("MatchBasket"), 1);
    BasketData::Reset();
    EXPECT_EQ(BasketData::ItrWayPoints.size(), 5u) << "a running path stays";

    RunSeconds(0.21f);
    EXPECT_TRUE(field().IsLock(Itr(1, 1))) << "the first piece is taken at 0.2 s";
    EXPECT_FALSE(field().IsLock(Itr(2, 2)));
    // 1.61 s have now passed, just short of the end at 5 x 0.2 + 0.7 = 1.7 s; the next step
    // reaches 1.76 s.
    RunSeconds(1.4f);
    EXPECT_TRUE(BasketData::Executing) << "0.2 s a cell and 0.7 s more: 1.7 s";
    RunSeconds(0.15f);
    EXPECT_FALSE(BasketData::Executing);
    EXPECT_FALSE(BasketData::IsSelected());
    EXPECT_FALSE(field().IsLock(Itr(0, 0)));
    EXPECT_EQ(field().GetType(Itr(5, 5)), C::SUPER_BONUS_TYPE) << "a path of five leaves a Super at its end";
    ASSERT_NE(view_->GetJewel(Itr(5, 5)), nullptr);
    EXPECT_EQ(view_->GetJewel(Itr(5, 5))->type, C::SUPER_BONUS_TYPE) << "the view shows it";
    EXPECT_FALSE(field().IsLock(Itr(5, 5))) << "the Super's cell is free to play";
}

TEST_F(SpawnSourcesTest, ALevelBuildClearsABasketRunCutShort) {
    LoadObstacles(".[Basket] r\ng b");
    BasketData::Select(Itr(0, 0));
    BasketData::ItrWayPoints = {Itr(1, 1)};
    ExecuteBasket();
    // Stopping the routine also stops the code that would have cleared Executing at its end, so
    // the flag stays set until the next level build.
    logic_->Reset();  // the level restarts: the run's routine stops
    EXPECT_TRUE(BasketData::Executing);
    LoadObstacles(".[Basket] r\ng b");
    EXPECT_FALSE(BasketData::Executing);
    EXPECT_FALSE(BasketData::IsSelected());
    // A second run on the rebuilt board proves that nothing of the first one blocks the basket.
    BasketData::Select(Itr(0, 0));
    BasketData::ItrWayPoints = {Itr(1, 1)};
    ExecuteBasket();
    EXPECT_TRUE(BasketData::Executing) << "the basket works again";
}

}  // namespace
}  // namespace match3test
