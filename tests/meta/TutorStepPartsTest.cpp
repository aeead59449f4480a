#include "MetaFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/tutorial/TutorStepParts.h"

namespace tartlet::testing {
namespace {

using TutorStepParts = MetaTest;

TEST_F(TutorStepParts, TheStarChestCopyCountsStarsOutOfThirtyAndTheBarKeepsItsRange) {
    Start().numStars(45);
    Frames(2);  // the save is written late in the frame
    // A fresh start reads the stars that the save holds now.
    GameSave& again = Start(R"(      - name: Copy
        Rect: {size: [200, 200]}
        TutorStarChest: {CountLabel: Count, slider: Bar}
        children:
          - {name: Count, Rect: {size: [200, 60]}, Text: {text: ""}}
          - {use: kit/Slider, name: Bar}
)");
    ASSERT_EQ(again.numStars(), 45);
    Frames(2);
    EXPECT_EQ(Find("App/Copy/Count")->GetComponent<Text>()->text(), "45/30");
    EXPECT_FLOAT_EQ(Find("App/Copy/Bar")->GetComponent<Slider>()->value(), 1);
}

}  // namespace
}  // namespace tartlet::testing
