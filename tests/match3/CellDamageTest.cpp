// What a hit does to the layers of its cell and its neighbours: graded obstacles lose one grade a
// hit, locks take the whole hit, bonus hits spare most neighbours, multi-hit tiles count down and
// fire once, apple boxes lose an apple a hit, growing obstacles spread after their bonus hits.
#include "ObstaclesFixture.h"

#include "board/effects/FxManager.h"
#include "match3/obstacles/AppleController.h"
#include "match3/obstacles/Tile.h"
#include "match3/obstacles/TosterController.h"
#include "match3/spawns/SpecialController.h"

#include <algorithm>

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::CellFlag;
using Match3::MatchType;
using C = Match3::Match3Constants;

// Tests hit a cell in one of two ways. Hit goes through the rules engine and lets the board rest,
// for outcomes that include falls. Direct calls on view_ run no frames, so several hits can land
// in the same instant and the short locks they leave can still be seen. Results are read from the
// cell's flags, the tiles, the counters and the fired bonuses.
class CellDamageTest : public ObstaclesTest {
protected:
    /// A hit by the rules engine, as a match or a bonus does, then the board comes to rest.
    void Hit(int i, int j, MatchType kind = MatchType::Normal, bool extra = false) {
        logic_->OnMatchJewel(Itr(i, j), kind, false, extra);
        // Time passes first so that a layer's lock has ended by the time Hit returns. Tests read
        // locks and follow-on layers right after it.
        RunSeconds(0.15f);  // a layer's short lock
        RunToRest();
    }
    // Answers null both when the cell has no tile for the layer and when that tile carries no Tile
    // component.
    Match3::Tile* TileAt(int i, int j, CellFlag layer) {
        tartlet::Object* tile = view_->GetTile(Itr(i, j), layer);
        return tile ? tile->GetComponent<Match3::Tile>() : nullptr;
    }
    // Counts by kind and ignores the cell. The list grows as a test goes on, so compare with a
    // running total, not with what the last hit fired.
    int Fired(BonusType kind) const {
        return static_cast<int>(std::count_if(bonuses_.begin(), bonuses_.end(),
                                              [kind](const auto& bonus) { return bonus.second == kind; }));
    }
};

TEST_F(CellDamageTest, ABrickStackLosesOneGradeANeighbouringMatch) {
    LoadObstacles("r g r\nb .[Brick,Brick2,Brick3] y\np o w");
    const int brick = Itr(1, 1);
    Hit(1, 0);
    // The whole flag is compared, so this also proves that no other layer is on the cell. The
    // highest grade goes first: Brick3, then Brick2, then Brick.
    EXPECT_EQ(field().GetCell(brick)->flag, CellFlag::Brick | CellFlag::Brick2);
    Hit(0, 1);
    EXPECT_EQ(field().GetCell(brick)->flag, CellFlag::Brick);
    // The three hits use different sides of the brick, each on a cell that still holds a piece.
    // Each one therefore scores a piece and a grade, 60 + 60.
    Hit(2, 1);
    EXPECT_FALSE(field().IsHaveState(brick));
    EXPECT_FALSE(field().IsLock(brick));
    EXPECT_EQ(Stat("MatchBrick"), 1);
    EXPECT_EQ(Stat("MatchBrick2"), 1) << "the third grade counts nothing";
    EXPECT_EQ(Stat("t_score"), 3 * 60 + 3 * 60) << "three pieces and three grades";
}

TEST_F(CellDamageTest, ALockTakesTheWholeHitAndThePieceStays) {
    LoadObstacles("g[Lock,Lock2] b[Gift] r");
    Hit(0, 0);
    // The gift beside it stays shut although an ordinary match opens one. The lock absorbs the
    // hit, so nothing passes on to the neighbours.
    EXPECT_EQ(Board(), Canonical("g[Lock] b[Gift] r"));
    EXPECT_EQ(Stat("MatchLock2"), 1);
    Hit(0, 0);
    // Only now is the piece free. A further hit would take the piece itself.
    EXPECT_EQ(Board(), Canonical("g b[Gift] r"));
    EXPECT_EQ(Stat("MatchLock"), 1);
}

