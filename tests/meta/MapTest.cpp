/*
 * Checks three pure calculations of the map, with no scene or engine: the tab bar's width, the
 * level index in an object's name and the first level of the visible page.
 */
#include "MetaFixture.h"
#include "meta/map/PageControls.h"
#include "meta/map/UIMapLevel.h"

namespace tartlet::testing {
namespace {

TEST(MapTabBar, TakesTheScreenWidthCappedOnLandscape) {
    struct Row {
        float w, h, s, bar;
    };
    // The width is divided by the scale, then capped on landscape: 2048 becomes 1080 at scale 1,
    // but 2048 / 2 = 1024 is under the cap.
    for (Row row :
         {Row{1080, 1920, 1, 1080}, Row{1536, 2048, 1, 1536}, Row{2048, 1536, 1, 1080}, Row{2048, 1536, 2, 1024}}) {
        EXPECT_FLOAT_EQ(PageControls::BarWidth(row.w, row.h, row.s), row.bar) << row.w << "x" << row.h;
    }
}

TEST(MapLevels, TheIndexIsTheNumberInTheName) {
    EXPECT_EQ(UIMapLevel::IndexFromName("Level (12)"), 12);
    // 0 is a valid index, which is why a failed read gives -1.
    EXPECT_EQ(UIMapLevel::IndexFromName("Level (0)"), 0);
    EXPECT_EQ(UIMapLevel::IndexFromName("Level"), -1);
    EXPECT_EQ(UIMapLevel::IndexFromName("Level (x)"), -1);
}

// The path shows the page of 8 stops that holds the current level; past the end, the last page.
TEST(MapLevels, ThePathShowsThePageOfTheCurrentLevel) {
    struct Row {
        int current, levels, first;
    };
    // Level 19 is on the third page, which starts at 16. Level 100 of 100 is past the last index,
    // 99, and falls back to 96; no levels at all give 0.
    for (Row row :
         {Row{0, 100, 0}, Row{7, 100, 0}, Row{8, 100, 8}, Row{19, 100, 16}, Row{100, 100, 96}, Row{5, 0, 0}}) {
        EXPECT_EQ(UIMapPath::FirstShown(row.current, row.levels, 8), row.first) << row.current;
    }
}

}  // namespace
}  // namespace tartlet::testing
