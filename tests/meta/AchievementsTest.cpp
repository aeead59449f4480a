/*
 * Takes one achievement with three levels through its panel: a stat is stored first, the row that
 * appears after Show is judged against it, and each pick-up moves the row one level on until the
 * stat falls short.
 */
#include "PanelFixture.h"
#include "core/stats/PlayerData.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "meta/achievements/AchievementsManager.h"

namespace tartlet::testing {
namespace {

using Achievements = PanelTest;

// A stat of 60 meets the needs 10 and 50 but not 100, so exactly two pick-ups are due.
constexpr const char* kPanel = R"(      - use: meta/achievements/Achievements
        name: Awards
        AchievementsManager:
          _items:
            - {name: T, description: D, statName: Ladder, listAchiv: [{crystal: 5, need: 10}, {crystal: 6, need: 50}, {crystal: 7, need: 100}]}
)";

TEST_F(Achievements, TwoLevelsTakenAtSixtyEndAtSixtyOfAHundred) {
    GameSave& save = StartPanels(kPanel);
    int gems = save.numPrem();
    Exp::PlayerData::Set("Ladder", 60);
    auto* panel = Find("App/Awards")->GetComponent<UIAchievementsPanel>();
    panel->Show();
    Frames(2);
    auto* row = panel->content->children().front()->GetComponent<UIAchievementItem>();
    ASSERT_TRUE(row && row->itemAchiv);
    EXPECT_TRUE(row->button->activeSelf());
    row->ButtonClickPickUp();
    EXPECT_TRUE(row->button->activeSelf());  // 50 is met at once
    row->ButtonClickPickUp();
    EXPECT_FALSE(row->button->activeSelf());
    // curLevel counts the levels taken; used as an index from 0 it points at the need of 100,
    // which the text shows as the target.
    EXPECT_EQ(row->itemAchiv->curLevel, 2);
    EXPECT_EQ(row->curText->text(), "60/100");
    const auto& pips = row->cubs->children();
    EXPECT_TRUE(pips[0]->children().front()->activeSelf());
    EXPECT_TRUE(pips[1]->children().front()->activeSelf());
    EXPECT_FALSE(pips[2]->children().front()->activeSelf());
    EXPECT_EQ(save.numPrem(), gems);  // shown, never credited
}

}  // namespace
}  // namespace tartlet::testing
