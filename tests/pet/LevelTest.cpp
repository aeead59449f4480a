/*
 * Checks how experience turns into the pet's level, reward and bar, on a table small enough to
 * follow by hand. Tests add experience to the manager and read back its total, its statistic or
 * its change event; the last one also watches a UILevel bar frame by frame. Experience adds up and
 * stops at the top row's 300.
 */
#include "PetFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pet/screens/UILevel.h"

namespace tartlet::testing {
namespace {

// Rows {0, 0}, {100, 5}, {300, 10}: levels 1, 2 and the top level 3.
const std::string kSmallTable =
    "      - name: Small\n"
    "        OssikLevelManager:\n"
    "          OssikLevelExp: [{Exp: 0, crystall: 0}, {Exp: 100, crystall: 5}, {Exp: 300, crystall: 10}]\n";

class PetLevelTest : public PetTest {
protected:
    void StartSmall(const std::string& extra = "") {
        // The small table stands ahead of the pet managers, which bring a level manager of their
        // own. The tests' numbers hold only while inst is the one with the small table.
        StartWith(kSmallTable + "      - use: pet/PetManagers\n" + extra);
        manager = OssikLevelManager::inst.get();
    }
    OssikLevelManager* manager = nullptr;
};

TEST_F(PetLevelTest, TheLevelRewardAndBarBoundsFollowTheTable) {
    StartSmall();
    struct Row {
        int exp, level, reward, min, max;
    };
    int had = 0;
    // Each row gives a total, and the loop adds the difference: 0, 299, 1 and 100. At 299 the
    // level is 2, the reward is the 10 of the row to be reached next, and the bar spans 100 to
    // 300. At the top no reward is left and the span stays that of the last step.
    for (Row row :
         {Row{0, 1, 5, 0, 100}, Row{299, 2, 10, 100, 300}, Row{300, 3, 0, 100, 300}, Row{400, 3, 0, 100, 300}}) {
        manager->AddExperience(row.exp - had);
        had = row.exp;
        EXPECT_EQ(manager->curOssikExp(), std::min(row.exp, 300));
        EXPECT_EQ(manager->curLevel(), row.level) << row.exp;
        EXPECT_EQ(manager->cerReward(), row.reward) << row.exp;
        EXPECT_EQ(manager->minCurExp(), row.min) << row.exp;
        EXPECT_EQ(manager->maxCurExp(), row.max) << row.exp;
    }
}

TEST_F(PetLevelTest, TheLevelStatisticIsSentOnTheFirstLoadAndOnEveryLevelUp) {
    StartSmall();
    EXPECT_FLOAT_EQ(Stat("CharacterLevel"), 1.0f);
    manager->AddExperience(150);
    EXPECT_FLOAT_EQ(Stat("CharacterLevel"), 2.0f);
}

TEST_F(PetLevelTest, AGainAtTheTopChangesNothingButIsStillAnnounced) {
    StartSmall();
    manager->AddExperience(1000);
    int raised = 0;
    manager->OnChangeExp.Add([&] { ++raised; });
    manager->AddExperience(50);
    EXPECT_EQ(manager->curOssikExp(), 300);
    EXPECT_EQ(raised, 1);
}

// From 0 to 200 crosses into level 2 while the bar's new fraction (0.5) is above its fill (0):
// the level-up must still run the bar full and then show level 2.
TEST_F(PetLevelTest, TheBarRunsFullOnALevelUpAndThenShowsTheNewLevel) {
    StartSmall(
        "  - name: Canvas\n    Canvas: {}\n    children:\n"
        "      - name: Bar\n        Rect: {size: [400, 40]}\n"
        "        UILevel: {lineLevel: Fill, level: Level, levelReward: Reward}\n"
        "        children:\n"
        "          - {name: Fill, Rect: {size: [400, 40]}, Image: {sprite: kit/progress_fill, type: Filled, "
        "fillMethod: Horizontal, fillAmount: 0}}\n"
        "          - {name: Level, Rect: {size: [100, 40]}, Text: {}}\n"
        "          - {name: Reward, Rect: {size: [100, 40]}, Text: {}}\n");
    Frames(2);
    auto* fill = Find("Canvas/Bar/Fill")->GetComponent<Image>();
    auto* label = Find("Canvas/Bar/Level")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "1");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);
    manager->AddExperience(200);
    float most = 0;
    // The bar may be full only for a moment, so the highest fill is recorded frame by frame rather
    // than read at the end.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        most = std::max(most, fill->fillAmount());
    }
    EXPECT_FLOAT_EQ(most, 1.0f) << "ran full first";
    EXPECT_EQ(label->text(), "2");
    // Once the bar has settled, its fill within level 2 is (200 - 100) / (300 - 100) = 0.5.
    Seconds(1.2f);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace tartlet::testing
