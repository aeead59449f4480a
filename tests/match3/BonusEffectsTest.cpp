// Bonus pieces made by the shape of a match and fired by a tap (the double tap's rule), with
// their scores; the airplane's goal cell and landing; walls, cookies and the mended faults.
#include "BonusFixture.h"

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::CellFlag;
using Match3::Index;

class BonusEffectsTest : public BonusTest {
protected:
    /// Drags, rests and answers the kind made at `at`.
    BonusType Make(const std::string& board, Index from, Index to, Index at) {
        LoadBoard(board);
        Drag(from, to);
        RunToRest();
        Jewel* piece = view_->GetJewel(field().IndexToItr(at));
        return piece ? piece->bonusType : BonusType::None;
    }
    /// Fires the piece at the cell and answers the points it brought.
    float Fire(Index at) {
        const float before = Stat("t_score");
        EXPECT_TRUE(logic_->CheckBonus(at));
        Settle();
        return Stat("t_score") - before;
    }
};

TEST_F(BonusEffectsTest, AFourMakesALineThatSweepsItsColumn) {
    // A horizontal four makes a vertical line; it sweeps its column of two for 600 and 20 a piece.
    ASSERT_EQ(Make("r r g r\nb b r b", Index(2, 1), Index(2, 0), Index(2, 0)), BonusType::VLine);
    EXPECT_EQ(Fire(Index(2, 0)), 600 + 20);
    EXPECT_EQ(Stat("UseLine"), 1);
    EXPECT_EQ(Board(), Canonical(". . . .\nb b . b"));
}

TEST_F(BonusEffectsTest, AnLMakesAFirstBombThatBlastsTwice) {
    // The L's crossing cell is moved in; the first bomb blasts its 3 x 3 square at once and, as an
    // armed double bomb, again once the board rests.
    const std::string board = "r g b y\nr b g p\ng r r o\nr y p b";
    ASSERT_EQ(Make(board, Index(0, 3), Index(0, 2), Index(0, 2)), BonusType::FirstBomb);
    bonuses_.clear();
    const float points = Fire(Index(0, 2));
    const int cell = Itr(0, 2);
    ASSERT_GE(bonuses_.size(), 2u);
    EXPECT_EQ(bonuses_[0], std::make_pair(cell, BonusType::FirstBomb));
    EXPECT_EQ(bonuses_[1].second, BonusType::DoubleBomb) << "the second blast, at rest (the armed bomb may fall)";
    EXPECT_EQ(Stat("UseFirstBomb"), 1);
    // 400 a blast; the first takes the two pieces left in its square, the second what fell in.
    EXPECT_GE(points, 800 + 2 * 20);
    EXPECT_EQ(view_->GetJewel(cell), nullptr) << "no armed bomb is left";
}

TEST_F(BonusEffectsTest, AFiveMakesASuperThatClearsTheMostFrequentColour) {
    ASSERT_EQ(Make("r r g r r\nb g r b g", Index(2, 1), Index(2, 0), Index(2, 0)), BonusType::Super);
    EXPECT_TRUE(logic_->CheckBonus(Index(2, 0)));
    // Green (three pieces) goes after the markers' 1.2 s flight, and the Super with it.
    Step(68);
    // The Super's cell takes the colour it clears at once.
    EXPECT_EQ(Board(), Canonical(". . g . .\nb g g b g")) << "1.13 s: nothing yet";
    EXPECT_EQ(view_->GetJewel(Itr(2, 0))->bonusType, BonusType::Super);
    EXPECT_TRUE(logic_->HasSuperActionWithItr(Itr(2, 0)));
    Settle();
    EXPECT_EQ(Board(), Canonical(". . . . .\nb . . b ."));
    EXPECT_EQ(Stat("UseSuper"), 1);
    EXPECT_EQ(Stat("t_score"), 5 * 60 + 500 + 3 * 20);
}

