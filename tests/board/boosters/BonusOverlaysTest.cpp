// The booster overlays: each hides itself when created and answers the rules' hook; the swap
// overlay picks the mitten by direction and hands the swap back when its animation ends, and
// without the overlay the swap booster is never left waiting.
#include "../../engine/EngineFixture.h"

#include "board/boosters/UIBonusOverlays.h"
#include "match3/boosters/BoosterActions.h"

namespace tartlet {
namespace {

using Match3::BoosterOverlays;

class BonusOverlaysTest : public testing::EngineTest {};

TEST_F(BonusOverlaysTest, TheMittenFollowsTheDirectionOfThePush) {
    struct Case {
        glm::vec3 to;
        const char* state;
    };
    // The push starts at the origin, so its end point is also its direction. Straight pushes have
    // one zero component and diagonals have their own states. A push of no length still needs a
    // state to play and gets mittenRight.
    for (const Case& c :
         {Case{{1, 0, 0}, "mittenRight"}, Case{{0, 0, 0}, "mittenRight"}, Case{{-1, 0, 0}, "mittenLeft"},
          Case{{0, 1, 0}, "mittenUp"}, Case{{0, -1, 0}, "mittenDown"}, Case{{-1, -1, 0}, "mittenLeftDown"},
          Case{{1, -1, 0}, "mittenRightDown"}, Case{{-1, 1, 0}, "mittenLeftUp"}, Case{{1, 1, 0}, "mittenRightUp"}}) {
        EXPECT_STREQ(UIBonusSwapFx::Direction(glm::vec3(0), c.to), c.state);
    }
}

TEST_F(BonusOverlaysTest, OverlaysHideThemselvesAnswerTheHooksAndHandTheSwapBack) {
    LoadScene("Level",
              "objects:\n"
              "  - {name: Del, UIBonusDelFx: {}}\n"
              "  - {name: Line, UIBonusLineFx: {}}\n"
              "  - {name: Swap, UIBonusSwapFx: {}}\n");
    Object* del = Find("Del");
    Object* line = Find("Line");
    Object* swap = Find("Swap");
    for (Object* overlay : {del, line, swap}) EXPECT_FALSE(overlay->activeSelf());
    // The overlays are switched off by now but must have set their hooks already, since the hooks
    // are what switches them on again. Stopping here also keeps the calls below from reaching an
    // unset hook.
    ASSERT_TRUE(BoosterOverlays::showDel && BoosterOverlays::showLine && BoosterOverlays::showSwap);
    BoosterOverlays::showDel(glm::vec3(1, 2, 0), nullptr);
    EXPECT_TRUE(del->activeSelf());
    EXPECT_EQ(del->position(), glm::vec3(1, 2, 0));
    BoosterOverlays::showLine(glm::vec3(-2, 1, 0), glm::vec3(1, 3, 0));
    EXPECT_TRUE(line->activeSelf()) << "shown although it never started hidden";
    // Counts how often the swap is handed back. It must stay 0 while the overlay is up, because
    // the rules wait for this callback before they go on with the swap.
    int done = 0;
    BoosterOverlays::showSwap(glm::vec3(0), glm::vec3(1, 0, 0), nullptr, nullptr, [&] { ++done; });
    EXPECT_TRUE(swap->activeSelf());
    EXPECT_EQ(done, 0);
    // The scene has no animation to reach its end, so the test makes the closing call itself. It
    // hides the overlay and runs the callback once, taking done from 0 to 1.
    swap->GetComponent<UIBonusSwapFx>()->OnComplete();
    EXPECT_FALSE(swap->activeSelf());
    EXPECT_EQ(done, 1);

    // The frame lets the removal take effect. Afterwards the hook may be either unset or still
    // set; if it is set, it must run the callback before returning, so done goes from 1 to 2
    // without another frame.
    engine_->Destroy(swap);
    Frames(1);
    if (BoosterOverlays::showSwap) {
        BoosterOverlays::showSwap(glm::vec3(0), glm::vec3(1, 0, 0), nullptr, nullptr, [&] { ++done; });
        EXPECT_EQ(done, 2) << "without its overlay the swap goes on at once";
    }
}

}  // namespace
}  // namespace tartlet