TEST_F(CellDamageTest, NeighboursYieldByTheKindOfHit) {
    struct Case {
        const char* name;
        const char* neighbour;
        MatchType kind;
        bool extra;
        // "C2" is a marker and not a board word: a turned cookie is checked by its piece type
        // instead.
        const char* after;  // the neighbour once the board rests
    };
    const Case cases[] = {
        {"a match opens a gift", "b[Gift]", MatchType::Normal, false, "b"},
        {"a bonus leaves a gift", "b[Gift]", MatchType::Bonus, false, "b[Gift]"},
        {"a match breaks a brick", ".[Brick]", MatchType::Normal, false, "."},
        {"a bonus leaves a brick", ".[Brick]", MatchType::Bonus, false, ".[Brick]"},
        {"a bonus with extra damage breaks a brick", ".[Brick]", MatchType::Bonus, true, "."},
        {"a bonus with extra damage takes a jelly grade", "b[Jelly,Jelly2]", MatchType::Bonus, true, "b[Jelly]"},
        {"a bonus still takes garbage", "G", MatchType::Bonus, false, "."},
        {"a match turns a cookie", "C", MatchType::Normal, false, "C2"},
        {"a bonus leaves a cookie", "C", MatchType::Bonus, false, "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string board = std::string("r ") + c.neighbour;
        // The hit piece at (0, 0) is gone in each case, hence the leading dot. For "C2" the text
        // built here is not compared.
        const std::string after = std::string(". ") + (std::string_view(c.after) == "C2" ? "." : c.after);
        LoadObstacles(board);
        Hit(0, 0, c.kind, c.extra);
        // The string_view compares the characters; comparing the bare pointers would test
        // addresses.
        if (std::string_view(c.after) == "C2") {
            EXPECT_EQ(field().GetType(Itr(1, 0)), Match3::Match3Constants::NEXT_JEWEL_COOKIE);
        } else {
            EXPECT_EQ(Board(), Canonical(after));
        }
    }
}

TEST_F(CellDamageTest, APizzaTakesThreeHitsThenFiresItsBombOnce) {
    LoadObstacles("r .[Pizza] g\nb y p");
    const int pizza = Itr(1, 0);
    ASSERT_NE(TileAt(1, 0, CellFlag::Pizza), nullptr);
    // Full strength is three: the hits below land to the left, to the right and underneath, and
    // the third one finishes it.
    EXPECT_EQ(TileAt(1, 0, CellFlag::Pizza)->curHP(), kPizzaHits);
    Hit(0, 0);
    Hit(2, 0, MatchType::Bonus);  // a bonus beside it damages a pizza too
    EXPECT_TRUE(field().IsState(pizza, CellFlag::Pizza));
    EXPECT_EQ(Fired(BonusType::PizzaBomb), 0);
    // The last hit is on the piece underneath, so the pizza is worn down by its neighbours alone
    // and is not hit directly.
    Hit(1, 1);
    EXPECT_FALSE(field().IsState(pizza, CellFlag::Pizza));
    EXPECT_EQ(Fired(BonusType::PizzaBomb), 1);
    EXPECT_EQ(Stat("MatchPizza"), 1);
}

TEST_F(CellDamageTest, ADeadTileOnABusyCellGoesAndPaysOnce) {
    // A gift just taken off a pizza leaves the cell busy for a moment; the last hit point goes then.
    LoadObstacles("r .[Pizza] .[MoreStep]");
    // One point is left, so the first pass of the loop kills the pizza and the other two passes
    // strike a tile that is already dead. They must neither fire the bomb nor count again.
    TileAt(1, 0, CellFlag::Pizza)->curHP(1);
    for (int itr : {Itr(1, 0), Itr(2, 0)}) field().SetLock(itr, true);
    // Leaves an end pending, so that the last check can show the extra moves cancelling it.
    logic_->EndGame();
    for (int hit = 0; hit < 3; ++hit) {
        view_->DamageTile(Itr(1, 0), CellFlag::Pizza);
        view_->DamageTile(Itr(2, 0), CellFlag::MoreStep);
    }
    EXPECT_FALSE(Has(1, 0, CellFlag::Pizza));
    EXPECT_FALSE(Has(2, 0, CellFlag::MoreStep));
    EXPECT_EQ(Fired(BonusType::PizzaBomb), 1);
    EXPECT_EQ(Stat("MatchMoreStep"), 1);
    // The extra moves resume a level whose end was pending (no level here, so its goals are open).
    EXPECT_FALSE(logic_->isEndPending());
}

TEST_F(CellDamageTest, AnAppleBoxLosesAnAppleAHitAndGoesAtTheNinth) {
    LoadObstacles("r .[Apple,AppleBox] .[Apple] g\nb .[Apple] .[Apple] y\np o w r");
    auto* box = view_->GetTile(Itr(1, 0), CellFlag::AppleBox)->GetComponent<AppleController>();
    ASSERT_NE(box, nullptr);
    // The AppleBox flag marks the upper left cell and the box covers 2 x 2 from there, listed
    // column by column.
    EXPECT_EQ(box->GetItrApples(), (std::vector<int>{Itr(1, 0), Itr(1, 1), Itr(2, 0), Itr(2, 1)}));
    // Apples that go are switched off and stay in the child list, so the active ones are counted.
    // It also lets the next check read the position of an apple that has gone.
    auto shown = [&] {
        return std::count_if(box->box->children().begin(), box->box->children().end(),
                             [](const auto& apple) { return apple->activeSelf(); });
    };
    Hit(0, 0);  // a match beside the box
    // Apples go from the end of the child list, so the first to go is the last child.
    EXPECT_EQ(Fx::FxManager::appleDestroyPos, box->box->children()[kApples - 1]->position())
        << "the goal's copy flies from the apple that went";
    // With nine apples the loop runs for hits 1 to 7. Together with the match before it that makes
    // eight, and one apple is left. The hits land on (2, 1), away from the marked cell, because
    // any of the four cells passes damage to the same box.
    for (int hit = 1; hit < kApples - 1; ++hit) view_->OnMatchJewel(Itr(2, 1), MatchType::Bonus, false, false, false);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(Stat("MatchApple"), kApples - 1);
    EXPECT_TRUE(Has(1, 0, CellFlag::AppleBox));
    view_->OnMatchJewel(Itr(1, 1), MatchType::Bonus, false, false, false);
    EXPECT_EQ(Stat("MatchApple"), kApples);
    for (int itr : box->GetItrApples()) {
        EXPECT_FALSE(field().IsHaveState(itr)) << "cell " << itr;
        // No frame has run since the ninth hit, so the short lock is still on all four cells.
        EXPECT_TRUE(field().IsLock(itr)) << "busy a moment";
    }
    RunSeconds(0.2f);
    RunToRest();
    for (int itr : box->GetItrApples()) EXPECT_FALSE(field().IsLock(itr)) << "cell " << itr;
}

TEST_F(CellDamageTest, CatsYieldAGradeABonusAndCountAtTheEnd) {
    LoadObstacles(".[Cats3] r");
    view_->OnMatchJewel(Itr(0, 0), MatchType::Normal, false, false, false);
    EXPECT_TRUE(Has(0, 0, CellFlag::Cats3)) << "cats ignore matches";
    view_->OnMatchJewel(Itr(0, 0), MatchType::Bonus, false, false, false);
    // An exact comparison: Cats3 must be replaced by Cats2, not joined by it.
    EXPECT_EQ(field().GetCell(Itr(0, 0))->flag, CellFlag::Cats2);
    // On a busy cell the grade stays, and no lower one is laid beside it.
    field().SetLock(Itr(0, 0), true);
    view_->OnMatchJewel(Itr(0, 0), MatchType::Bonus, false, false, false);
    EXPECT_EQ(field().GetCell(Itr(0, 0))->flag, CellFlag::Cats2);
    field().SetLock(Itr(0, 0), false);
    view_->OnMatchJewel(Itr(0, 0), MatchType::Bonus, false, false, false);
    // Cats2 needs two more hits, through Cats to nothing. The counter reads 1 after three
    // effective hits, so the steps between grades are not counted.
    view_->OnMatchJewel(Itr(0, 0), MatchType::Bonus, false, false, false);
    EXPECT_FALSE(field().IsHaveState(Itr(0, 0)));
    EXPECT_EQ(Stat("MatchCats"), 1);
}

TEST_F(CellDamageTest, ANutLayerGoesWhenItIsTheLastLayerOfItsCell) {
    // Under backing it goes with the backing; under a brick once the brick's short lock ends.
    LoadObstacles("r[Backing,Nut] g .[Brick,Nut]");
    Hit(0, 0);
    EXPECT_FALSE(field().IsHaveState(Itr(0, 0)));
    EXPECT_EQ(Stat("MatchUnder"), 1);
    // The brick goes through its neighbour's match, and its lock ends within the time Hit lets
    // pass, so the nut layer under it is gone by the next line.
    Hit(1, 0);
    EXPECT_FALSE(field().IsHaveState(Itr(2, 0)));
    // One nut layer from each of the two cells.
    EXPECT_EQ(Stat("MatchNut"), 2);
}

TEST_F(CellDamageTest, NutsYieldToBonusHitsAndCookiesToAnyHitAStageAtATime) {
    LoadObstacles("r C g\nb N y");
    // Starts the nut at its highest stage, so that it takes three bonus hits: NUT3 to NUT2, NUT2
    // to NUT1, then gone.
    view_->ReplaceType(Itr(1, 1), C::NUT3);
    Hit(0, 1);  // a match beside the nut
    EXPECT_EQ(field().GetType(Itr(1, 1)), C::NUT3) << "a nut ignores matches";
    for (int stage : {C::NUT2, C::NUT1}) {
        Hit(1, 1, MatchType::Bonus);
        EXPECT_EQ(field().GetType(Itr(1, 1)), stage);
    }
    Hit(1, 1, MatchType::Bonus);
    EXPECT_EQ(Stat("MatchJewelNut"), 1);
    // The cookie sat right above all three bonus hits and is still at its first stage, since a
    // bonus spares a neighbouring cookie.
    EXPECT_EQ(field().GetType(Itr(1, 1)), C::FIRST_JEWEL_COOKIE) << "the nut went and the cookie fell in";

    LoadObstacles("r C g");
    Hit(0, 0);
    // The pieces on either side supply one match each: the first turns the cookie, the second
    // removes it. A type of -1 means the cell holds no piece.
    EXPECT_EQ(field().GetType(Itr(1, 0)), C::NEXT_JEWEL_COOKIE);
    Hit(2, 0);
    EXPECT_EQ(field().GetType(Itr(1, 0)), -1);
    EXPECT_EQ(Stat("MatchCookie"), 1);
}

TEST_F(CellDamageTest, AGrowingObstacleSpreadsItsColourAfterItsBonusHits) {
    // Red, green and blue pieces; the obstacle spreads yellow (colour 3) to three of them.
    auto* special = board_->AddComponent<Match3::SpecialController>();
    Match3::ObstacleLevel rarely;
    rarely.specialChance = 100;  // no new piece becomes special during the test
    LoadObstacles("r .[GrowingByBomb] g b\nb g r g\ng r b r", rarely);
    // With all pieces marked special, whichever three the spread picks must count towards the
    // quota, so the random choice does not affect the result.
    for (int itr = 0; itr < field().numCells(); ++itr) {
        if (Jewel* piece = view_->GetJewel(itr)) piece->isSpecial = true;
    }
    const int growing = Itr(1, 0);
    view_->OnMatchJewel(growing, MatchType::Normal, false, false, false);
    EXPECT_TRUE(Has(1, 0, CellFlag::GrowingByBomb)) << "matches leave it";
    view_->OnMatchJewel(growing, MatchType::Bonus, false, false, false);
    EXPECT_TRUE(Has(1, 0, CellFlag::GrowingByBomb));
    view_->OnMatchJewel(growing, MatchType::Bonus, false, false, false);
    // The second bonus hit already used up the obstacle. This third one comes with no frame
    // between, while the spread is under way, and must not start another.
    view_->OnMatchJewel(growing, MatchType::Bonus, false, false, false);  // one spread only
    EXPECT_FALSE(Has(1, 0, CellFlag::GrowingByBomb));
    EXPECT_EQ(Stat("MatchGrowing"), 1);
    // Stops 0.1 s before the spread ends, to catch the cell while it is still held.
    RunSeconds(2.1f);
    EXPECT_TRUE(logic_->haveActions()) << "the spread lasts 2.2 s";
    EXPECT_TRUE(field().IsLock(growing));
    RunToRest();
    EXPECT_FALSE(field().IsLock(growing));
    std::vector<int> yellow;
    field().GetIndexesByType(3, yellow);
    // The layout has no yellow, so all yellow comes from the spread. If the three happen to line
    // up and match, none is left on the board and the counter supplies the 3.
    EXPECT_EQ(static_cast<float>(yellow.size()) + Stat("MatchElem3"), 3)
        << "three pieces turned (a match may take them)";
    EXPECT_EQ(special->numSpawnSpecial, 3) << "the special pieces it turned go back to the quota";
}

TEST_F(CellDamageTest, RandomHitsOverEveryObstacleLeaveNoCellBusyAndTilesWithTheirLayers) {
    // A seeded run of hits of every kind over a board of every obstacle, each followed by a rest.
    auto* tosters = engine_->scene().CreateObject("Tosters")->AddComponent<TosterController>();
    LoadObstacles(
        "r+ g+ b+ y+ p+ o+ r+\n"
        "g .[Brick,Brick2,Brick3] b[Gift,Gift2] .[Pizza] y[Lock,Lock2] .[MoreStep] g\n"
        "b .[Apple,AppleBox] .[Apple] C .[Toster] .[Toster] b\n"
        "y .[Apple] .[Apple] N .[Toster] .[Toster] y\n"
        "p .[GrowingByBomb] G .[Cats3] r[Backing,Nut] .[Brick,Nut] p\n"
        "o r g b y p o\n"
        "r g b y p o r");
    ASSERT_NE(tosters->Find(Itr(4, 2)), nullptr);
    // The fixed seed repeats the same 150 hits on each run, so the round number in a failure
    // message is enough to find the hit again.
    tartlet::Random random(7);
    for (int round = 0; round < 150; ++round) {
        const int itr = random.Range(0, field().numCells());
        const auto kind = random.Chance(0.5f) ? MatchType::Bonus : MatchType::Normal;
        logic_->OnMatchJewel(itr, kind, false, random.Chance(0.3f));
        RunSeconds(0.15f);
        RunToRest(1200);
        // A fatal assertion inside a helper leaves only that helper, so the test has to stop
        // itself before checking a board that did not come to rest.
        if (::testing::Test::HasFailure()) return;
        for (int cell = 0; cell < field().numCells(); ++cell) {
            ASSERT_FALSE(field().IsLock(cell)) << "round " << round << ", cell " << cell;
            // The list is kept by hand: a new layer with a tile of its own is checked only once it
            // is added here.
            for (CellFlag layer : {CellFlag::Brick, CellFlag::Brick2, CellFlag::Brick3, CellFlag::Gift, CellFlag::Pizza,
                                   CellFlag::MoreStep, CellFlag::AppleBox, CellFlag::Cats, CellFlag::Cats2,
                                   CellFlag::Cats3, CellFlag::GrowingByBomb}) {
                // Works both ways: it catches a tile left behind after its flag went, and a flag
                // whose tile is missing.
                ASSERT_EQ(view_->GetTile(cell, layer) != nullptr, field().IsState(cell, layer))
                    << "round " << round << ", cell " << cell << ", " << Match3::CellFlagName(layer);
            }
            const Jewel* piece = view_->GetJewel(cell);
            // The view and the rules keep the piece separately, so the two must agree, with -1
            // standing for an empty cell.
            ASSERT_EQ(piece ? piece->type : -1, field().GetType(cell)) << "round " << round << ", cell " << cell;
        }
        ASSERT_TRUE(logic_->applyBonusList().empty());
    }
    // Shows that the run did real damage; the checks above would also pass on a board where no hit
    // had any effect.
    EXPECT_FALSE(field().IsHaveState(Itr(1, 1))) << "the brick stack went in the run";
}

}  // namespace
}  // namespace match3test