TEST_F(BonusEffectsTest, ASquareMakesAnAirplaneThatLandsOnAGoalCell) {
    // The only yellow piece is the open goal; the airplane blasts its four neighbours, flies for
    // 0.9 s and lands there.
    const std::string board = "r r b p\nr g r g\nb p b p\np b p y";
    ASSERT_EQ(Make(board, Index(2, 1), Index(1, 1), Index(1, 1)), BonusType::Airplane);
    airplanes_->incompleteGoals = [] { return std::vector<std::string>{"t_score", "t_matchElem3"}; };
    const float before = Stat("t_score");
    ASSERT_TRUE(logic_->CheckBonus(Index(1, 1)));
    Step(1);
    ASSERT_EQ(flights_.size(), 1u);
    EXPECT_EQ(flights_[0].to, Itr(3, 3));
    EXPECT_EQ(Stat("UseAirPlane"), 1);
    // 500 for the flight and 20 for each piece beside it (two are left after the square).
    EXPECT_EQ(Stat("t_score") - before, 500 + 2 * 20);
    Step(52);
    EXPECT_FALSE(field().IsLock(Itr(3, 3))) << "0.88 s: still in the air";
    Step(3);
    EXPECT_TRUE(field().IsLock(Itr(3, 3))) << "landed";
    EXPECT_EQ(Stat("t_score") - before, 500 + 3 * 20);
    Settle();
}

TEST_F(BonusEffectsTest, AirplanesLaunchedTogetherPickDifferentGoalCells) {
    // Two airplanes swapped make three flights, each to a different brick while bricks remain.
    LoadBoard(Quilt(7, 7, {{3, 3, "A"}, {4, 3, "A"}, {0, 0, "r[Brick]"}, {6, 0, "r[Brick]"}, {0, 6, "r[Brick]"}}));
    airplanes_->incompleteGoals = [] { return std::vector<std::string>{"t_matchBrick"}; };
    Drag(Index(3, 3), Index(4, 3));
    Settle();
    ASSERT_EQ(flights_.size(), 3u);
    std::set<int> targets;
    for (const Flight& flight : flights_) targets.insert(flight.to);
    EXPECT_EQ(targets, (std::set<int>{Itr(0, 0), Itr(6, 0), Itr(0, 6)}));
    EXPECT_EQ(Stat("UseAirPlane"), 2);
    EXPECT_TRUE(airplanes_->AllAirplaneItr.empty()) << "the first landing forgets the picks";
}

TEST_F(BonusEffectsTest, ABombBreaksTheWallsAroundItsCentreOnly) {
    // Walls around the centre: its own top and left, the right neighbour's left, the lower
    // neighbour's top. Outside the plus: the left arm's left and the upper arm's top.
    LoadBoard(Quilt(5, 5, {{2, 2, "B^<"}, {3, 2, "g<"}, {2, 3, "y^"}, {1, 2, "p<"}, {2, 1, "w^"}}));
    const float before = Stat("t_score");
    ASSERT_TRUE(logic_->CheckBonus(Index(2, 2)));
    Settle();
    EXPECT_FALSE(field().IsState(Itr(2, 2), CellFlag::WallUp));
    EXPECT_FALSE(field().IsState(Itr(2, 2), CellFlag::WallLeft));
    EXPECT_FALSE(field().IsState(Itr(3, 2), CellFlag::WallLeft));
    EXPECT_FALSE(field().IsState(Itr(2, 3), CellFlag::WallUp));
    EXPECT_TRUE(field().IsState(Itr(1, 2), CellFlag::WallLeft));
    EXPECT_TRUE(field().IsState(Itr(2, 1), CellFlag::WallUp));
    EXPECT_EQ(Stat("t_score") - before, 4 * 20 + 4 * 60) << "a Bomb adds no fixed score; each wall gone pays 60";
}

