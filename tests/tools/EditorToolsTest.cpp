// Small pieces of the editor's tools: a screen's window of boxes, and the upload's data field.
#include "core/save/Base64.h"
#include "tools/dev/SendEmail.h"
#include "tools/editor/UIEditListPanels.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ScreenWindow, NineColumnsByElevenRowsAroundThePivotWithoutIt) {
    // On a board of 9 columns, cell 40 is (4, 4): i runs 0 to 8 and j -1 to 9, off the board too.
    const std::vector<glm::ivec2> cells = UIEditDisplaysPanel::WindowCells(40, 9);
    EXPECT_EQ(cells.size(), 98u);
    EXPECT_EQ(cells.front(), glm::ivec2(0, -1));
    EXPECT_EQ(cells.back(), glm::ivec2(8, 9));
    EXPECT_EQ(std::count(cells.begin(), cells.end(), glm::ivec2(4, 4)), 0);
    EXPECT_TRUE(UIEditDisplaysPanel::WindowCells(-1, 9).empty()) << "a pivot of -1 draws nothing";
}

TEST(UploadData, QuotesBecomeSingleAndApostrophesEntities) {
    const std::optional<std::string> data =
        Base64::Decode(SendEmail::UploadData("<level name=\"Kim's\" index=\"1\">ж</level>"));
    ASSERT_TRUE(data);
    EXPECT_EQ(*data, "<level name='Kim&apos;s' index='1'>ж</level>");
}

}  // namespace
