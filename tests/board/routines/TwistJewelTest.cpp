// The colour picture of a piece: the child of the piece's type shows, the other colours hide, and
// the shared last child keeps its state.
#include "../../engine/EngineFixture.h"

#include "board/routines/TwistJewel.h"

namespace tartlet {
namespace {

class TwistJewelTest : public testing::EngineTest {};

TEST_F(TwistJewelTest, ThePieceOfTypeTwoShowsItsOwnPicture) {
    LoadScene("Level",
              "objects:\n"
              "  - name: Piece\n"
              "    Jewel: {type: 2}\n"
              "    children:\n"
              "      - name: Pictures\n"
              "        TwistJewel: {}\n"
              "        children: [{name: P0}, {name: P1, active: false}, {name: P2, active: false}, {name: P3},\n"
              "                   {name: Shared, active: false}]\n");
    Frames(1);
    const bool expected[] = {false, false, true, false, false};
    const auto& children = Find("Piece/Pictures")->children();
    ASSERT_EQ(children.size(), 5u);
    for (std::size_t p = 0; p < children.size(); ++p) EXPECT_EQ(children[p]->activeSelf(), expected[p]) << p;
    EXPECT_TRUE(Find("Piece/Pictures")->GetComponent<TwistJewel>()->_isTurn);
}

}  // namespace
}  // namespace tartlet
