// Boosters: the board boosters applied to a tapped cell (Del, Broom, Cross, Swap), refused taps
// that keep the booster picked, the boosters that act at once, and the spending of a booster.
#include "LevelFixture.h"

#include "core/save/GameSave.h"
#include "match3/actions/SuperBonusActions.h"
#include "match3/boosters/BoosterActions.h"
#include "match3/boosters/ItemManager.h"

#include <set>

namespace match3test {
namespace {

using Match3::Index;

// No match, and one move (the last row), so that the board is not shuffled at rest.
constexpr const char* kBoard = "r g b y\ng b y r\nb y r g\nr r g r";

// Board tests pick a booster through the public selectItem and then tap with SelectJewel, so they
// take the same path as a player's tap. The constructor stocks two of five kinds. A count of 1
// afterwards means the booster was spent, and a count of 2 means the tap was refused.
class BoostersTest : public LevelTest {
protected:
    BoostersTest() {
        save_ = engine_->scene().CreateObject("Save")->AddComponent<GameSave>();
        items_ = engine_->scene().CreateObject("Items")->AddComponent<ItemManager>();
        // Twist and Mix are left out on purpose of the stock: later tests rely on owning none of
        // them.
        for (ItemType type : {ItemType::Del, ItemType::Broom, ItemType::Cross, ItemType::Swap, ItemType::Steps}) {
            ItemManager::ReplaseItem(type, 2);
        }
        logic_->OnAddJewelActionEvent.Add([this](Match3::JewelAction& action) { queued_.push_back(&action); });
    }

    /// Picks the board booster and taps the cell.
    void Use(ItemType type, Index cell) {
        items_->selectItem = type;
        logic_->SelectJewel(cell);
    }
    // The dynamic_cast reads the live action, so call this before frames run and the queue can let
    // the action go.
    template <typename A>
    int Queued() const {
        return static_cast<int>(std::count_if(queued_.begin(), queued_.end(),
                                              [](Match3::JewelAction* action) { return dynamic_cast<A*>(action); }));
    }

