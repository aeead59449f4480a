// Pieces reused from the pool, the arming of bonus pieces, and the bonus a match earns.
#include "Match3Fixture.h"

#include "match3/logic/MatchResult.h"

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::MatchResult;

TEST_F(Match3Test, AReusedPieceTakesTheKindOfItsType) {
    LoadBoard("X B r");
    Jewel* doubleBonus = view_->GetJewel(0);
    // Dirties the fields a piece may carry over from its last use, so that the values after Reset
    // can come from Reset alone.
    doubleBonus->bonusType = BonusType::None;
    doubleBonus->isDestroy = true;
    doubleBonus->isSpecial = true;
    doubleBonus->Reset();
    EXPECT_EQ(doubleBonus->bonusType, BonusType::DoubleBomb);
    EXPECT_FALSE(doubleBonus->isDestroy);
    EXPECT_FALSE(doubleBonus->isSpecial);

    Jewel* bomb = view_->GetJewel(1);
    EXPECT_EQ(bomb->bonusType, BonusType::Bomb) << "as its template carries it";
    // Bomb2 differs from the template's Bomb, which shows that Reset does not simply go back to
    // the template. The three pieces cover three outcomes: the double bonus gets its kind back,
    // the bomb keeps what it was given, and the red piece loses its bonus.
    bomb->bonusType = BonusType::Bomb2;
    bomb->Reset();
    EXPECT_EQ(bomb->bonusType, BonusType::Bomb2) << "a bomb piece keeps the kind it was given";

    Jewel* red = view_->GetJewel(2);
    red->bonusType = BonusType::Cross;
    red->Reset();
    EXPECT_EQ(red->bonusType, BonusType::None);

    // Release restores the picture and drops what effects added.
    engine_->scene().CreateObject("Marker", &red->object());
    red->GetGraphics()->localPosition({1, 2, 0});
    red->Release();
    // Lets a frame pass before the children are counted, so the marker may take until the end of
    // the frame to go.
    Frames(1);
    EXPECT_EQ(red->object().children().size(), 1u);
    EXPECT_EQ(red->GetGraphics()->localPosition(), glm::vec3(0));
}

TEST_F(Match3Test, AnArmedBonusPieceIsDisarmedAfterItsTime) {
    LoadBoard("V H");
    Jewel* line = view_->GetJewel(0);
    EXPECT_TRUE(line->isBonusBomb());
    line->ActiveBomb();
    // Still armed after 90 frames and disarmed after 100, so the disarm must fall in the ten
    // frames between.
    Frames(90);  // 1.5 s
    EXPECT_TRUE(line->isActiveBomb);
    Frames(10);
    EXPECT_FALSE(line->isActiveBomb);

    Jewel* other = view_->GetJewel(1);
    other->ActiveBomb();
    other->Reset();
    // Setting the field directly starts no new countdown. If the flag dropped within the next 100
    // frames, which cover the span measured above, the cause would be the countdown begun by
    // ActiveBomb, which Reset has to cancel.
    other->isActiveBomb = true;  // armed again after the reset: the old disarm must not fire
    Frames(100);
    EXPECT_TRUE(other->isActiveBomb);
}

TEST(MatchResult, TheBonusAMatchEarns) {
    // The two lists hold the neighbours without the tested cell, so {1, 2} is a run of three. A
    // quad of -1 means there is no square. Runs of 3 + 4 earn FirstBomb, and it takes 4 + 4 or a
    // straight five to earn Super.
    struct Case {
        const char* shape;
        std::vector<int> horizontal, vertical;
        int quad;
        BonusType bonus;
    };
    // Cell numbers stand for themselves; the tested cell is 0.
    const Case cases[] = {
        {"three in a row", {1, 2}, {}, -1, BonusType::None},
        {"horizontal four", {1, 2, 3}, {}, -1, BonusType::VLine},
        {"vertical four", {}, {1, 2, 3}, -1, BonusType::HLine},
        {"square", {1}, {2}, 3, BonusType::Airplane},
        {"square and one in line", {1, 4}, {2}, 3, BonusType::Airplane},
        {"L of 3 + 3", {1, 2}, {3, 4}, -1, BonusType::FirstBomb},
        {"T of 3 + 4", {1, 2}, {3, 4, 5}, -1, BonusType::FirstBomb},
        {"cross of 4 + 4", {1, 2, 3}, {4, 5, 6}, -1, BonusType::Super},
        {"five in a row", {1, 2, 3, 4}, {}, -1, BonusType::Super},
    };
    // No board is needed, as a result is plain data that can be filled by hand. The shape is
    // printed with a failure, and the remaining cases still run.
    for (const Case& c : cases) {
        MatchResult result;
        result.checkItr = 0;
        result.horizontal = c.horizontal;
        result.vertical = c.vertical;
        result.quadItr = c.quad;
        EXPECT_TRUE(result.isMatch()) << c.shape;
        EXPECT_EQ(result.bonusType(), c.bonus) << c.shape;
        EXPECT_EQ(result.indexes().front(), 0) << c.shape;
        EXPECT_EQ(result.Clone().indexes(), result.indexes()) << c.shape;
    }
    // One neighbour makes a run of two, which is no match, and a result without a match lists no
    // cells, not even its own checkItr.
    MatchResult single;
    single.checkItr = 4;
    single.horizontal = {5};
    EXPECT_FALSE(single.isMatch());
    EXPECT_TRUE(single.indexes().empty());
    EXPECT_FALSE(MatchResult::Empty.isMatch());

    // Both runs have a single neighbour, as in the failing result above, but here quadItr is set
    // and they count. The order is tested cell, horizontal, vertical, then the square's far
    // corner: 0, 1, 2, 3.
    MatchResult square;
    square.checkItr = 0;
    square.horizontal = {1};
    square.vertical = {2};
    square.quadItr = 3;
    EXPECT_EQ(square.indexes(), (std::vector<int>{0, 1, 2, 3})) << "a square's runs of one count";
}

}  // namespace
}  // namespace match3test
