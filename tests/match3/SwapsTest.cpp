// Selection and swaps by the player's drags: a move that matches, a useless swap that returns
// free, and the combinations of two bonus pieces.
#include "MovesFixture.h"

#include "match3/actions/SuperBonusActions.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace match3test {
namespace {

using Match3::BonusType;
using Match3::Index;

class SwapsTest : public MovesTest {};

TEST_F(SwapsTest, ASwapThatMatchesCountsOneMove) {
    LoadBoard("r r g r\nb b r b");
    const Jewel* displaced = view_->GetJewel(Itr(2, 0));
    Drag(Index(2, 1), Index(2, 0));
    EXPECT_EQ(swaps_, (std::vector<std::pair<int, int>>{{Itr(2, 0), Itr(2, 1)}})) << "the moved piece's cell first";
    EXPECT_EQ(logic_->indexSelect, Index::None());
    EXPECT_TRUE(field().IsLock(Itr(2, 0)));
    const Jewel* gathered = view_->GetJewel(Itr(0, 0));
    for (int frame = 0; frame < 60 && gatherings_.empty(); ++frame) Frames(1);
    Frames(3);
    const float startX = view_->IndexToWorldPoint(Index(0, 0)).x;
    EXPECT_GT(gathered->object().localPosition().x, startX) << "the pieces fly into the new bonus piece";
    RunToRest();
    EXPECT_EQ(moves_, 1);
    EXPECT_EQ(Stat("Steps"), 1);
    EXPECT_EQ(Stat("t_score"), 240);
    ASSERT_EQ(gatherings_.size(), 1u);
    EXPECT_EQ(gatherings_[0].bonus, BonusType::VLine) << "a horizontal four";
    EXPECT_EQ(gatherings_[0].cells.front(), Itr(2, 0)) << "made where the piece was moved to";
    for (int i : {0, 1, 3}) EXPECT_EQ(view_->GetJewel(Itr(i, 0)), nullptr);
    EXPECT_NE(view_->GetJewel(Itr(2, 0)), nullptr);
    EXPECT_EQ(swaps_.size(), 1u) << "no swap back";
    ASSERT_EQ(view_->GetJewel(Itr(2, 1)), displaced);
    EXPECT_EQ(displaced->object().localPosition(), view_->IndexToWorldPoint(Index(2, 1))) << "drawn on its new cell";
}

TEST_F(SwapsTest, AUselessSwapReturnsFree) {
    // Nothing matches; a piece moved into an empty cell; a Super against a down item or garbage
    // is refused. The two lower rows keep a move on the board, so that it is not shuffled.
    for (const char* board : {"r g b\ng b r\nw w o\no o w", "r . g\ng b r\nw w o\no o w", "S D g\ng b r\nw w o\no o w",
                              "S G g\ng b r\nw w o\no o w"}) {
        SCOPED_TRACE(board);
        swaps_.clear();
        LoadBoard(board);
        Drag(Index(0, 0), Index(1, 0));
        RunToRest();
        EXPECT_EQ(Board(), Canonical(board));
        for (const Index at : {Index(0, 0), Index(1, 0)}) {
            if (const Jewel* piece = view_->GetJewel(Itr(at.i, at.j))) {
                EXPECT_EQ(piece->object().localPosition(), view_->IndexToWorldPoint(at)) << "back on its cell";
            }
        }
        ASSERT_EQ(swaps_.size(), 2u);
        EXPECT_EQ(swaps_[1], swaps_[0]) << "the same two cells swap back";
        EXPECT_EQ(moves_, 0);
        EXPECT_EQ(Stat("Steps"), 0);
    }
}

TEST_F(SwapsTest, ThePiecesEndOnTheirCellsAfterASwap) {
    // A swap that matches and one that returns: whatever the model holds, each piece stands on its
    // own cell once the board rests.
    struct Case {
        const char* board;
        Index from, to;
    };
    for (const Case& c :
         {Case{"r r g r\nb b r b", {2, 1}, {2, 0}}, Case{"r g b\ng b r\nw w o\no o w", {0, 0}, {1, 0}}}) {
        SCOPED_TRACE(c.board);
        LoadBoard(c.board);
        Drag(c.from, c.to);
        RunToRest();
        Frames(2);
        for (int itr = 0; itr < field().numCells(); ++itr) {
            const Jewel* piece = view_->GetJewel(itr);
            if (!piece) continue;
            const glm::vec3 at = piece->object().localPosition();
            const glm::vec3 cell = view_->IndexToWorldPoint(field().ItrToIndex(itr));
            EXPECT_NEAR(at.x, cell.x, 1e-4f) << "cell " << itr;
            EXPECT_NEAR(at.y, cell.y, 1e-4f) << "cell " << itr;
        }
    }
}

TEST_F(SwapsTest, TheSelectionFollowsTheTaps) {
    LoadBoard("r g b\ng^ b r[Lock]");
    logic_->SelectJewel(Index(0, 0));
    EXPECT_EQ(logic_->indexSelect, Index(0, 0));
    logic_->SelectJewel(Index(0, 0));
    EXPECT_EQ(logic_->indexSelect, Index(0, 0)) << "a second tap on it keeps it";
    logic_->SelectJewel(Index(0, 1));
    EXPECT_EQ(logic_->indexSelect, Index::None()) << "a neighbour behind a wall clears it";
    logic_->SelectJewel(Index(2, 1));
    EXPECT_EQ(logic_->indexSelect, Index::None()) << "a locked piece is not selected";
    logic_->SelectJewel(Index(0, 0));
    logic_->SelectJewel(Index(2, 0));
    EXPECT_EQ(logic_->indexSelect, Index(2, 0)) << "a cell that is no neighbour becomes the selection";
    EXPECT_TRUE(swaps_.empty());
    EXPECT_FALSE(logic_->haveActions());
}

TEST_F(SwapsTest, TwoBonusPiecesCombine) {
    // The piece of (0, 0) is dragged onto (1, 0): it ends in the first cell F, its partner in the
    // second cell S. Effects of a Super are noted as "kind itr partner colour bonus".
    std::vector<std::string> effects;
    logic_->OnAddJewelActionEvent.Add([&](Match3::JewelAction& action) {
        if (auto* a = dynamic_cast<Match3::ApplySuperBonusAction*>(&action)) {
            effects.push_back(fmt::format("super {} {} {} {}", a->itr, field().IndexToItr(a->ind), a->typeJewel,
                                          static_cast<int>(a->bonusType)));
        } else if (auto* b = dynamic_cast<Match3::ApplySuperAirplaneBonusAction*>(&action)) {
            effects.push_back(
                fmt::format("spread {} {} {} {}", b->itr, b->anyItr, b->typeJewel, static_cast<int>(b->bonusType)));
        } else if (dynamic_cast<Match3::ApplyDoubleSuperBonusAction*>(&action)) {
            effects.push_back(
                fmt::format("double {}", static_cast<Match3::ApplyDoubleSuperBonusAction&>(action).superItr));
        }
    });
    // What the combination left when its first bonus was queued: the airplanes' payload and the
    // partner's kind. The effects themselves run on and change both.
    BonusType payload = BonusType::None;
    std::optional<BonusType> partner;
    logic_->OnAddApplyBonusEvent.Add([&](int, BonusType) {
        if (partner) return;
        payload = Match3::ApplyAirplaneBonusAction::bonustype;
        Jewel* second = view_->GetJewel(0);
        partner = second ? second->bonusType : BonusType::None;
    });
    using Fired = std::vector<std::pair<int, BonusType>>;
    struct Case {
        const char* pair;
        Fired fired;                  // bonuses queued to fire, with F = 1 and S = 0
        BonusType payload;            // the airplanes' payload
        std::vector<std::string> fx;  // the effects of a Super
    };
    const int F = 1, S = 0;
    const Case cases[] = {
        {"V H", {{F, BonusType::Cross}}, BonusType::None, {}},
        {"H H", {{F, BonusType::Cross}}, BonusType::None, {}},
        {"A A", {{F, BonusType::DoubleAirplane}}, BonusType::None, {}},
        {"F F", {{F, BonusType::DoubleBomb2}}, BonusType::None, {}},
        {"A H", {{F, BonusType::Airplane}}, BonusType::HLine, {}},
        {"V A", {{F, BonusType::Airplane}}, BonusType::VLine, {}},
        {"A F", {{F, BonusType::Airplane}}, BonusType::FirstBomb, {}},
        {"F V", {{F, BonusType::TwistBomb}}, BonusType::None, {}},
        {"S B", {{F, BonusType::Super}, {S, BonusType::Bomb}}, BonusType::None, {}},  // no combination
        {"S r", {}, BonusType::None, {"super 1 0 0 0"}},
        {"r S", {}, BonusType::None, {"super 0 1 0 0"}},
        {"S A", {}, BonusType::None, {"spread 1 0 16 13"}},
        {"V S", {}, BonusType::None, {"spread 0 1 17 2"}},
        {"S S", {}, BonusType::None, {"double 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        bonuses_.clear();
        effects.clear();
        partner.reset();
        payload = BonusType::None;
        moves_ = 0;
        Match3::ApplyAirplaneBonusAction::bonustype = BonusType::None;
        const float supers = Stat("UseSuper");
        LoadBoard(c.pair);
        Drag(Index(0, 0), Index(1, 0));
        RunToRest();
        // The combination's own bonuses come first; what they hit may fire more.
        const Fired first(bonuses_.begin(), bonuses_.begin() + std::min(bonuses_.size(), c.fired.size()));
        EXPECT_EQ(first, c.fired);
        EXPECT_EQ(payload, c.payload);
        EXPECT_EQ(Match3::ApplyAirplaneBonusAction::bonustype, BonusType::None) << "no payload is left over";
        ASSERT_FALSE(effects.empty() && !c.fx.empty());
        EXPECT_EQ(std::vector<std::string>(effects.begin(), effects.begin() + std::min(effects.size(), c.fx.size())),
                  c.fx);
        EXPECT_EQ(moves_, 1);
        if (std::string_view(c.pair) == "S S") {
            EXPECT_EQ(Stat("UseSuper") - supers, 2);
            EXPECT_EQ(Board(), Canonical(". ."));
        }
        if (std::string_view(c.pair) == "A A") {
            EXPECT_EQ(partner, BonusType::None) << "the partner keeps only its type";
        }
    }
    Match3::ApplyAirplaneBonusAction::bonustype = BonusType::None;
}

}  // namespace
}  // namespace match3test