    GameSave* save_ = nullptr;
    ItemManager* items_ = nullptr;
    std::vector<Match3::JewelAction*> queued_;  // valid until the queue lets them go; compared only
};

TEST_F(BoostersTest, DelRemovesOnePieceAfterItsOverlayWithoutAMove) {
    LoadBoard(kBoard);
    Use(ItemType::Del, Index(1, 0));
    EXPECT_EQ(ItemManager::GetCount(ItemType::Del), 1);
    EXPECT_EQ(items_->selectItem, ItemType::None);
    EXPECT_EQ(logic_->indexSelect, Index::None()) << "the tap selects nothing";
    // At 1/60 s a frame this stops just short of the 0.6 s limit. The six frames that follow add
    // 0.1 s and pass it, so the piece is seen both before and after its removal.
    Frames(static_cast<int>(0.55f / kStep));
    EXPECT_NE(view_->GetJewel(Itr(1, 0)), nullptr) << "the overlay shows for 0.6 s";
    Frames(6);
    RunToRest();
    EXPECT_EQ(moves_, 0);
    EXPECT_EQ(Stat("t_iDel"), 1);
    // The hole is in the top row, so no piece lies above to fall into it and the other cells keep
    // their places.
    EXPECT_EQ(Board(), Canonical("r . b y\ng b y r\nb y r g\nr r g r"));
}

TEST_F(BoostersTest, RefusedTargetsKeepTheBoosterPicked) {
    // Del on a bomb piece or an empty cell; Cross on a bomb bonus or a locked piece.
    struct Case {
        const char* board;
        ItemType type;
    };
    for (const Case& c : {Case{"r B b\ng b y", ItemType::Del}, Case{"r . b\ng b y", ItemType::Del},
                          Case{"r g[Bomb] b\ng b y", ItemType::Cross}, Case{"r g[Lock] b\ng b y", ItemType::Cross}}) {
        SCOPED_TRACE(c.board);
        LoadBoard(c.board);
        // Index(1, 0) is the second word of the top row, the one that varies between the cases.
        Use(c.type, Index(1, 0));
        EXPECT_EQ(items_->selectItem, c.type);
        // The stock is not refilled between cases. A refused tap that spent one would also fail
        // the next case of the same kind.
        EXPECT_EQ(ItemManager::GetCount(c.type), 2);
        EXPECT_FALSE(logic_->haveActions());
    }
}

TEST_F(BoostersTest, BroomClearsTheRowAndTheColumnAndAnEmptyRowIsAnOrdinaryTap) {
    LoadBoard(kBoard);
    Use(ItemType::Broom, Index(2, 1));
    EXPECT_EQ(ItemManager::GetCount(ItemType::Broom), 1);
    RunToRest();
    // A set, because a cell may be reported more than once, and neither the order nor the repeats
    // matter here.
    std::set<int> hit(release_->released.begin(), release_->released.end());
    std::set<int> lines;
    // The board is 4 x 4, so row 1 and column 2 give 4 + 4 cells. They share (2, 1), which leaves
    // seven in the set.
    for (int k = 0; k < 4; ++k) {
        lines.insert(Itr(k, 1));
        lines.insert(Itr(2, k));
    }
    EXPECT_EQ(hit, lines) << "the tapped cell's row and column";
    EXPECT_EQ(moves_, 0);

    LoadBoard("r g b\n. . .\nb y r");
    // Column 1 is laid out with g above and y below the tapped cell, so pieces in the column alone
    // do not start a sweep. The count of 1 is what the first half of the test left.
    Use(ItemType::Broom, Index(1, 1));
    EXPECT_EQ(items_->selectItem, ItemType::Broom) << "nothing to sweep: it stays picked";
    EXPECT_EQ(ItemManager::GetCount(ItemType::Broom), 1);
}

TEST_F(BoostersTest, CrossStartsTheSuperEffectOnTheTappedColour) {
    LoadBoard("r g b y\ng b y r");
    Use(ItemType::Cross, Index(1, 0));
    // Checked straight after the tap, with no frame run, so that the recorded pointer still names
    // a live action. The assertion also keeps back() off an empty list.
    ASSERT_EQ(Queued<Match3::ApplySuperBonusAction>(), 1);
    auto* super = dynamic_cast<Match3::ApplySuperBonusAction*>(queued_.back());
    EXPECT_EQ(super->typeJewel, 1) << "the tapped piece's colour";
    EXPECT_EQ(ItemManager::GetCount(ItemType::Cross), 1);
    EXPECT_EQ(moves_, 0);
}

TEST_F(BoostersTest, SwapExchangesNeighboursAlsoDiagonallyWithoutAMove) {
    LoadBoard("r g b y\ng b y r\nb y r g");
    items_->selectItem = ItemType::Swap;
    logic_->SelectJewel(Index(0, 0));
    // The booster needs two taps: the first chooses a piece, the second its partner. Here r at (0,
    // 0) trades places with b at (1, 1), and the booster is spent by the second tap, before the
    // board rests.
    logic_->SelectJewel(Index(1, 1));
    EXPECT_EQ(ItemManager::GetCount(ItemType::Swap), 1);
    RunToRest();
    EXPECT_EQ(Board(), Canonical("b g b y\ng r y r\nb y r g")) << "kept, with no match and no swap back";
    EXPECT_EQ(moves_, 0);
    EXPECT_TRUE(swaps_.empty());
}

TEST_F(BoostersTest, StepsAddsMovesAndSpendingMarksTheSaveEvenWithNoButtonListening) {
    MakeLevel({{"t_steps", 10}, {"t_matchElem0", 50}});
    StartLevel();
    // The save must start unmarked, or the check after the purchase would prove nothing.
    ASSERT_FALSE(save_->dirtSave());
    EXPECT_TRUE(items_->UseBonus(ItemType::Steps));
    // One Steps booster is worth three moves: 10 + 3.
    EXPECT_EQ(level_->leftSteps(), 13);
    EXPECT_EQ(ItemManager::GetCount(ItemType::Steps), 1);
    EXPECT_TRUE(save_->dirtSave()) << "no listener on OnUseBonus";
    EXPECT_FALSE(items_->UseBonus(ItemType::Twist)) << "none owned";
}

TEST_F(BoostersTest, BoughtBonusPiecesFlyOntoPiecesAndCountThemAsMatched) {
    LoadBoard(kBoard);
    items_->UseBuyStepItem(ItemType::Mix);
    EXPECT_EQ(Stat("t_matchElems"), 0) << "not before they land";
    Frames(static_cast<int>(1.1f / kStep));
    EXPECT_EQ(Stat("t_matchElems"), 3) << "a Super, an HLine and a VLine";
    // Mix was not stocked, so a purchase that drew on the count would show here as something other
    // than 0.
    EXPECT_EQ(ItemManager::GetCount(ItemType::Mix), 0) << "paid in coins, not from the count";
    items_->UseBuyStepItem(ItemType::Steps);
    Frames(static_cast<int>(1.1f / kStep));
    // The counter runs on from the first purchase, so an unchanged 3 means that this one added no
    // landing.
    EXPECT_EQ(Stat("t_matchElems"), 3) << "extra moves alone place nothing";
}

}  // namespace
}  // namespace match3test