TEST_F(BonusEffectsTest, ACookieStopsItsSideOfALineSweep) {
    LoadBoard("r H g C b\ny p y p y");
    ASSERT_TRUE(logic_->CheckBonus(Index(1, 0)));
    Settle();
    // Left and the cookie are hit (the cookie takes damage only, and its cell stays busy, so it
    // is never released); the blue behind it is not.
    EXPECT_EQ(HitCells(), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_NE(view_->GetJewel(Itr(4, 0)), nullptr);
}

TEST_F(BonusEffectsTest, BonusPiecesAreMadeByKind) {
    LoadBoard("r D . r g");
    logic_->AddBonus(Itr(0, 0), BonusType::Cross);
    ASSERT_NE(view_->GetJewel(Itr(0, 0)), nullptr);
    EXPECT_EQ(view_->GetJewel(Itr(0, 0))->type, 0) << "a riding kind keeps the colour";
    EXPECT_EQ(view_->GetJewel(Itr(0, 0))->bonusType, BonusType::Cross);
    logic_->AddBonus(Itr(1, 0), BonusType::HLine);
    EXPECT_EQ(view_->GetJewel(Itr(1, 0))->type, Match3::Match3Constants::JEWEL_DOWN_TYPE) << "never a down item";
    logic_->AddBonus(Itr(2, 0), BonusType::Cross);
    EXPECT_EQ(view_->GetJewel(Itr(2, 0)), nullptr) << "a riding kind on an empty cell does nothing";
    field().SetLock(Itr(3, 0), true);
    logic_->AddBonus(Itr(3, 0), BonusType::DoubleBomb);
    EXPECT_FALSE(field().IsLock(Itr(3, 0)));
    EXPECT_EQ(view_->GetJewel(Itr(3, 0))->bonusType, BonusType::None) << "DoubleBomb only frees the cell";
    logic_->AddBonus(Itr(4, 0), BonusType::Airplane);
    EXPECT_EQ(Board(), Canonical("r[Cross] D . r A"));
}

TEST_F(BonusEffectsTest, ASuperWithoutAColourIsRemoved) {
    // Before, it kept its busy cell for good.
    LoadBoard("S D\nB G");
    ASSERT_TRUE(logic_->CheckBonus(Index(0, 0)));
    Settle();
    EXPECT_TRUE(Logged("randomType < 0"));
    EXPECT_EQ(view_->GetJewel(0), nullptr);
    EXPECT_FALSE(field().IsLock(0));
}

TEST_F(BonusEffectsTest, AFallPathThatRunsInACircleEnds) {
    // The down item's path runs round four Empty cells and back to the item.
    LoadBoard("D[WindRight] ._[WindDown]\n._[WindUp] ._[WindLeft]");
    EXPECT_FALSE(airplanes_->GetAllElem("t_downElem").has_value());
    EXPECT_TRUE(airplanes_->IsContainsReq("t_downElem")) << "a goal without cells is not served";
}

TEST_F(BonusEffectsTest, TheDownItemsGoalOffersWhatLiesOnItsPath) {
    LoadBoard("D r\n._ g\nr b\n.[Brick] p\n.# o");
    EXPECT_EQ(airplanes_->GetAllElem("t_downElem"), (std::vector<int>{Itr(0, 2), Itr(0, 3)}));
}

TEST_F(BonusEffectsTest, AFlashSweepRunsToTheFarEndOnly) {
    // The line booster's sweep: from the cell towards the last column, 0.09 s a cell.
    LoadBoard("r g b g r\nb y p y b");
    logic_->StartRoutine(logic_->DestroyHorizontalLineFlash(Index(2, 0)));
    EXPECT_EQ(HitCells(), (std::set<std::pair<int, int>>{{2, 0}}));
    Step(5);
    EXPECT_EQ(HitCells(), (std::set<std::pair<int, int>>{{2, 0}})) << "0.083 s";
    Step(1);
    EXPECT_EQ(HitCells(), (std::set<std::pair<int, int>>{{2, 0}, {3, 0}})) << "0.1 s";
    Settle();
    EXPECT_EQ(HitCells(), (std::set<std::pair<int, int>>{{2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(BonusEffectsTest, NoAirplanePayloadOutlivesItsLevel) {
    // Before, a payload that no airplane carried off fired in the next level or after a restart.
    LoadBoard("r g b");
    Match3::ApplyAirplaneBonusAction::bonustype = BonusType::HLine;
    board_->SendMessage("Reset");
    EXPECT_EQ(Match3::ApplyAirplaneBonusAction::bonustype, BonusType::None) << "a restart";
    Match3::ApplyAirplaneBonusAction::bonustype = BonusType::VLine;
    engine_->Destroy(board_);
    Frames(1);
    EXPECT_EQ(Match3::ApplyAirplaneBonusAction::bonustype, BonusType::None) << "leaving the level";
}

}  // namespace
}  // namespace match3test
