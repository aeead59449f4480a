// Small views on board objects: the piece picture's colour variant and the backdrop child chosen
// by the level's location.
#include "BoardFixture.h"

#include "board/views/BGLocation.h"
#include "board/views/JewelSprite.h"
#include "engine/core/Scene.h"
#include "match3/levels/LevelManager.h"

#include <fmt/format.h>

#include <string>

namespace boardtest {
namespace {

// The level sets variant 2 for colour 3 and variant 1 for colour 0.
TEST_F(BoardTest, APiecePictureTakesTheLevelsColourVariant) {
    StartBoard(LevelXml("r g\n", {}, {}, "jewelSprite3='2' jewelSprite0='1'"));
    ASSERT_TRUE(view_);
    struct Case {
        const char* name;
        const char* variant;
    };
    // Element 5 has no variant in the level, so its name ends in a bare underscore. Element 17 is
    // expected to take the variant set for 0, and a name outside the matchElem family gives an
    // empty string.
    for (const Case& c :
         {Case{"t_matchElem3", "t_matchElem3_2"}, Case{"t_matchElem5", "t_matchElem5_"},
          Case{"t_matchElem17", "t_matchElem17_1"}, Case{"t_matchElem0", "t_matchElem0_1"}, Case{"t_matchBrick", ""}}) {
        EXPECT_EQ(JewelSprite::VariantName(c.name), c.variant) << c.name;
    }
}

TEST_F(BoardTest, TheLocationPicksOneChild) {
    struct Case {
        int index;
        int children;
        int shown;
    };
    // From 21 up, the rows fit index / 20 modulo the child count: 61 / 20 = 3 wraps to child 0 of
    // 3, and 45 / 20 = 2 wraps to child 0 of 2. Index 20 still shows child 0.
    for (const Case& c : {Case{20, 3, 0}, Case{21, 3, 1}, Case{40, 3, 2}, Case{61, 3, 0}, Case{45, 2, 0}}) {
        StartBoard(LevelXml("r g\n", {}, {}, fmt::format("index='{}'", c.index)));
        ASSERT_TRUE(view_);
        tartlet::Object* holder = engine_->scene().CreateObject("Location");
        for (int k = 0; k < c.children; ++k) engine_->scene().CreateObject("Child" + std::to_string(k), holder);
        // Added after the children, so they are there to choose from when it first runs.
        holder->AddComponent<LocationSelectChild>();
        Frames(1);
        for (int k = 0; k < c.children; ++k) {
            EXPECT_EQ(holder->children()[k]->activeSelf(), k == c.shown) << "index " << c.index << " child " << k;
        }
    }
}

}  // namespace
}  // namespace boardtest
